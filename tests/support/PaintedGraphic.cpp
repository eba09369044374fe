/*
 * Finds the graphic's item in a freshly built draw list, turns that single item into the painter's
 * primitives, and gathers their bounds and summed area. The box, the item's own rect and the ratio
 * of the two areas make the result.
 */
#include "tests/support/PaintedGraphic.h"

#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace testing_support {

namespace {

// Starts inside out, so the first point added sets all four edges. Areas are simply summed: pieces
// that overlap count twice.
struct Extent {
    float left = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest(), bottom = std::numeric_limits<float>::lowest();
    float area = 0;

    void Add(float x, float y) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    void Add(const engine::DesignRect& rect, float alpha) {
        // Invisible or empty shapes must not stretch the box, so they leave before any corner is
        // added.
        if (alpha <= 0 || rect.width <= 0 || rect.height <= 0) return;
        Add(rect.x, rect.y);
        Add(rect.x + rect.width, rect.y + rect.height);
        area += rect.width * rect.height;
    }
    void Add(const engine::TriangleMesh& mesh) {
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const engine::MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const engine::MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const engine::MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
            // The cross product of two edges is twice the area: (0, 0), (4, 0), (0, 3) gives 12,
            // so 6 is added. The absolute value makes the winding order irrelevant.
            const float twice = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
            // One corner with some alpha is enough to count, as colour blends across the triangle.
            if (twice <= 0 || std::max({a.color.a, b.color.a, c.color.a}) <= 0) continue;
            for (const engine::MeshVertex* v : {&a, &b, &c})
                Add(v->x, v->y);
            area += twice / 2;
        }
    }
};

} // namespace

std::optional<Painted> PaintedOf(engine::World& world, const engine::GameObject& graphic) {
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (!item.source || &item.source->GetGameObject() != &graphic) continue;
        engine::PrimitiveList primitives;
        engine::AddDrawItems({item}, engine::SpriteAtlas::Current(), {}, primitives);
        Extent extent;
        for (const engine::Primitive& primitive : primitives) {
            if (const auto* box = std::get_if<engine::FilledRect>(&primitive.shape))
                extent.Add(box->rect, box->color.a);
            if (const auto* quad = std::get_if<engine::PictureQuad>(&primitive.shape))
                extent.Add(quad->rect, quad->color.a);
            if (const auto* mesh = std::get_if<engine::TriangleMesh>(&primitive.shape)) extent.Add(*mesh);
        }
        const float rectArea = item.rect.width * item.rect.height;
        // Must come before the subtractions, since an extent with nothing added still holds its
        // inverted limits; it also keeps the division from a zero area.
        if (extent.area <= 0 || rectArea <= 0) return std::nullopt;
        return Painted{{extent.left, extent.top, extent.right - extent.left, extent.bottom - extent.top},
                       item.rect,
                       extent.area / rectArea};
    }
    return std::nullopt;
}

} // namespace testing_support
