/*
 * Recolours a graphic's mesh through a modifier that Awake hands to the graphic. Each call goes to
 * one of two rewrites: one splits quads around a coloured centre line, the other unrolls the mesh
 * into separate triangles and colours each vertex by its position. Both build their result aside
 * and replace the mesh at the end, since they read the old vertices until then.
 */
#include "ui/effects/SpriteGradualColorEffect.h"

#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace {

using engine::Color;
using engine::UiVertex;
using engine::Vector2;

float To8Bit(float channel) {
    // Rounds to the nearest of 256 levels: 0.5 becomes 127.5, then 128, and comes back as about
    // 0.502.
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

Color To8Bit(Color color) {
    return {To8Bit(color.r), To8Bit(color.g), To8Bit(color.b), To8Bit(color.a)};
}

Vector2 Middle(Vector2 a, Vector2 b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

UiVertex Between(const UiVertex& a, const UiVertex& b, Color color) {
    return {Middle(a.position, b.position), color, Middle(a.uv, b.uv)};
}

} // namespace

void SpriteGradualColorEffect::Describe(engine::ComponentFields<SpriteGradualColorEffect>& fields) {
    fields
        .Enum("mDirection", &SpriteGradualColorEffect::mDirection,
              {{"Vertical", Direction::Vertical}, {"Horizontal", Direction::Horizontal}})
        .Setting("color", &SpriteGradualColorEffect::color)
        .Setting("isMid", &SpriteGradualColorEffect::isMid);
}

void SpriteGradualColorEffect::Awake() {
    auto* graphic = GetComponent<engine::Graphic>();
    if (!graphic) {
        engine::Log::Warn("{}: a gradient without an image or text to tint", GetGameObject().Name());
        return;
    }
    // The modifier holds a Ref, not a bare this, so a call after the component is gone leaves the
    // mesh alone.
    engine::Ref<SpriteGradualColorEffect> self(this);
    graphic->SetVertexModifier([self](engine::Mesh& mesh) {
        if (self) self->ModifyMesh(mesh);
    });
}

void SpriteGradualColorEffect::ModifyMesh(engine::Mesh& vh) const {
    if (!IsActiveAndEnabled() || vh.vertices.empty()) return;
    if (isMid)
        MiddleBand(vh);
    else
        Linear(vh);
}

void SpriteGradualColorEffect::MiddleBand(engine::Mesh& vh) const {
    // Integer division leaves out a trailing part-quad: 10 vertices give 2 quads and whole = 8, so
    // vertices 8 and 9 are left over.
    const std::size_t quads = vh.vertices.size() / 4, whole = quads * 4;
    const Color band = To8Bit(color);
    engine::Mesh out;
    out.vertices.reserve(quads * 6 + vh.vertices.size() - whole);
    out.indices.reserve(quads * 12);
    for (std::size_t q = 0; q < quads; ++q) {
        const UiVertex* corner = &vh.vertices[q * 4];
        const UiVertex& bl = corner[0];
        const UiVertex& tl = corner[1];
        const UiVertex& tr = corner[2];
        const UiVertex& br = corner[3];
        const auto k = static_cast<std::uint32_t>(out.vertices.size());
        // The order sets the indices below: k lower-left, k + 1 upper-left, k + 2 top middle, k +
        // 3 upper-right, k + 4 lower-right, k + 5 bottom middle. The four triangles all wind the
        // same way.
        out.vertices.insert(out.vertices.end(), {bl, tl, Between(tl, tr, band), tr, br, Between(bl, br, band)});
        out.AddTriangle(k, k + 1, k + 2);
        out.AddTriangle(k, k + 2, k + 5);
        out.AddTriangle(k + 2, k + 3, k + 4);
        out.AddTriangle(k + 2, k + 4, k + 5);
    }
    // A trailing part-quad keeps its own triangles, moved to where its vertices now are.
    const auto shift = static_cast<std::uint32_t>(out.vertices.size() - whole);
    out.vertices.insert(out.vertices.end(), vh.vertices.begin() + static_cast<std::ptrdiff_t>(whole),
                        vh.vertices.end());
    // With 2 quads split, 12 vertices stand where 8 did, so shift is 4 and old vertex 8 is now 12.
    // Triangles touching a whole quad are dropped, as the split has already redrawn it, and so are
    // indices past the end.
    for (std::size_t i = 0; i + 2 < vh.indices.size(); i += 3) {
        const std::uint32_t* t = &vh.indices[i];
        if (t[0] >= whole && t[1] >= whole && t[2] >= whole && t[0] < vh.vertices.size() && t[1] < vh.vertices.size() &&
            t[2] < vh.vertices.size())
            out.AddTriangle(t[0] + shift, t[1] + shift, t[2] + shift);
    }
    vh = std::move(out);
}

void SpriteGradualColorEffect::Linear(engine::Mesh& vh) const {
    std::vector<UiVertex> list;
    list.reserve(vh.indices.size());
    // One vertex per index, so shared corners become separate copies; an index past the end is
    // skipped.
    for (const std::uint32_t index : vh.indices) {
        if (index < vh.vertices.size()) list.push_back(vh.vertices[index]);
    }
    // Cuts the list to whole triangles: 8 entries become 6. If nothing remains, the mesh stays as
    // it was.
    list.resize(list.size() - list.size() % 3);
    if (list.empty()) return;
    // A copy, because the colouring loop below overwrites the first vertex too.
    const Color start = list.front().color;
    const bool vertical = mDirection == Direction::Vertical;
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const UiVertex& vertex : list) {
        const float at = vertical ? vertex.position.y : vertex.position.x;
        low = std::min(low, at);
        high = std::max(high, at);
    }
    const float extent = high - low;
    for (UiVertex& vertex : list) {
        const float at = vertical ? vertex.position.y : vertex.position.x;
        // With low 10 and high 30, a vertex at 15 gets t = 0.25, a quarter of the way to color.
        // The extent test avoids a division by zero on a flat mesh.
        const float t = extent > 0 ? std::clamp((at - low) / extent, 0.0f, 1.0f) : 0.0f;
        vertex.color = To8Bit(engine::Lerp(start, color, t));
    }
    vh.Clear();
    vh.vertices = std::move(list);
    vh.indices.resize(vh.vertices.size());
    // Each vertex is now used once, in order, so the indices simply count up.
    for (std::size_t i = 0; i < vh.indices.size(); ++i)
        vh.indices[i] = static_cast<std::uint32_t>(i);
}
