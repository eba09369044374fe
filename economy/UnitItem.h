#pragma once
// UnitItem: the counter of one production unit on its factory's floor: its body, chefs, key places (finished
// products waiting for a waiter), order markers and the figure of the manager sent to it.
// - Production runs on the bus, for this station's factory and unit only: guest_order "19" queues the look spot
//   (once) and starts the first shown chef that is free; chef_make_complete "21" puts the product on the first
//   free key place (or keeps it waiting in keyList) and starts the oldest queued order; out_key "22" frees the
//   place and moves the first waiting product that no place holds onto it, when its look-spot index is 0 or
//   more. Nothing of it is stored.
// - chefChange applies the factory's chef level: a locked unit hides and pauses every chef; the first chef is
//   always shown; further chefs of the stations at positions 0, 1, 2 show from 2, 3, 4 active chefs (position 3
//   and on leaves them as they are). A newly shown chef plays its showcase; chef_change_check_condition "12_1"
//   goes out when it ends (with unit_unlock_complete "15_2" for a first chef in factory 1), or at once when no
//   chef was newly shown.
// - Stage looks (stage = the unit's current stage, half = stage / 2): bottom idle hold1..hold3 by floor(half),
//   shake huangdong1..3 and upgrades shengji1/2 by ceil(half). An upgrade sets FactoryManager.isUnitUpgrading
//   until the bottom part's animation completes (the engine completes it off screen too).
// - Unlock shows the station once; Lock hides it.
// - A tap (pointer up) opens PageManagerPaiqian with the unit id, except in the tutorial, while sliding, on a
//   locked unit or with a page open. While the manager lesson runs the tap is the lesson's (it reaches the station
//   through the lesson's spotlight), as a tap on the lesson's overlay is.
// - The dispatched manager's figure (from CarModelManager::BuildModel) stands under panel_model; it is built at
//   start, rebuilt when manager_pai_qian_refresh "41" finds another manager stored, and goes back to its pool
//   when the manager leaves. manager_pai_qian_result "42" for this unit showcases the figure, then opens the
//   result page with the dispatch.
// - The variants UnitItem1..UnitItem10 differ in the top part (UnitItemTop below).
#include "core/ObserverManager.h"
#include "economy/ModelController.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "floor/ChefController.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"
#include "floor/OrderPos.h"
#include "floor/animalPenController.h"

#include <functional>
#include <string>
#include <vector>

class BigNumber;
class UnitData;

class UnitItem : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    UnitItem() = default;
    UnitItem(const UnitItem&) = delete;
    UnitItem& operator=(const UnitItem&) = delete;

    int unitID = 0;
    engine::Ref<engine::ArmatureComponent> armature_shengji_1;
    engine::Ref<engine::ArmatureComponent> armature_shengji_effect;
    std::vector<engine::Ref<LookPos>> lookPosList;
    std::vector<engine::Ref<KeyPos>> keyPosList;
    std::vector<engine::Ref<OrderPos>> orderPosList;
    std::vector<engine::Ref<ChefController>> chefList;
    engine::Ref<engine::Text> text_num_key;
    engine::Ref<engine::Text> text_num_order;
    std::vector<int> keyList;
    std::vector<int> orderList;
    engine::Ref<engine::GameObject> panel_unit, panel_order, panel_key, panel_chef, panel_model;
    engine::Ref<engine::GameObject> centerPos;
    std::string curAct = "hold1";
    engine::Ref<ModelController> model; // the dispatched manager's figure, under panel_model
    bool isUnlock = false;

    int factoryID();
    int infactoryIndex() const;
    UnitData* unitData() const;

    virtual void UpgradeTopPart() {}
    virtual void UpgradeBottomPart();
    virtual void Unlock();
    void Lock();
    virtual void Hold();
    virtual void Huangdong();
    virtual void Pause() {}
    virtual void Play() {}
    virtual bool handleBeginMake(int lookPosIndex);

    void chefChange(float speedAddition, int chefNum);
    void PlayChefUpgradeEffect();
    KeyPos* FindProductPos() const;
    void RefreshSortingOrder();
    int GetCurUnitStage() const;
    float GetChefCurMakeTime() const;

    // Pressing does nothing; it only makes the release come here.
    void OnPointerDown(const engine::PointerEventData&) override {}
    void OnPointerUp(const engine::PointerEventData& event) override;

    // A template: the variants share the table (each registers under its own name).
    template <class T> static void Describe(engine::ComponentFields<T>& fields) {
        fields.template Setting<int>("unitID", &T::unitID)
            .template Bind<engine::ArmatureComponent>("armature_shengji_1", &T::armature_shengji_1)
            .template Bind<engine::ArmatureComponent>("armature_shengji_effect", &T::armature_shengji_effect)
            .template Bind<LookPos>("lookPosList", &T::lookPosList)
            .template Bind<KeyPos>("keyPosList", &T::keyPosList)
            .template Bind<OrderPos>("orderPosList", &T::orderPosList)
            .template Bind<ChefController>("chefList", &T::chefList)
            .template Bind<engine::Text>("text_num_key", &T::text_num_key)
            .template Bind<engine::Text>("text_num_order", &T::text_num_order)
            .template Bind<engine::GameObject>("panel_unit", &T::panel_unit)
            .template Bind<engine::GameObject>("panel_order", &T::panel_order)
            .template Bind<engine::GameObject>("panel_key", &T::panel_key)
            .template Bind<engine::GameObject>("panel_chef", &T::panel_chef)
            .template Bind<engine::GameObject>("panel_model", &T::panel_model)
            .template Bind<engine::GameObject>("centerPos", &T::centerPos);
    }

