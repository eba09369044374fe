#pragma once
// WaiterController (the floor's side of a waiter, until the waiters' behaviour lands): one waiter figure of a
// floor, switched on and off by the factory's waiter level.
// - MoveSpeed is 1 + the waiter speed bonus (UpdateMoveSpeed).
// - Pause keeps the waiter's tweens where they are; Play resumes them.
// - FixFreePos: on a screen taller than the design (ScreenHeight2D above 11.36) the waiter moves vertically
//   in proportion, ScreenHeight2D × ±0.5 × |waiter y − factory y| / 5.68 from the factory's y; its rest spot
//   free_pos is where it then stands.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"

class FactoryItem;

class WaiterController : public engine::Behaviour {
public:
    float MoveSpeed = 1;
    engine::Vector3 free_pos;
    engine::Ref<FactoryItem> factoryItem;

    void UpdateMoveSpeed(float percentage);
    void FixFreePos();
    void Pause();
    void Play(bool btree);
    void PlayUpgradeEffect();

    bool IsPaused() const { return paused; }

private:
    bool paused = false;
};
