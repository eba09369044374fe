#pragma once
// HandFingertip: where a pointing hand (the icon_hand picture) shows its fingertip, found from where this frame's
// draw list places the hand's picture, not from what it points at: the index finger's tip lies at (45, 10) of the
// art's 104 x 116, top-left origin. Design-screen points, lower-left origin; none while the hand is not drawn.
#include "engine/math/Vector.h"

#include <optional>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace testing_support {

std::optional<engine::Vector2> DrawnFingertip(engine::World& world, const engine::GameObject& hand);

} // namespace testing_support
