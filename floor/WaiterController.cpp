#include "floor/WaiterController.h"

#include "economy/CameraManager.h"
#include "economy/FactoryItem.h"
#include "engine/components/TweenSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

void WaiterController::UpdateMoveSpeed(float percentage) {
    MoveSpeed = 1 + percentage;
}

void WaiterController::FixFreePos() {
    if (!factoryItem) factoryItem = GetGameObject().GetComponentInParent<FactoryItem>(true);
    engine::Vector3 position = GetTransform().Position();
    const double height = CameraManager::ScreenHeight2D;
    if (factoryItem && height > CameraManager::DesignHeight2D) {
        const float factoryY = factoryItem->GetTransform().Position().y;
        const float side = position.y > factoryY ? 0.5f : -0.5f;
        position.y = factoryY + CameraManager::ScreenHeight2D * side * std::abs(position.y - factoryY) / 5.68f;
        GetTransform().SetPosition(position);
    }
    free_pos = position;
}

void WaiterController::Pause() {
    engine::Tweens().PauseTarget(engine::TweenKey(GetTransform()));
    paused = true;
}

void WaiterController::Play(bool) {
    engine::Tweens().PlayTarget(engine::TweenKey(GetTransform()));
    paused = false;
}

// The waiters' figures carry no upgrade effect yet.
void WaiterController::PlayUpgradeEffect() {}
