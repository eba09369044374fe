#pragma once
// SpritePartsRenderer: a component drawn as several atlas sprites at once, as an armature shows its parts.
// - Drawn like a sprite renderer at its sorting layer and order (under a canvas, at its hierarchy place in the
//   canvas's units), its parts in the order Parts gives them, each tinted by the colour and faded by its alpha.
// - A part is a quad in the object's space, corners lower-left, upper-left, upper-right, lower-right of the sprite
//   as drawn (a mirrored part has them mirrored).
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class SpriteAtlas;

struct SpritePart {
    std::string sprite;
    std::array<Vector2, 4> corners;
    float alpha = 1.0f;
};

class SpritePartsRenderer : public Behaviour {
public:
    // The parts shown now, sized by their sprites in the atlas; a part whose sprite it lacks is left out.
    virtual std::vector<SpritePart> Parts(const SpriteAtlas& atlas) const = 0;
    virtual const std::string& SortingLayerName() const = 0;
    virtual int SortingOrder() const = 0;
    virtual Color GetColor() const = 0;

protected:
    SpritePartsRenderer() : Behaviour(ComponentKind::SpriteParts) {}
    SpritePartsRenderer(const SpritePartsRenderer&) = default;
};

} // namespace engine