protected:
    void Start() override;
    // floor(stage / 2) and ceil(stage / 2), in single precision as the looks are chosen.
    int BottomLook() const;
    int TopLook() const;
    void PlayBottom(const std::string& name, int times);
    // The full-screen showcase of the unit's new look; `after` runs when it ends (at once without effects).
    void PlayUpgradeShowcase(std::function<void()> after);
    // After a shake or an upgrade the bottom part's completion brings the idle looks back.
    virtual void OnBottomComplete(const std::string& animation);

private:
    void RegisterObserver();
    void onHandleGuestOrder(int fid, int lookPosIndex, int uid);
    void onHandleChefMakeComplete(int fid, int lookPosIndex, int uid);
    void onHandleOutKey(int fid, int lookPosIndex, int uid);
    void onHandleManagerPaiqianResult(int mid, int uid, const BigNumber& oldSpeed);
    bool IsMine(int fid, int uid);
    void handleOrder();
    void handleOutGuestOrder(int lookPosIndex);
    void ShowKeyCount();
    void InitModel();
    void setModel();
    void PlaceModel(int carModelID);
    void StandModel(ModelController& figure);
    void ChefsPlay(bool working);
    void OnBottomFrame(const std::string& name);
    void OnSmokeComplete();

    int _factoryID = 0;
    std::vector<Subscription> subscriptions;
    std::vector<engine::Connection> armatureHooks;
};

// The nine variants with a top part (a sign showing the product). cutAct_top is the top's idle.
class UnitItemTop : public UnitItem {
public:
    engine::Ref<engine::ArmatureComponent> armature_top;
    std::string cutAct_top = "hole4";

    void UpgradeTopPart() override;
    void UpgradeBottomPart() override;
    void Unlock() override;
    void Hold() override;
    void Huangdong() override;
    void Pause() override;
    void Play() override;

    template <class T> static void Describe(engine::ComponentFields<T>& fields) {
        UnitItem::Describe(fields);
        fields.template Bind<engine::ArmatureComponent>("armature_top", &T::armature_top);
    }

protected:
    // UnitItem2 and UnitItem6 play the top's own upgrade with the bottom's; the others keep the top's look.
    virtual bool UpgradesTopWithBottom() const { return false; }

private:
    void holeTop();
    void PlayTop(const std::string& name, int times);
};

// The farm variant: no top part; its pen of animals (unitAnimalController) instead. A top-part upgrade sends
// the animals away for the showcase and brings back those of the new stage; each make started sends one
// animal to the station. Without a pen the station plays as the base does.
class UnitItem1 : public UnitItem {
public:
    engine::Ref<animalPenController> unitAnimalController;

    void UpgradeTopPart() override;
    void Unlock() override;
    void Pause() override;
    void Play() override;
    bool handleBeginMake(int lookPosIndex) override;

    template <class T> static void Describe(engine::ComponentFields<T>& fields) {
        UnitItem::Describe(fields);
        fields.template Bind<animalPenController>("unitAnimalController", &T::unitAnimalController);
    }
};
class UnitItem2 : public UnitItemTop {
protected:
    bool UpgradesTopWithBottom() const override { return true; }
};
class UnitItem3 : public UnitItemTop {};
class UnitItem4 : public UnitItemTop {};
class UnitItem5 : public UnitItemTop {};
class UnitItem6 : public UnitItem2 {};
class UnitItem7 : public UnitItemTop {};
class UnitItem8 : public UnitItemTop {};
class UnitItem9 : public UnitItemTop {};
class UnitItem10 : public UnitItemTop {};
