#pragma once
// Primitives: what the window painter draws, in design pixels (origin top left, y down), in list order.
// - Rotation is in degrees, clockwise on screen, about the centre of the primitive's rect.
// - Colours multiply: a picture or text is tinted by its colour, and its alpha fades it.
// - A picture that cannot be loaded (or none named) is drawn as a placeholder: a coloured rounded box
//   with the sprite's name in small text.
// - Text runs follow each other on a line; "\n" starts a new line. The block is aligned inside its rect.
#include "engine/math/Color.h"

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

struct PictureQuad {
    DesignRect rect;
    std::string file;       // a picture file; empty: none
    std::string spriteName; // shown by the placeholder
    Color color;
    float rotation = 0.0f;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextRun {
    std::string text; // UTF-8
    Color color;
};

struct TextBlock {
    DesignRect rect;
    float fontSize = 24.0f; // design pixels
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    float rotation = 0.0f;
    std::vector<TextRun> runs;
};

using Primitive = std::variant<FilledRect, OutlinedRect, PictureQuad, TextBlock>;
using PrimitiveList = std::vector<Primitive>;

} // namespace engine
