#pragma once
// UnitItem (the floor's side of a unit station, until the stations' production lands): the counter of one
// production unit on its factory's floor, with its look spots and key spots.
// - Lock hides the station; Unlock shows it once (later calls do nothing), applies the factory's chef level and
//   reshuffles the floor's look spots.
// - chefChange announces chef_change_check_condition "12_1" for the factory; the station shows no chefs yet.
// - FindProductPos: the first key spot in list order holding a product that no waiter has taken.
// - RefreshSortingOrder re-sorts the station and every sorted object under it, hidden ones included.
// - The stage looks and level-up animations (UpgradeTopPart, UpgradeBottomPart) and the off-screen pause of the
//   station's own animations (Pause, Play) are the stations' to play; this form plays none.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
template <class T> class ComponentFields;
}
class KeyPos;
class LookPos;
class UnitData;

class UnitItem : public engine::Behaviour {
public:
    int unitID = 0;
    std::vector<engine::Ref<LookPos>> lookPosList;
    std::vector<engine::Ref<KeyPos>> keyPosList;
    bool isUnlock = false;

    int factoryID();
    UnitData* unitData() const;

    virtual void UpgradeTopPart() {}
    virtual void UpgradeBottomPart() {}
    virtual void Unlock();
    void Lock();
    virtual void Pause() {}
    virtual void Play() {}
    void chefChange(float speedAddition, int chefNum);
    void PlayChefUpgradeEffect();
    KeyPos* FindProductPos() const;
    void RefreshSortingOrder();

    static void Describe(engine::ComponentFields<UnitItem>& fields);

private:
    int _factoryID = 0;
};
