/*
 * Turns scene objects and the pointer into screen points, and those into local points of a layer.
 * ScreenPointOf or PointerScreenPoint feeds LayerPoint, LayerPointOf picks between the two, and
 * TargetOnLayer applies that to the parent an effect stands on. A failed step travels up as an
 * empty optional until TargetOnLayer turns it into the origin.
 */
#include "ui/effects/EffectPlacement.h"

#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace effect_place {

std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object, float worldLift) {
    // The rect test comes first, so interface objects need no camera and ignore worldLift.
    if (const auto* rect = engine::RectTransform::Of(object)) return rect->ScreenPoint();
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreen(object.GetTransform().Position() + engine::Vector3{0, worldLift, 0});
}

engine::Vector2 PointerScreenPoint() {
    if (engine::World::HasCurrent()) {
        if (const auto* events = engine::World::Current().FindSystem<engine::EventSystem>())
            return events->PointerPosition();
    }
    return engine::Canvas::kDesignScreen * 0.5f;
}

std::optional<engine::Vector2> LayerPoint(const engine::RectTransform& layer, engine::Vector2 screen) {
    return layer.ScreenToLocal(screen);
}

std::optional<engine::Vector2> LayerPointOf(const engine::RectTransform& layer, const engine::GameObject* object) {
    if (!object) return LayerPoint(layer, PointerScreenPoint());
    const auto screen = ScreenPointOf(*object);
    // An object that cannot be mapped gives no point; only a null object means the pointer.
    if (!screen) return std::nullopt;
    return LayerPoint(layer, *screen);
}

engine::Vector2 TargetOnLayer(const engine::GameObject& effect, const engine::GameObject& target) {
    const engine::Transform* layer = effect.GetTransform().Parent();
    const auto* rect = layer ? engine::RectTransform::Of(layer->GetGameObject()) : nullptr;
    const auto point = rect ? LayerPointOf(*rect, &target) : std::nullopt;
    // The origin also stands in for a parent that is missing or has no rect.
    return point.value_or(engine::Vector2{});
}

void PlaceAt(engine::GameObject& effect, engine::Vector2 layerPoint) {
    engine::Transform& transform = effect.GetTransform();
    // Keeps the effect's own z, so placing does not change its depth.
    transform.SetLocalPosition({layerPoint.x, layerPoint.y, transform.LocalPosition().z});
}

} // namespace effect_place
