#pragma once
// NineSlice: the nine pieces a sliced picture is drawn in.
// - The corners keep their size, the edges stretch along their side and the middle both ways.
// - `border` is in picture pixels, `pixelScale` the rect's units per picture pixel. A rect smaller than
//   its two borders on an axis shrinks both in proportion, so the corners never overlap.
// - Each piece carries the part of the picture it shows, as fractions from the lower-left corner
//   (u right, v up). Pieces of no size are left out.
#include "engine/math/Rect.h"
#include "engine/render2d/SpriteAtlas.h"

#include <vector>

namespace engine {

struct SlicePiece {
    Rect rect;
    Rect uv;
};

std::vector<SlicePiece> NineSlice(const Rect& rect, const SpriteBorder& border, float pixelScale, Vector2 pictureSize);

} // namespace engine
