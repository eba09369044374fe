#pragma once
// CarControllerBase: a factory's pick-up vehicle controller, as the floor drives it.
// - The floor forwards its own shangChe "23" (a paid guest heads the exit line: onHandleTiche) and kaiChe "24"
//   (the guest stands at the boarding spot: onHandleKaiChe), and pauses, plays and re-sorts the vehicles with
//   the floor.
// - A guest no vehicle can fetch (no controller, a template without its view, no vehicle out at boarding)
//   leaves on foot (LeaveOnFoot), so the exit line never freezes.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class FactoryItem;
class GuestController;

class CarControllerBase : public engine::Behaviour {
public:
    static constexpr float OffScreenX = 6;
    static constexpr float WalkOffSeconds = 2;

    engine::Ref<FactoryItem> factoryItem;

    virtual void Pause() = 0;
    virtual void Play() = 0;
    virtual void FixItemSortingOrder() = 0;
    virtual engine::GameObject* GetCar(int uid, int stage) = 0;
    virtual void RecylseToPool() = 0;
    virtual void onHandleKaiChe(GuestController* guest) = 0;
    virtual void onHandleTiche(int unitID, GuestController* guest) = 0;

    // Walks the guest off the floor (game time), then ends it through its factory.
    static void LeaveOnFoot(GuestController& guest);

protected:
    void Awake() override;
    FactoryItem* Floor();
};
