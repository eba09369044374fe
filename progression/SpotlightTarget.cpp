#include "progression/SpotlightTarget.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureParts.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace {

std::optional<ScreenCorners> RectCorners(const engine::RectTransform& rect, const engine::GameObject& target) {
    const engine::Canvas* canvas = engine::Canvas::Of(target);
    if (!canvas) return std::nullopt;
    const auto world = rect.WorldCorners();
    ScreenCorners corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = canvas->WorldToScreen(world[i]);
    return corners;
}

// The world box around every sprite and armature part under the target.
struct WorldBounds {
    engine::Vector2 low{1e30f, 1e30f};
    engine::Vector2 high{-1e30f, -1e30f};
    bool empty = true;

    void Add(engine::Vector3 point) {
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        empty = false;
    }
};

void AddSprites(const engine::GameObject& target, WorldBounds& bounds) {
    for (const engine::SpriteRenderer* sprite : target.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        const engine::Transform& at = sprite->GetGameObject().GetTransform();
        const engine::Vector3 scale = at.LossyScale();
        const engine::Vector2 half{sprite->Size().x * std::abs(scale.x) / 2, sprite->Size().y * std::abs(scale.y) / 2};
        const engine::Vector3 centre = at.Position();
        bounds.Add({centre.x - half.x, centre.y - half.y, 0});
        bounds.Add({centre.x + half.x, centre.y + half.y, 0});
    }
}

void AddArmatures(const engine::GameObject& target, WorldBounds& bounds) {
    for (const engine::ArmatureComponent* armature : target.GetComponentsInChildren<engine::ArmatureComponent>(true)) {
        const engine::Transform& at = armature->GetTransform();
        for (const engine::SpritePart& part :
             engine::ArmatureParts(armature->GetArmature(), engine::SpriteAtlas::Current())) {
            for (const engine::Vector2& corner : part.corners)
                bounds.Add(at.TransformPoint({corner.x, corner.y, 0}));
        }
    }
}

std::optional<ScreenCorners> RendererBoundsCorners(const engine::GameObject& target) {
    engine::Camera* camera = engine::Camera::Main();
    WorldBounds bounds;
    AddSprites(target, bounds);
    AddArmatures(target, bounds);
    if (!camera || bounds.empty) return std::nullopt;
    // The bounds' size around the target's own position, as the floor's objects are placed by their feet.
    const engine::Vector3 own = target.GetTransform().Position();
    const float w = bounds.high.x - bounds.low.x;
    const float h = bounds.high.y - bounds.low.y;
    const engine::Vector3 world[4] = {{own.x - w / 2, own.y - h / 2, 0},
                                      {own.x - w / 2, own.y + h / 2, 0},
                                      {own.x + w / 2, own.y + h / 2, 0},
                                      {own.x + w / 2, own.y - h / 2, 0}};
    ScreenCorners corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = camera->WorldToScreen(world[i]);
    return corners;
}

} // namespace

std::optional<ScreenCorners> SpotlightScreenCorners(const engine::GameObject& target) {
    if (const engine::RectTransform* rect = engine::RectTransform::Of(target)) return RectCorners(*rect, target);
    return RendererBoundsCorners(target);
}

engine::Rect SpotlightScreenRect(const ScreenCorners& corners) {
    engine::Vector2 low = corners[0];
    engine::Vector2 high = corners[0];
    for (const engine::Vector2& corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<ScreenCorners> SpotlightCornersIn(const engine::GameObject& overlay, const engine::GameObject* target) {
    const engine::RectTransform* rect = engine::RectTransform::Of(overlay);
    const auto corners = rect && target ? SpotlightScreenCorners(*target) : std::nullopt;
    if (!corners) return std::nullopt;
    ScreenCorners local;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const auto point = rect->ScreenToLocal((*corners)[i]);
        if (!point) return std::nullopt;
        local[i] = *point;
    }
    return local;
}

engine::Vector2 SpotlightCentre(const ScreenCorners& corners) {
    return {corners[0].x + (corners[3].x - corners[0].x) / 2, corners[0].y + (corners[1].y - corners[0].y) / 2};
}
