#pragma once
// DrawListPainter: the interface's draw list as window primitives.
// - Screen space (lower-left origin, y up, the 720 × 1280 design screen) becomes design pixels (top left,
//   y down); the list's counter-clockwise turns stay counter-clockwise on screen; mirrored items show their
//   picture mirrored.
// - Images, sprites and particles show their atlas picture (a resource path under the resources root), or a
//   placeholder in the sprite's atlas colour labelled with its name; sprites of a few pixels are plain fills
//   and are not labelled. An image without a sprite is a plain box in its colour.
// - Filled images show their amount: horizontal and vertical from their origin, radial as a fan. Sliced
//   images with a bordered picture keep its corners (scaled with the item) and stretch the rest.
// - Grey images are drawn desaturated: their picture and colour in grey.
// - Graphics with mesh hooks paint their own triangles in their vertices' colours (none: nothing drawn);
//   a text's triangles show its glyphs.
// - Shadows are the item's shape in their colour, drawn first at their offsets; an overlay is the shape
//   again on top, in its colour at its strength.
// - Final alpha is the colour's alpha × the canvas groups' alpha; clips become the primitives' clips.
#include "engine/backend/sdl/Primitives.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/ui/DrawList.h"

#include <filesystem>
#include <vector>

namespace engine {

class SpriteAtlas;

void AddDrawItems(const std::vector<DrawItem>& items, const SpriteAtlas& atlas,
                  const std::filesystem::path& resourcesRoot, PrimitiveList& primitives);

// Paints each frame's draw list of the world, with the current atlas.
FramePainter DrawListFramePainter(std::filesystem::path resourcesRoot);

} // namespace engine
