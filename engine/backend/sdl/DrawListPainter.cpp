/*
 * Turns each draw list item into window primitives, in list order. DrawListFramePainter builds the
 * list for a frame and hands it to AddDrawItems, where one ItemPainter paints every item as up to
 * three kinds of copy: shadows, the item itself, an overlay. For each copy Paint first sets the
 * shared state (look, clip, design rect, turn, picture part), and the method for the item's kind
 * then reads it and pushes the result. The free functions above the class do the geometry and
 * colour work and keep no state.
 */
#include "engine/backend/sdl/DrawListPainter.h"

#include "engine/backend/sdl/Letterbox.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/ui/NineSlice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float plainFillSize = 8.0f; // sprites this small (both ways) are solid fills
// Over a full circle a step is 7.5 degrees, so a square's corner, 45 degrees from a side's middle,
// falls exactly on the sixth step.
constexpr int fanSteps = 48;

DesignRect ToDesign(const Rect& rect) {
    // The rect's y is its lower edge, while a design rect starts at its top: y 100 with height 50
    // gives 1280 - 100 - 50 = 1130.
    return {rect.x, designHeight - rect.y - rect.height, rect.width, rect.height};
}

// A screen-space point (y up) and picture fraction (v up) as a design-space vertex.
MeshVertex DesignVertex(Vector2 at, Color color, Vector2 uv) {
    return {at.x, designHeight - at.y, color, uv.x, 1.0f - uv.y};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Faded(const DrawItem& item) {
    Color color = item.color;
    color.a *= item.alpha;
    return color;
}

// The colour's lightness as a grey.
Color Gray(Color color) {
    // The weights add up to 1, so white stays white and black stays black.
    const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return {light, light, light, color.a};
}

// How one copy of an item is painted: as it is, or as its shape in one colour (shadows, overlays), faded
// with the item's own alpha (its colour's, a run's or a vertex's, × the canvas groups').
struct Look {
    bool shape = false;
    Color color;

    // A shape drops the item's own colour but keeps its alpha: a shadow of alpha 0.5 under an item
    // of alpha 0.5 is painted at 0.25.
    Color Of(Color own) const { return shape ? Color{color.r, color.g, color.b, color.a * own.a} : own; }
};

// Moves both the rect and the vertices, because items with a mesh are painted from their vertices
// and the others from their rect. The clip stays where it is, so a shadow is cut at the same edges
// as its item.
DrawItem Shifted(const DrawItem& item, Vector2 by) {
    DrawItem copy = item;
    copy.rect.x += by.x;
    copy.rect.y += by.y;
    for (DrawVertex& vertex : copy.vertices)
        vertex.position = vertex.position + by;
    return copy;
}

// Cuts a linearly filled image to its amount; origin 0 is left (horizontal) or bottom (vertical).
void CutToFill(const DrawItem& item, DesignRect& rect, PicturePart& part) {
    // The rect and the picture part shrink together, so the visible piece is not squeezed. At
    // amount 0.25 a 200 wide image filled from the left becomes 50 wide with u1 = 0.25; filled
    // from the right it also moves 150 to the right and has u0 = 0.75.
    const float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
    const bool fromStart = item.fillOrigin == 0;
    if (item.fillMethod == FillMethod::Horizontal) {
        const float cut = rect.width * (1.0f - amount);
        rect.width -= cut;
        if (fromStart) {
            part.u1 = amount;
        } else {
            rect.x += cut;
            part.u0 = 1.0f - amount;
        }
    } else {
        const float cut = rect.height * (1.0f - amount);
        rect.height -= cut;
        if (fromStart) {
            // Design y grows downwards, so keeping the bottom means lowering the top edge; a fill
            // from the top only loses height.
            rect.y += cut;
            part.v0 = 1.0f - amount;
        } else {
            part.v1 = amount;
        }
    }
}

// Clockwise from the origin (0 bottom, 1 right, 2 top, 3 left, as seen), to the rect's edge.
TriangleMesh RadialFan(const DrawItem& item, const DesignRect& rect, Color color, const std::string& file) {
    TriangleMesh fan;
    fan.file = file;
    const float cx = rect.x + rect.width / 2.0f;
    const float cy = rect.y + rect.height / 2.0f;
    const auto vertex = [&](float x, float y) {
        // The picture coordinates are the point's place within the rect, so the fan uncovers the
        // picture in place instead of bending it.
        fan.vertices.push_back({x, y, color, (x - rect.x) / rect.width, (y - rect.y) / rect.height});
    };
    vertex(cx, cy);
    // Degrees clockwise from straight down: bottom, right, top, left.
    const float start = 360.0f - 90.0f * static_cast<float>(item.fillOrigin % 4);
    const float sweep = 360.0f * std::clamp(item.fillAmount, 0.0f, 1.0f);
    for (int step = 0; step <= fanSteps; ++step) {
        const float radians = (start + sweep * step / fanSteps) * std::numbers::pi_v<float> / 180.0f;
        const float dx = -std::sin(radians); // 0 points down, 90 left
        const float dy = std::cos(radians);
        // Stretches the unit direction until it meets the nearer side. In a 100 × 60 rect,
        // straight down gives 1 / max(0, 1/30) = 30, half the height.
        const float reach = 1.0f / std::max(std::abs(dx) / (rect.width / 2.0f), std::abs(dy) / (rect.height / 2.0f));
        vertex(cx + dx * reach, cy + dy * reach);
        // Vertex 0 is the centre and step s adds vertex s + 1, so each triangle joins the centre,
        // the previous edge point and this one. The first step has no previous point.
        if (step > 0)
            fan.indices.insert(fan.indices.end(),
                               {0u, static_cast<std::uint32_t>(step), static_cast<std::uint32_t>(step + 1)});
    }
    return fan;
}

// The item's own triangles in the look's colours (grey items in grey).
template <class Triangles> Triangles OwnTriangles(const DrawItem& item, Color tint, const Look& look) {
    Triangles mesh;
    for (const DrawVertex& vertex : item.vertices) {
        // The colour comes from the vertex, not from item.color; only the item's alpha is applied
        // on top. Greying comes before the look, which for a shape uses nothing but the alpha.
        Color color = Times(vertex.color, tint);
        color.a *= item.alpha;
        if (item.gray) color = Gray(color);
        mesh.vertices.push_back(DesignVertex(vertex.position, look.Of(color), vertex.uv));
    }
    mesh.indices = item.indices;
    return mesh;
}

// Corners kept, edges and middle stretched, the whole turned with the item.
TriangleMesh SlicedPicture(const DrawItem& item, const Sprite& sprite, Color color) {
    TriangleMesh mesh;
    const Vector2 centre = item.rect.Center();
    const float radians = item.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Turns in y-up space, before DesignVertex flips the point, so item.rotation keeps its sign
    // here. The mesh has its turn baked into its vertices, unlike the quads, which carry a
    // rotation.
    const auto turned = [&](float x, float y) {
        const Vector2 d{x - centre.x, y - centre.y};
        return Vector2{centre.x + d.x * cosine - d.y * sine, centre.y + d.x * sine + d.y * cosine};
    };
    for (const SlicePiece& piece : NineSlice(item.rect, sprite.border, item.scale, sprite.size)) {
        // Each piece brings four vertices of its own, so its indices start at the current count:
        // the second piece uses 4, 5, 6, 6, 7, 4.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vector2 min = piece.rect.Min(), max = piece.rect.Max(), uvMin = piece.uv.Min(), uvMax = piece.uv.Max();
        mesh.vertices.push_back(DesignVertex(turned(min.x, min.y), color, {uvMin.x, uvMin.y}));
        mesh.vertices.push_back(DesignVertex(turned(min.x, max.y), color, {uvMin.x, uvMax.y}));
        mesh.vertices.push_back(DesignVertex(turned(max.x, max.y), color, {uvMax.x, uvMax.y}));
        mesh.vertices.push_back(DesignVertex(turned(max.x, min.y), color, {uvMax.x, uvMin.y}));
        for (std::uint32_t corner : {0u, 1u, 2u, 2u, 3u, 0u})
            mesh.indices.push_back(first + corner);
    }
    return mesh;
}

std::pair<HorizontalAlign, VerticalAlign> Alignment(TextAnchor anchor) {
    // Relies on the anchors being numbered row by row from the top left, 0 to 8: 5 gives column 2
    // (right) and row 1 (middle).
    const int index = static_cast<int>(anchor);
    constexpr HorizontalAlign across[] = {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right};
    constexpr VerticalAlign down[] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
    return {across[index % 3], down[index / 3]};
}

// Paints items into the primitive list, one copy at a time. The fields from look to part describe
// the copy in hand and are valid only during Paint, which sets them all again for the next one.
class ItemPainter {
public:
    ItemPainter(const SpriteAtlas& atlas, const std::filesystem::path& root, PrimitiveList& primitives)
        : atlas(atlas), root(root), primitives(primitives) {}

    // Shadows behind, the item, then its overlay on top.
    void Add(const DrawItem& item) {
        for (const ItemShadow& shadow : item.shadows)
            Paint(Shifted(item, shadow.offset), {true, shadow.color});
        Paint(item, Look{});
        if (item.overlayStrength > 0) {
            Color overlay = item.overlayColor;
            // A strength above 1 counts as 1. An overlay alpha of 0.8 at strength 0.5 gives 0.4,
            // which the look then multiplies by the item's own alpha.
            overlay.a *= std::min(item.overlayStrength, 1.0f);
            Paint(item, {true, overlay});
        }
    }

private:
    void Paint(const DrawItem& item, const Look& painted) {
        look = painted;
        clip = item.clip ? std::optional<DesignRect>(ToDesign(*item.clip)) : std::nullopt;
        rect = ToDesign(item.rect);
        // With y pointing down the sense of a turn is reversed, so the sign changes to keep it the
        // same on screen.
        rotation = -item.rotation;
        // Mirroring swaps the two ends of an axis: flipX makes u run from 1 to 0 while the rect
        // stays as it is.
        part = {item.flipX ? 1.0f : 0.0f, item.flipY ? 1.0f : 0.0f, item.flipX ? 0.0f : 1.0f, item.flipY ? 0.0f : 1.0f};
        switch (item.kind) {
        case DrawKind::Text:
            if (item.hasMesh)
                AddGlyphs(item);
            else
                AddText(item);
            break;
        case DrawKind::RawImage:
            // A raw image is painted only as itself; its shadow and overlay copies are skipped.
            if (!look.shape) Push(PixelQuad{rect, item.texture, Faded(item), rotation, part});
            break;
        case DrawKind::Image:
        case DrawKind::Sprite:
        case DrawKind::Particle:
            AddImage(item);
            break;
        }
    }

    // Every shape goes out through here, so each one carries the clip of the copy being painted.
    template <class T> void Push(T shape) { primitives.emplace_back(std::move(shape), clip); }

    void AddText(const DrawItem& item) {
        TextBlock block;
        block.rect = rect;
        block.fontSize = item.fontSize;
        std::tie(block.horizontal, block.vertical) = Alignment(item.alignment);
        block.rotation = rotation;
        block.runs = item.runs;
        for (TextRun& run : block.runs) {
            // Each run fades by its own alpha before the look is applied, so a shadow under a
            // half-transparent run is fainter too.
            run.color.a *= item.alpha;
            run.color = look.Of(run.color);
        }
        Push(std::move(block));
    }

    void AddGlyphs(const DrawItem& item) {
        if (item.indices.empty()) return;
        auto glyphs = OwnTriangles<GlyphMesh>(item, Color{}, look);
        glyphs.glyphs = item.glyphs;
        glyphs.fontSize = item.fontSize;
        Push(std::move(glyphs));
    }

    void AddImage(const DrawItem& item) {
        const Sprite* sprite = item.sprite.empty() ? nullptr : atlas.Find(item.sprite);
        // Left empty when the item names no sprite, the atlas does not know the name, or its entry
        // has no picture; the placeholder choices below depend on this.
        const std::string file = sprite && !sprite->picture.empty() ? (root / sprite->picture).string() : "";
        const TextureLook textureLook = look.shape  ? TextureLook::Silhouette
                                        : item.gray ? TextureLook::Gray
                                                    : TextureLook::Own;
        const Color color = look.Of(item.gray ? Gray(Faded(item)) : Faded(item));
        const Vector2 atlasSize = sprite ? sprite->size : Vector2{};
        if (item.hasMesh) {
            if (item.indices.empty()) return;
            // A known sprite without a picture lends its atlas colour to the triangles instead.
            auto mesh = OwnTriangles<TriangleMesh>(item, file.empty() && sprite ? sprite->color : Color{}, look);
            mesh.file = file;
            mesh.look = textureLook;
            mesh.atlasSize = atlasSize;
            Push(std::move(mesh));
            return;
        }
        if (item.sprite.empty()) {
            Push(FilledRect{rect, color, 0.0f, rotation});
            return;
        }
        const bool placeholder = file.empty();
        const Color box = !sprite || look.shape ? Color{} : item.gray ? Gray(sprite->color) : sprite->color;
        const bool sliced = item.kind == DrawKind::Image && item.imageType == ImageType::Sliced;
        // An image that lacks a border or a picture falls through and is drawn as one stretched
        // quad.
        if (sliced && sprite && sprite->border.Any() && !placeholder) {
            auto mesh = SlicedPicture(item, *sprite, color);
            mesh.file = file;
            mesh.look = textureLook;
            mesh.atlasSize = atlasSize;
            Push(std::move(mesh));
            return;
        }
        const bool filled = item.kind == DrawKind::Image && item.imageType == ImageType::Filled;
        if (filled && item.fillMethod == FillMethod::Radial360) {
            // The fan is given no separate placeholder colour, so without a picture the sprite's
            // colour is multiplied into its vertices.
            auto fan = RadialFan(item, rect, placeholder && sprite ? Times(color, box) : color, file);
            fan.look = textureLook;
            fan.atlasSize = atlasSize;
            Push(std::move(fan));
            return;
        }
        // Changes the shared rect and part, which Paint sets anew for the next copy.
        if (filled) CutToFill(item, rect, part);
        PictureQuad quad{rect, file, item.sprite, color, rotation, part};
        quad.look = textureLook;
        quad.atlasSize = atlasSize;
        if (sprite) {
            quad.placeholderColor = box;
            // One side over the limit is enough: a 9 × 2 sprite is labelled, an 8 × 8 one is not.
            // Shape copies carry no label, so a name is not written again in a shadow or overlay.
            quad.labelled = !look.shape && (sprite->size.x > plainFillSize || sprite->size.y > plainFillSize);
        } else if (look.shape) {
            quad.placeholderColor = Color{};
            quad.labelled = false;
        }
        Push(std::move(quad));
    }

    // These three are references, so the painter must not outlive what it was built with.
    const SpriteAtlas& atlas;
    const std::filesystem::path& root;
    PrimitiveList& primitives;
    Look look;
    std::optional<DesignRect> clip;
    DesignRect rect;
    float rotation = 0.0f;
    PicturePart part;
};

} // namespace

void AddDrawItems(const std::vector<DrawItem>& items, const SpriteAtlas& atlas,
                  const std::filesystem::path& resourcesRoot, PrimitiveList& primitives) {
    ItemPainter painter(atlas, resourcesRoot, primitives);
    for (const DrawItem& item : items)
        painter.Add(item);
}

FramePainter DrawListFramePainter(std::filesystem::path resourcesRoot) {
    // The closure owns the root because it is called long after this function returns. The atlas
    // is looked up on each call, not captured.
    return [root = std::move(resourcesRoot)](World& world, PrimitiveList& primitives) {
        AddDrawItems(DrawList::Build(world).Items(), SpriteAtlas::Current(), root, primitives);
    };
}

} // namespace engine
