#pragma once
// IFactoryFloor: what the economy needs of a factory floor on screen.
// - A floor registers itself with the factory manager; the manager holds it weakly, so a destroyed floor is
//   simply gone.
// - A floor is paused while it is off screen and not the scene's current factory; a paused floor earns through
//   the manager's per-second credit instead of its guests.
#include "engine/scene/Behaviour.h"

class IFactoryFloor : public engine::Behaviour {
public:
    virtual int FactoryID() const = 0;
    virtual bool IsPause() const = 0;
    // A unit's station shows its next product (odd stage) or its next base (even stage).
    virtual void UpgradeUnitItem_top(int unitID) = 0;
    virtual void UpgradeUnitItem_bottom(int unitID) = 0;
    // Collects every star lying on the floor, as the secretary does when she is engaged.
    virtual void AutoPickupDropStar() {}
    // Sizes the lock panel to the interface canvas (GameUI's measure).
    virtual void FixFactoryUI() {}
};
