#pragma once
// PaintedGraphic: what the window paints for one graphic this frame, read from the window painter's own primitives
// over this frame's draw list (a filled image cut to its amount, a sliced one in its parts, a radial one as its fan),
// with the current atlas.
// - `box` is the box around what is painted, in design pixels (top left origin); `rect` the graphic's whole rect as
//   the draw list places it (lower left origin): the two share their x axis and their scale.
// - `share` is the painted area over the area of the rect: a ring's swept share shows in it.
// - None when nothing of it is painted: not drawn (inactive, disabled), fully transparent, or of no area.
#include "engine/backend/sdl/Primitives.h"
#include "engine/math/Rect.h"

#include <optional>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace testing_support {

struct Painted {
    engine::DesignRect box;
    engine::Rect rect;
    float share = 0;
};

std::optional<Painted> PaintedOf(engine::World& world, const engine::GameObject& graphic);

} // namespace testing_support
