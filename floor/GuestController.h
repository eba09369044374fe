#pragma once
// GuestController (the floor's side of a guest, until the guests' behaviour lands): one customer figure taken
// from its factory's pool.
// - The factory sets its mood, speed and factory when it spawns it, and pauses, plays, stops and resets it.
// - Pause keeps the guest's tweens where they are; Play resumes them; StopBehaviorTree kills them.
// - ReSetup makes it ready for reuse: shown, no spot, mood none, no tweens.
// - Show / Hide scale the object to one / to zero.
// - DoAnwei (the secretary soothes an angry guest) turns it back to wanting.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"
#include "floor/EnGuestMood.h"

class FactoryItem;
class LookPos;

class GuestController : public engine::Behaviour {
public:
    EnGuestMood curGuestMood = EnGuestMood::none;
    engine::Vector3 targetPos;
    engine::Ref<LookPos> lookPos;
    engine::Ref<FactoryItem> factoryItem;
    float MoveSpeed = 1;
    int unitID_tiche = 0;

    void ReSetup();
    void Show();
    void Hide();
    void Pause();
    void Play();
    void StopBehaviorTree();
    void DoAnwei();

    bool IsPaused() const { return paused; }

private:
    bool paused = false;
};
