#pragma once
// EffectPlacement: where effects start and end on their layers.
// - A scene object shows at a screen point: an interface rect by its own canvas, a world object through the
//   main (game) camera; none for a world object while there is no camera.
// - The pointer is where the event system last saw it (the screen's centre without one).
// - A layer point is the screen point in the layer's local space (origin at its pivot); effects placed there
//   take it as their local position.
#include "engine/math/Vector.h"

#include <optional>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace effect_place {

// `worldLift` raises a world object's point by that many world units first.
std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object, float worldLift = 0);
engine::Vector2 PointerScreenPoint();
std::optional<engine::Vector2> LayerPoint(const engine::RectTransform& layer, engine::Vector2 screen);
// The layer point of an object, or of the pointer when there is none.
std::optional<engine::Vector2> LayerPointOf(const engine::RectTransform& layer, const engine::GameObject* object);
// Where `target` shows, in the local space of the layer `effect` stands on; (0, 0) when it cannot be mapped.
engine::Vector2 TargetOnLayer(const engine::GameObject& effect, const engine::GameObject& target);
// Puts an effect's pivot on a point of its parent layer.
void PlaceAt(engine::GameObject& effect, engine::Vector2 layerPoint);

} // namespace effect_place
