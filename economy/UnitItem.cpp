#include "economy/UnitItem.h"

#include "core/ObserverConfig.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/StaffLevelTable.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "floor/KeyPos.h"
#include "floor/LookPos.h"

void UnitItem::Describe(engine::ComponentFields<UnitItem>& fields) {
    fields.Setting("unitID", &UnitItem::unitID)
        .Bind("lookPosList", &UnitItem::lookPosList)
        .Bind("keyPosList", &UnitItem::keyPosList);
}

int UnitItem::factoryID() {
    if (_factoryID == 0) _factoryID = FactoryUnitTable::Instance().GetFactoryID(unitID);
    return _factoryID;
}

UnitData* UnitItem::unitData() const {
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    return units ? units->GetUnitData(unitID) : nullptr;
}

void UnitItem::Unlock() {
    if (isUnlock) return;
    isUnlock = true;
    GetGameObject().SetActive(true);
    FactoryManager* factories = FactoryManager::Instance();
    const FactoryData* data = factories ? factories->GetFactoryData(factoryID()) : nullptr;
    if (data) {
        chefChange(ChefTable::Instance().GetMakeSpeedAddition(factoryID(), data->CurChefLevel()),
                   ChefTable::Instance().GetActivateChefNum(factoryID(), data->CurChefLevel()));
    }
    if (auto* floor = factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(factoryID())) : nullptr)
        floor->RandomSortlookPosList();
}

void UnitItem::Lock() {
    isUnlock = false;
    GetGameObject().SetActive(false);
}

void UnitItem::chefChange(float, int) {
    if (ObserverManager* bus = ObserverManager::Instance())
        bus->Broadcast(ObserverConfig::chef_change_check_condition, factoryID());
}

void UnitItem::PlayChefUpgradeEffect() {}

KeyPos* UnitItem::FindProductPos() const {
    for (const auto& spot : keyPosList) {
        if (spot && spot->LookPosIndex() != -1 && !spot->IsHaveWaiter) return spot.Get();
    }
    return nullptr;
}

void UnitItem::RefreshSortingOrder() {
    for (AutoUpdateSortingOrder* sorting : GetGameObject().GetComponentsInChildren<AutoUpdateSortingOrder>(true))
        sorting->Refresh();
}
