#pragma once
// Primitives: what the window painter draws, in design pixels (origin top left, y down), in list order.
// - Rotation is in degrees, clockwise on screen, about the centre of the primitive's rect.
// - Colours multiply: a picture or text is tinted by its colour, and its alpha fades it.
// - A picture that cannot be loaded (or none named) is drawn as a placeholder: a rounded box in the
//   placeholder colour × the tint, labelled with the sprite's name unless it is a plain fill.
// - Text runs follow each other on a line; "\n" starts a new line. The block is aligned inside its rect.
// - A primitive with a clip is cut to that (unrotated) rect.
// - Pictures are drawn in a look: as they are, in grey (their lightness, alpha kept), or as their
//   silhouette (white, alpha kept), which the colour then tints into a one-colour shape.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Texture2D.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct DesignRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct FilledRect {
    DesignRect rect;
    Color color;
    float cornerRadius = 0.0f; // 0: square corners
    float rotation = 0.0f;
};

struct OutlinedRect {
    DesignRect rect;
    Color color;
    float thickness = 1.0f; // inside the rect
    float rotation = 0.0f;
};

enum class TextureLook { Own, Gray, Silhouette };

// The part of a picture shown, from 0 to 1 across and down; reversed limits mirror it.
struct PicturePart {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
};

struct PictureQuad {
    DesignRect rect;
    std::string file;       // a picture file; empty: none
    std::string spriteName; // shown by the placeholder
    Color color;
    float rotation = 0.0f;
    PicturePart part{};
    Color placeholderColor{0.6f, 0.6f, 0.6f, 1.0f};
    bool labelled = true;
    TextureLook look = TextureLook::Own;
    Vector2 atlasSize{}; // the picture's atlas entry in pixels; zero: none
};

// A picture made in memory, uploaded again whenever its version changes.
struct PixelQuad {
    DesignRect rect;
    std::shared_ptr<const Texture2D> pixels;
    Color color;
    float rotation = 0.0f;
    PicturePart part{};
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextBlock {
    DesignRect rect;
    float fontSize = 24.0f; // design pixels
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float rotation = 0.0f;
    std::vector<TextRun> runs;
};

struct MeshVertex {
    float x = 0.0f;
    float y = 0.0f;
    Color color;
    float u = 0.0f;
    float v = 0.0f;
};

// Triangles as they are, textured with a picture file when one is named.
struct TriangleMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::string file;
    TextureLook look = TextureLook::Own;
    Vector2 atlasSize{}; // the picture's atlas entry in pixels; zero: none
};

// A text's glyph cells as triangles: a vertex's u is k + the fraction across the k-th glyph's cell, v the
// fraction down it; each triangle shows the glyph of its own cell, in its vertices' colours.
struct GlyphMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::u32string glyphs;
    float fontSize = 24.0f; // design pixels
};

using Shape = std::variant<FilledRect, OutlinedRect, PictureQuad, PixelQuad, TextBlock, TriangleMesh, GlyphMesh>;

struct Primitive {
    template <class T>
    Primitive(T shape, std::optional<DesignRect> clip = std::nullopt) : shape(std::move(shape)), clip(clip) {}

    Shape shape;
    std::optional<DesignRect> clip;
};

using PrimitiveList = std::vector<Primitive>;

} // namespace engine
