#pragma once
// ArmatureParts: an armature's shown parts as sprite quads in its object's space, ready to draw.
// - One quad per part of the pose, in drawing order, sized by the part's sprite in the atlas (skeleton pixels
//   at ArmatureComponent::kPixelsPerUnit to a unit). Parts whose sprite the atlas lacks are left out.
// - Corners go lower-left, upper-left, upper-right, lower-right of the sprite as drawn (a mirrored part has
//   them mirrored).
#include "engine/render2d/SpritePartsRenderer.h"

#include <vector>

namespace engine {

class Armature;
class SpriteAtlas;

std::vector<SpritePart> ArmatureParts(const Armature& armature, const SpriteAtlas& atlas);

} // namespace engine
