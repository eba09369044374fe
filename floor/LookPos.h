#pragma once
// LookPos: the place in front of a unit station where one guest stands and looks at the goods.
// - index is unique on its floor (numbered from 1); orders, products and key spots name the spot by it.
// - unitID is the station's among the spot's parents, read when the spot starts.
// - Guest holds the guest standing there or on its way; IsHaveWaiter marks a waiter who has taken that guest.
// - A waiter serves from waiterPos facing waiterDir (its x-scale); the guest faces the other way.
// - Neither the spot nor its waiter point is drawn: their sprite renderers go when the spot is created.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class GuestController;
class MainNode;

class LookPos : public engine::Behaviour {
public:
    int index = 0;
    int unitID = 0;
    engine::Ref<MainNode> parentNode;
    engine::Ref<GuestController> Guest;
    bool IsHaveWaiter = false;
    engine::Ref<engine::Transform> waiterPos;
    int waiterDir = 1;

    static void Describe(engine::ComponentFields<LookPos>& fields);

protected:
    void Awake() override;
    void Start() override;
};
