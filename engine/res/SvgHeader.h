#pragma once
// SvgHeader: what the root element of an SVG picture says about it: its size, and the nine-slice border the
// game reads from its own attribute.
// - Size: the root's width and height in pixels (a "px" unit is allowed); without them, the viewBox's.
// - Border: data-border="left bottom right top", in pixels; absent when the attribute is (or is not four
//   numbers, which is flagged).
// - Colour: data-color="#rrggbb[aa]", the picture's main colour (its placeholder's, should it not load); empty
//   when absent.
// - Raster: data-raster="<scale>", the picture ships drawn once into a PNG beside it at that scale (for large
//   pictures, which draw too slowly in the window); 0 when absent or not a positive number.
// - Nothing is read past the root element's start tag; text that is not an SVG root gives nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct SvgHeader {
    float width = 0.0f;
    float height = 0.0f;
    std::optional<std::array<float, 4>> border;
    bool borderUnreadable = false; // the attribute is there but is not four numbers
    std::string color;
    float raster = 0.0f;
};

std::optional<SvgHeader> ReadSvgHeader(std::string_view text);

} // namespace engine
