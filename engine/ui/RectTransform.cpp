/*
 * Works out a rect's size and place from its anchors, pivot and sizeDelta against the parent's
 * rect, and writes the place into the object's Transform, the one store of position. Sizes are
 * found by asking up the parents and are kept until a counter shows that a shape or the parenting
 * changed. Setters that alter the shape go through Reshape, which notes anchored positions before
 * the change and writes them back after it; SetAnchoredPosition touches the Transform alone.
 * Screen queries pass through the object's canvas, then the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

Vector2 Xy(Vector3 v) {
    return {v.x, v.y};
}

// Shared by all rects: a kept size is stale once this has moved. It starts at 1 and the kept
// copies at 0, so a first read is computed.
std::uint64_t shapeVersion = 1;
// Moves when a rect is made, copied or destroyed but not in Reshape, so a found parent rect
// outlasts plain size changes.
std::uint64_t rectsMadeOrGone = 1;

} // namespace

Vector2 RectTransform::AnchorMin() const {
    return anchorMin;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Reshape(anchorMin, anchor);
}

Vector2 RectTransform::AnchorMax() const {
    return anchorMax;
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Reshape(anchorMax, anchor);
}

Vector2 RectTransform::Pivot() const {
    return pivot;
}

void RectTransform::SetPivot(Vector2 value) {
    Reshape(pivot, value);
}

Vector2 RectTransform::AnchoredPosition() const {
    return Xy(GetTransform().LocalPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Transform& transform = GetTransform();
    const Vector2 at = AnchorReference() + position;
    // Local z is passed through, so depth set on the Transform survives. No version moves here,
    // because sizes do not depend on positions.
    transform.SetLocalPosition({at.x, at.y, transform.LocalPosition().z});
}

Vector2 RectTransform::SizeDelta() const {
    return sizeDelta;
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Reshape(sizeDelta, size);
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Mul(sizeDelta, pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // Moves the lower-left corner and leaves the upper-right. With width 100, pivot 0.5 and
    // position 0, the left offset is -50; setting -30 gives shift 20, width 80 and position 10, so
    // the right edge stays at 10 + 40 = 50.
    const Vector2 shift = offset - OffsetMin();
    const Vector2 position = AnchoredPosition() + Mul(shift, Vector2{1 - pivot.x, 1 - pivot.y});
    Reshape([&] { sizeDelta = sizeDelta - shift; });
    SetAnchoredPosition(position);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Mul(sizeDelta, Vector2{1 - pivot.x, 1 - pivot.y});
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    // The mirror case: weighting the shift by the pivot holds the lower-left corner still while
    // the size grows by the whole shift.
    const Vector2 shift = offset - OffsetMax();
    const Vector2 position = AnchoredPosition() + Mul(shift, pivot);
    Reshape([&] { sizeDelta = sizeDelta + shift; });
    SetAnchoredPosition(position);
}

void RectTransform::Stretch() {
    // One Reshape for the three fields, so the tree is walked once and not once per field.
    Reshape([&] {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    });
    // Comes after the anchors are set, because the reference point is worked out from them.
    SetAnchoredPosition({0, 0});
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    // A width of 100 with pivot 0.25 spans x from -25 to 75.
    const Vector2 min = Mul(size, pivot) * -1.0f;
    return {min.x, min.y, size.x, size.y};
}

RectTransform::ShapeChange::ShapeChange() {
    ++shapeVersion;
    ++rectsMadeOrGone;
}

RectTransform::ShapeChange::ShapeChange(const ShapeChange&) {
    ++shapeVersion;
    ++rectsMadeOrGone;
}

RectTransform::ShapeChange::~ShapeChange() {
    ++shapeVersion;
    ++rectsMadeOrGone;
}

Vector2 RectTransform::Size() const {
    const std::uint64_t parenting = Transform::ParentingVersion();
    // Both versions must match: a shape change or a new parent anywhere makes the size be worked
    // out again, which asks the parent's Size in turn.
    if (keptSize.shape != shapeVersion || keptSize.parenting != parenting) {
        const Vector2 size = Mul(ParentSize(), anchorMax - anchorMin) + sizeDelta;
        keptSize = {size, shapeVersion, parenting};
    }
    return keptSize.size;
}

void RectTransform::SetSize(Vector2 size) {
    // Solves the size formula for sizeDelta: in a parent 800 wide with anchors 0 to 1, a width of
    // 300 needs a sizeDelta of -500.
    SetSizeDelta(size - Mul(ParentSize(), anchorMax - anchorMin));
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Transform& transform = GetTransform();
    const Vector2 min = rect.Min(), max = rect.Max();
    // The world map is affine: the fourth corner follows from the other three (one walk up the tree fewer).
    const Vector3 lowerLeft = transform.TransformPoint({min.x, min.y, 0});
    const Vector3 upperLeft = transform.TransformPoint({min.x, max.y, 0});
    const Vector3 lowerRight = transform.TransformPoint({max.x, min.y, 0});
    return {lowerLeft, upperLeft, upperLeft + lowerRight - lowerLeft, lowerRight};
}

Vector2 RectTransform::ScreenPoint() const {
    const Canvas* canvas = Canvas::Of(GetGameObject());
    const Vector3 world = GetTransform().Position();
    return canvas ? canvas->WorldToScreen(world) : Xy(world);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screen) const {
    const Canvas* canvas = Canvas::Of(GetGameObject());
    // With no canvas above, world x, y is taken as the screen point, matching ScreenPoint.
    const std::optional<Vector3> world = canvas ? canvas->ScreenToWorld(screen) : Vector3{screen.x, screen.y, 0};
    if (!world) return std::nullopt;
    return Xy(GetTransform().InverseTransformPoint(*world));
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    const auto local = ScreenToLocal(screen);
    return local && GetRect().Contains(*local);
}

RectTransform* RectTransform::Of(const GameObject& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = GetTransform().Parent();
    if (!parent) return nullptr;
    // A kept null is an answer too: it means the parent had no rect, and adding one moves the
    // counter.
    if (parent == knownParent && knownRectCount == rectsMadeOrGone) return knownParentRect.Get();
    RectTransform* rect = Of(parent->GetGameObject());
    knownParent = parent;
    knownParentRect = rect;
    knownRectCount = rectsMadeOrGone;
    return rect;
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect();
    if (!parent) return {};
    const Rect rect = parent->GetRect();
    // In a 200 by 100 parent with a centred pivot, both anchors at (1, 1) give (-100, -50) + (200,
    // 100) = (100, 50), the upper-right corner.
    const Vector2 anchor = anchorMin + Mul(anchorMax - anchorMin, pivot);
    return rect.Min() + Mul(rect.Size(), anchor);
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentRect();
    return parent ? parent->Size() : Vector2{};
}

// A rect's size and pivot place its children, and sizes never depend on positions, so keeping every
// descendant's anchoredPosition through the change is one pass before and one after.
void RectTransform::Reshape(const std::function<void()>& change) {
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    GetGameObject().FindInTree(true, [&](GameObject& object) {
        if (auto* rect = Of(object)) kept.emplace_back(rect, rect->AnchoredPosition());
        return false;
    });
    change();
    // Must come between the change and the loop: SetAnchoredPosition reads parent sizes, and would
    // otherwise get those kept from before the change.
    ++shapeVersion;
    for (auto& [rect, position] : kept)
        rect->SetAnchoredPosition(position);
}

void RectTransform::Reshape(Vector2& field, Vector2 value) {
    // Leaving here also spares the version bump, which would make every rect's kept size stale.
    if (field == value) return; // the layout pass sets the same rect every frame
    Reshape([&] { field = value; });
}

namespace {

// Anchors and the pivot are fractions of a rect.
bool IsFraction(const Vector2& value) {
    // NaN is refused here and in IsLength, since comparisons with it are false.
    return value.x >= 0 && value.x <= 1 && value.y >= 0 && value.y <= 1;
}

// Far past any screen: a rect placed or sized beyond it could never be seen or tapped.
constexpr float kMaxLength = 100000;

bool IsLength(const Vector2& value) {
    return std::abs(value.x) <= kMaxLength && std::abs(value.y) <= kMaxLength;
}

} // namespace

void RectTransform::Describe(ComponentFields<RectTransform>& fields) {
    // The ranges are given only here; the setters themselves take values from code unchecked.
    fields.Setting("anchorMin", &RectTransform::SetAnchorMin, IsFraction)
        .Setting("anchorMax", &RectTransform::SetAnchorMax, IsFraction)
        .Setting("pivot", &RectTransform::SetPivot, IsFraction)
        .Setting("sizeDelta", &RectTransform::SetSizeDelta, IsLength)
        .Setting("anchoredPosition", &RectTransform::SetAnchoredPosition, IsLength)
        .Setting("offsetMin", &RectTransform::SetOffsetMin, IsLength)
        .Setting("offsetMax", &RectTransform::SetOffsetMax, IsLength);
}

} // namespace engine
