#pragma once
// SpotlightTarget: where an object the tutorial points at lies on the screen.
// - An interface object: its rectangle's four world corners, mapped through the canvas it is drawn on.
// - A scene object without a rectangle: the combined bounds of the sprites and armature parts under it, sized about
//   its own position, through the main camera; none of them (or no camera) gives no corners, so a spotlight on it
//   shows no hole and passes no touch.
// - Corners are lower-left, upper-left, upper-right, lower-right, in screen pixels.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <array>
#include <optional>

namespace engine {
class GameObject;
} // namespace engine

using ScreenCorners = std::array<engine::Vector2, 4>;

std::optional<ScreenCorners> SpotlightScreenCorners(const engine::GameObject& target);
// The box through the corners.
engine::Rect SpotlightScreenRect(const ScreenCorners& corners);
// The target's corners in the overlay's own rect space; none without a target, an overlay rect or a place on the
// screen.
std::optional<ScreenCorners> SpotlightCornersIn(const engine::GameObject& overlay, const engine::GameObject* target);
engine::Vector2 SpotlightCentre(const ScreenCorners& corners);
