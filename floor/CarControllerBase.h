#pragma once
// CarControllerBase: a factory's pick-up vehicle controller, as the floor drives it.
// - The floor forwards its own shangChe "23" (a paid guest heads the exit line) and kaiChe "24" (the guest has
//   boarded) here, and pauses, plays and re-sorts the vehicles with the floor.
#include "engine/scene/Behaviour.h"

class GuestController;

class CarControllerBase : public engine::Behaviour {
public:
    virtual void Pause() = 0;
    virtual void Play() = 0;
    virtual void FixItemSortingOrder() = 0;
    virtual void onHandleTiche(int unitID, GuestController* guest) = 0;
    virtual void onHandleKaiChe(GuestController* guest) = 0;
};
