#include "engine/backend/sdl/DrawListPainter.h"

#include "engine/backend/sdl/Letterbox.h"
#include "engine/render2d/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float plainFillSize = 8.0f; // sprites this small (both ways) are solid fills
constexpr int fanSteps = 48;

struct Converted {
    DesignRect rect;
    float rotation;
    PicturePart part;
};

DesignRect ToDesign(const Rect& rect) {
    return {rect.x, designHeight - rect.y - rect.height, rect.width, rect.height};
}

Color Faded(const DrawItem& item) {
    Color color = item.color;
    color.a *= item.alpha;
    return color;
}

// The colour's lightness as a grey, scaled by `shade`.
Color Gray(Color color, float shade = 1.0f) {
    const float light = shade * (0.3f * color.r + 0.59f * color.g + 0.11f * color.b);
    return {light, light, light, color.a};
}

// Cuts a linearly filled image to its amount; origin 0 is left (horizontal) or bottom (vertical).
void CutToFill(const DrawItem& item, DesignRect& rect, PicturePart& part) {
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
        const float reach = 1.0f / std::max(std::abs(dx) / (rect.width / 2.0f), std::abs(dy) / (rect.height / 2.0f));
        vertex(cx + dx * reach, cy + dy * reach);
        if (step > 0)
            fan.indices.insert(fan.indices.end(),
                               {0u, static_cast<std::uint32_t>(step), static_cast<std::uint32_t>(step + 1)});
    }
    return fan;
}

TriangleMesh OwnTriangles(const DrawItem& item, Color tint, const std::string& file) {
    TriangleMesh mesh;
    mesh.file = file;
    for (const DrawVertex& vertex : item.vertices) {
        Color color{vertex.color.r * tint.r, vertex.color.g * tint.g, vertex.color.b * tint.b,
                    vertex.color.a * tint.a * item.alpha};
        mesh.vertices.push_back(
            {vertex.position.x, designHeight - vertex.position.y, color, vertex.uv.x, 1.0f - vertex.uv.y});
    }
    mesh.indices = item.indices;
    return mesh;
}

std::pair<HorizontalAlign, VerticalAlign> Alignment(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    constexpr HorizontalAlign across[] = {HorizontalAlign::Left, HorizontalAlign::Center, HorizontalAlign::Right};
    constexpr VerticalAlign down[] = {VerticalAlign::Top, VerticalAlign::Middle, VerticalAlign::Bottom};
    return {across[index % 3], down[index / 3]};
}

class ItemPainter {
public:
    ItemPainter(const SpriteAtlas& atlas, const std::filesystem::path& root, PrimitiveList& primitives)
        : atlas(atlas), root(root), primitives(primitives) {}

    void Add(const DrawItem& item) {
        clip = item.clip ? std::optional<DesignRect>(ToDesign(*item.clip)) : std::nullopt;
        rect = ToDesign(item.rect);
        rotation = -item.rotation;
        part = {item.flipX ? 1.0f : 0.0f, item.flipY ? 1.0f : 0.0f, item.flipX ? 0.0f : 1.0f, item.flipY ? 0.0f : 1.0f};
        switch (item.kind) {
        case DrawKind::Text:
            AddText(item);
            break;
        case DrawKind::RawImage:
            Push(PixelQuad{rect, item.texture, Faded(item), rotation, part});
            break;
        case DrawKind::Image:
        case DrawKind::Sprite:
        case DrawKind::Particle:
            AddImage(item);
            break;
        }
    }

private:
    template <class T> void Push(T shape) { primitives.emplace_back(std::move(shape), clip); }

    void AddText(const DrawItem& item) {
        TextBlock block;
        block.rect = rect;
        block.fontSize = item.fontSize;
        std::tie(block.horizontal, block.vertical) = Alignment(item.alignment);
        block.rotation = rotation;
        block.runs = item.runs;
        for (TextRun& run : block.runs)
            run.color.a *= item.alpha;
        Push(std::move(block));
    }

    void AddImage(const DrawItem& item) {
        const Sprite* sprite = item.sprite.empty() ? nullptr : atlas.Find(item.sprite);
        const std::string file = sprite && !sprite->picture.empty() ? (root / sprite->picture).string() : "";
        // A picture cannot lose its colours here; grey ones are dimmed instead.
        const Color color = item.gray ? Gray(Faded(item), 0.6f) : Faded(item);
        if (!item.vertices.empty()) {
            const Color tint = file.empty() && sprite ? sprite->color : Color{};
            Push(OwnTriangles(item, tint, file));
            return;
        }
        if (item.sprite.empty()) {
            Push(FilledRect{rect, color, 0.0f, rotation});
            return;
        }
        const bool filled = item.kind == DrawKind::Image && item.imageType == ImageType::Filled;
        if (filled && item.fillMethod == FillMethod::Radial360) {
            const Color fanColor = file.empty() && sprite ? Color{color.r * sprite->color.r, color.g * sprite->color.g,
                                                                  color.b * sprite->color.b, color.a * sprite->color.a}
                                                          : color;
            Push(RadialFan(item, rect, fanColor, file));
            return;
        }
        if (filled) CutToFill(item, rect, part);
        PictureQuad quad{rect, file, item.sprite, color, rotation, part};
        if (sprite) {
            quad.placeholderColor = item.gray ? Gray(sprite->color) : sprite->color;
            quad.labelled = sprite->size.x > plainFillSize || sprite->size.y > plainFillSize;
        }
        Push(std::move(quad));
    }

    const SpriteAtlas& atlas;
    const std::filesystem::path& root;
    PrimitiveList& primitives;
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
    return [root = std::move(resourcesRoot)](World& world, PrimitiveList& primitives) {
        AddDrawItems(DrawList::Build(world).Items(), SpriteAtlas::Current(), root, primitives);
    };
}

} // namespace engine
