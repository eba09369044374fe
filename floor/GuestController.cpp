#include "floor/GuestController.h"

#include "economy/FactoryItem.h"
#include "engine/components/TweenSystem.h"
#include "engine/scene/Transform.h"
#include "floor/LookPos.h"

void GuestController::ReSetup() {
    Show();
    lookPos.Reset();
    curGuestMood = EnGuestMood::none;
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    paused = false;
}

void GuestController::Show() {
    GetTransform().SetLocalScale({1, 1, 1});
}

void GuestController::Hide() {
    GetTransform().SetLocalScale({0, 0, 0});
}

void GuestController::Pause() {
    engine::Tweens().PauseTarget(engine::TweenKey(GetTransform()));
    paused = true;
}

void GuestController::Play() {
    engine::Tweens().PlayTarget(engine::TweenKey(GetTransform()));
    paused = false;
}

void GuestController::StopBehaviorTree() {
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
}

void GuestController::DoAnwei() {
    curGuestMood = EnGuestMood::want;
}
