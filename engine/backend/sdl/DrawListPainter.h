#pragma once
// DrawListPainter: the interface's draw list as window primitives.
// - Screen space (lower-left origin, y up, the 720 × 1280 design screen) becomes design pixels (top left,
//   y down); the list's counter-clockwise turns stay counter-clockwise on screen; mirrored items show their
//   picture mirrored.
// - Images, sprites and particles show their atlas picture (a resource path under the resources root), or a
//   placeholder in the sprite's atlas colour labelled with its name; sprites of a few pixels are plain fills
//   and are not labelled. An image without a sprite is a plain box in its colour.
// - Filled images show their amount: horizontal and vertical from their origin, radial as a fan.
// - Grey images are drawn in the grey of their colour, darkened.
// - Graphics with mesh hooks paint their own triangles (texts keep their glyphs: their mesh only places
//   characters).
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
