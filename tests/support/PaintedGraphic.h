#pragma once
// PaintedGraphic: what the window paints for one graphic this frame, read from the window painter's own primitives
// over this frame's draw list (a filled image cut to its amount, a sliced one in its parts, a radial one as its fan),
// with the current atlas.
// - Sizes are in the graphic's own units (the painted design pixels over the item's scale), so that they compare with
//   the numbers its template and code write, on a canvas or in the world alike.
// - `share` is the painted area over the area of the graphic's rect: a radial fill's swept share.
// - None when nothing of it is painted: not drawn (inactive, disabled), fully transparent, or of no area.
#include "engine/math/Vector.h"

#include <optional>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace testing_support {

struct Painted {
    engine::Vector2 size; // the box around what is painted
    float share = 0;
};

std::optional<Painted> PaintedOf(engine::World& world, const engine::GameObject& graphic);

} // namespace testing_support
