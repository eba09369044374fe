/*
 * Builds the mesh of a thick line from a list of points. The point methods change the list and
 * mark it dirty; the populate hook calls Rebuild, which refills the cached mesh when needed and
 * copies it out. Filling goes from OnPopulateMesh to Draw for each pair of neighbours, then to
 * AddQuad and AddVert. The list and sizes are public, so code that writes them directly must call
 * ReDraw.
 */
#include "ui/widgets/UILineDrawer.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kDegToRad = 0.017453292f;
// The half width a line gets when it is made in a scene.
constexpr float kSceneRadio = 1.5f;

engine::Vector2 Normalized(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // Avoids dividing by zero for coinciding points; the zero direction collapses the segment onto
    // its start.
    if (length <= 1e-5f) return {0, 0};
    return {v.x / length, v.y / length};
}

float ToByte(float channel) {
    // Snaps to steps of 1/255: 0.5 becomes 127.5, rounds to 128 and comes back as about 0.502.
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

} // namespace

UILineDrawer::UILineDrawer() {
    // The hook reads the graphic it is called for, so a clone draws its own points.
    SetPopulateHook([](const engine::Graphic& graphic, engine::Mesh& mesh) {
        static_cast<const UILineDrawer&>(graphic).Rebuild(mesh);
    });
}

void UILineDrawer::Describe(engine::ComponentFields<UILineDrawer>& fields) {
    DescribeGraphic(fields);
    fields.Setting("radio", &UILineDrawer::radio).Setting("headPointCount", &UILineDrawer::headPointCount);
}

void UILineDrawer::Awake() {
    Image::Awake();
    // Overwrites any radio set earlier, so another width must be assigned after waking.
    radio = kSceneRadio;
    offset = engine::Canvas::kDesignScreen * 0.5f;
}

void UILineDrawer::ClearPoint() {
    pointer.clear();
    ReDraw();
}

void UILineDrawer::AddPointer(engine::Vector2 point) {
    pointer.push_back(point);
    ReDraw();
}

void UILineDrawer::UpdateEndPointer(engine::Vector2 point) {
    // There is no end to move in an empty list; the first point has to come from AddPointer.
    if (pointer.empty()) return;
    pointer.back() = point;
    ReDraw();
}

void UILineDrawer::ReDraw() {
    dirty = true;
}

engine::Vector2 UILineDrawer::RotateVector2(float angle, engine::Vector2 target, engine::Vector2 org) {
    const float a = angle * kDegToRad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {(target.x - org.x) * c - (target.y - org.y) * s + org.x,
            (target.y - org.y) * c + (target.x - org.x) * s + org.y};
}

void UILineDrawer::Rebuild(engine::Mesh& mesh) const {
    // Colour is baked into the vertices, so a changed colour needs a refill even when no point
    // moved.
    if (dirty || !(builtColor == GetColor())) {
        OnPopulateMesh(built);
        builtColor = GetColor();
        dirty = false;
    }
    mesh = built;
}

void UILineDrawer::OnPopulateMesh(engine::Mesh& toFill) const {
    toFill.Clear();
    // Starting at 1 pairs each point with the one before it and skips lists of none or one.
    for (std::size_t i = 1; i < pointer.size(); ++i)
        Draw(toFill, pointer[i - 1], pointer[i]);
}

void UILineDrawer::Draw(engine::Mesh& vh, engine::Vector2 start, engine::Vector2 end) const {
    // From (0, 0) to (10, 0) with radio 1.5, side is (1.5, 0); turning it gives pos1 (0, 1.5) and
    // pos2 (0, -1.5), and shifting by the segment gives pos3 (10, 1.5) and pos4 (10, -1.5).
    const engine::Vector2 d = Normalized(end - start);
    const engine::Vector2 side = start + d * radio;
    const engine::Vector2 pos1 = RotateVector2(90, side, start);
    const engine::Vector2 pos2 = RotateVector2(-90, side, start);
    const engine::Vector2 pos3 = pos1 + (end - start);
    const engine::Vector2 pos4 = pos2 + (end - start);
    AddQuad(vh, pos1, pos2, pos3, pos4);

    // Whole-number division: a count of 7 gives 180 / 8 = 22, so the loop adds points at -22 to
    // -176 and the closing wedge covers the 4 degrees left over. The clamp keeps wedge at 1 or
    // more, which the loop needs to end.
    const int wedge = 180 / (std::clamp(headPointCount, 0, MaxHeadPointCount) + 1);
    const auto cap = [&](engine::Vector2 first, engine::Vector2 last, engine::Vector2 centre) {
        std::vector<engine::Vector2> points{first};
        for (int angle = -wedge; angle > -180; angle -= wedge)
            points.push_back(RotateVector2(static_cast<float>(angle), first, centre));
        points.push_back(last);
        for (std::size_t i = 1; i < points.size(); ++i)
            AddVert(vh, points[i - 1], points[i], centre);
    };
    // The fan turns clockwise from its first point, so the order decides the side it bulges to:
    // pos2 to pos1 goes behind the start, pos3 to pos4 beyond the end. Swapping a pair would fold
    // the cap into the line.
    cap(pos2, pos1, start);
    cap(pos3, pos4, end);
}

void UILineDrawer::AddQuad(engine::Mesh& vh, engine::Vector2 pos1, engine::Vector2 pos2, engine::Vector2 pos3,
                           engine::Vector2 pos4) const {
    // Taken before the vertices are added, so the indices stay right when the mesh already holds
    // earlier segments.
    const auto i = static_cast<std::uint32_t>(vh.vertices.size());
    for (const engine::Vector2 pos : {pos1, pos2, pos3, pos4})
        vh.AddVertex(CreateEmptyVertex(pos));
    vh.AddTriangle(i, i + 1, i + 2);
    // Shares the diagonal from pos2 to pos3 with the first triangle, which completes the
    // rectangle.
    vh.AddTriangle(i + 2, i + 3, i + 1);
}

void UILineDrawer::AddVert(engine::Mesh& vh, engine::Vector2 pos1, engine::Vector2 pos2, engine::Vector2 pos3) const {
    const auto i = static_cast<std::uint32_t>(vh.vertices.size());
    for (const engine::Vector2 pos : {pos1, pos2, pos3})
        vh.AddVertex(CreateEmptyVertex(pos));
    vh.AddTriangle(i, i + 1, i + 2);
}

engine::UiVertex UILineDrawer::CreateEmptyVertex(engine::Vector2 pos) const {
    const engine::Color color = GetColor();
    return {pos, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}, {0, 0}};
}
