/*
 * Cuts a rect and its picture into matching grids of three by three. Cut finds the four boundaries
 * of one axis, and the pieces are the cells between neighbouring boundaries, bottom row first and
 * left to right.
 */
#include "engine/ui/NineSlice.h"

#include <array>

namespace engine {

namespace {

// The three spans of one axis: start border, middle, end border, in the rect's units and in the picture's
// fractions.
struct Spans {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

Spans Cut(float start, float length, float lowBorder, float highBorder, float pixelScale, float picture) {
    float low = lowBorder * pixelScale, high = highBorder * pixelScale;
    if (low + high > length && low + high > 0) {
        // Borders of 20 and 30 on a length of 25 are halved to 10 and 15, which leaves no middle.
        const float shrink = length / (low + high);
        low *= shrink;
        high *= shrink;
    }
    // Taken from the borders before shrinking, so a shrunk corner still shows its whole part of
    // the picture. A picture of no size gets zero fractions instead of a division by zero.
    const float lowUv = picture > 0 ? lowBorder / picture : 0, highUv = picture > 0 ? highBorder / picture : 0;
    return {{start, start + low, start + length - high, start + length}, {0, lowUv, 1 - highUv, 1}};
}

} // namespace

std::vector<SlicePiece> NineSlice(const Rect& rect, const SpriteBorder& border, float pixelScale, Vector2 pictureSize) {
    const Spans across = Cut(rect.x, rect.width, border.left, border.right, pixelScale, pictureSize.x);
    const Spans up = Cut(rect.y, rect.height, border.bottom, border.top, pixelScale, pictureSize.y);
    std::vector<SlicePiece> pieces;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece =
                Rect::FromMinMax({across.at[column], up.at[row]}, {across.at[column + 1], up.at[row + 1]});
            if (piece.width <= 0 || piece.height <= 0) continue;
            pieces.push_back(
                {piece, Rect::FromMinMax({across.uv[column], up.uv[row]}, {across.uv[column + 1], up.uv[row + 1]})});
        }
    }
    return pieces;
}

} // namespace engine
