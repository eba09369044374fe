/*
 * Keeps the live state of the units and carries out what changes it: loading, handing out managers
 * in bulk and buying levels. Fixed data comes from FactoryUnitTable, and the unlock state of
 * factories from FactoryManager. A unit and its manager point at each other, through the unit's
 * CarModelID and the manager's UnitID, and both sides must be set together. Names and icons follow
 * from the level: the table turns it into a stage, and ProductOfStage turns that into a product
 * number. Init has to run before the queries can find a unit.
 */
#include "economy/FactoryUnitManager.h"

#include "core/Announce.h"
#include "core/GlobalConfig.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/CarModelManager.h"
#include "economy/CoinPurchase.h"
#include "economy/EconomyAchievements.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitTable.h"
#include "economy/IFactoryFloor.h"
#include "economy/TableText.h"
#include "economy/UnitUpgradeCoinTable.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

// Two stages make one product: stages 1 and 2 give 1, stages 3 and 4 give 2, stage 5 gives 3.
// Stage 0 gives 0, no product yet.
int ProductOfStage(int stage) {
    return static_cast<int>(std::ceil(static_cast<float>(stage) * 0.5f));
}

const FactoryData* FactoryOf(int fid) {
    const FactoryManager* factories = FactoryManager::Instance();
    return factories ? factories->GetFactoryData(fid) : nullptr;
}

} // namespace

void FactoryUnitManager::Init() {
    // A repeated Init rebuilds every unit, so a pointer from an earlier GetUnitData must not be
    // kept across it.
    UnitList.clear();
    for (const FactoryUnitInfo& row : FactoryUnitTable::Instance().Rows()) {
        UnitList.emplace_back(row.id);
        UnitList.back().Load();
    }
    // Runs after the loop, because the links are read from the CarModelID that each Load brings
    // in.
    LinkManagers();
}

void FactoryUnitManager::LinkManagers() {
    CarModelManager* managers = CarModelManager::Instance();
    if (!managers) return;
    for (const UnitData& unit : UnitList) {
        if (CarModelData* manager = managers->GetCarModelData(unit.CarModelID())) manager->UnitID = unit.UnitID;
    }
}

UnitData* FactoryUnitManager::GetUnitData(int uid) {
    const auto found = std::ranges::find(UnitList, uid, &UnitData::UnitID);
    return found == UnitList.end() ? nullptr : &*found;
}

const UnitData* FactoryUnitManager::GetUnitData(int uid) const {
    const auto found = std::ranges::find(UnitList, uid, &UnitData::UnitID);
    return found == UnitList.end() ? nullptr : &*found;
}

// Stage 0 is also a real table value, so a caller cannot tell an unknown unit from one that is not
// yet producing.
int FactoryUnitManager::GetCurUnitStage(int uid) const {
    const UnitData* unit = GetUnitData(uid);
    const RactoryUnitLeveldata* level = unit ? FactoryUnitTable::Instance().GetLevelData(uid, unit->Level()) : nullptr;
    return level ? level->stage : 0;
}

// Turns the product number into a 0-based index. Stage 3 is product 2, index 1; stage 0 would give
// -1 and is raised to 0, so a unit without a product shows its first product's name.
std::string FactoryUnitManager::GetUnitCurName(int uid) const {
    return GetUnitName(uid, std::max(ProductOfStage(GetCurUnitStage(uid)) - 1, 0));
}

// An index past the last listed name gives the empty text, as a negative one does.
std::string FactoryUnitManager::GetUnitName(int uid, int st) const {
    const FactoryUnitInfo* row = FactoryUnitTable::Instance().GetFactoryUnitInfo(uid);
    if (!row || st < 0) return {};
    const auto names = tabletext::Split(row->nameId, ',');
    return st < static_cast<int>(names.size()) ? names[st] : std::string();
}

// Here stage is a product number, not a level's stage; GetUnitIcon_curStage converts first. Unit
// 12 at level stage 5 becomes product 3 and gives "icon_product_12_3".
std::string FactoryUnitManager::GetUnitIcon(int uid, int stage) {
    return fmt::format("icon_product_{}_{}", uid, std::clamp(stage, 1, 3));
}

std::string FactoryUnitManager::GetUnitIcon_curStage(int uid) const {
    return GetUnitIcon(uid, ProductOfStage(GetCurUnitStage(uid)));
}

bool FactoryUnitManager::UnitIsUnlock(int uid) const {
    const UnitData* unit = GetUnitData(uid);
    // Leaving here for an unknown unit also avoids GetFactoryID, which would log an error for an
    // id that is not in the table.
    if (!unit) return false;
    const FactoryData* factory = FactoryOf(FactoryUnitTable::Instance().GetFactoryID(uid));
    return factory && unit->IsUnlock() && factory->IsUnlock();
}

// With two eligible units at stages 1 and 4 the sum is 1 + 2 = 3. A unit still at stage 0 adds
// nothing.
int FactoryUnitManager::GetUnlockUnitProtuct() const {
    int products = 0;
    for (const UnitData& unit : UnitList) {
        const FactoryData* factory = FactoryOf(FactoryUnitTable::Instance().GetUnitInFactoryID(unit.UnitID));
        if (unit.IsUnlock() && factory && factory->IsUnlock()) products += ProductOfStage(GetCurUnitStage(unit.UnitID));
    }
    return products;
}

int FactoryUnitManager::GetTopLevelUnitNum(int fid) const {
    return static_cast<int>(std::ranges::count_if(UnitList, [fid](const UnitData& unit) {
        // The same as Level() >= UnitLevelLimit for whole levels. The unlock flag is not asked.
        return unit.Level() > GlobalConfig::UnitLevelLimit - 1 &&
               FactoryUnitTable::Instance().GetUnitInFactoryID(unit.UnitID) == fid;
    }));
}

int FactoryUnitManager::GetUsedManagerNum() const {
    // A CarModelID of 0 means that no manager is assigned.
    return static_cast<int>(
        std::ranges::count_if(UnitList, [](const UnitData& unit) { return unit.CarModelID() != 0; }));
}

std::vector<std::string> FactoryUnitManager::HandleOneKeyPaiqian() {
    // Cleared and given out in one commit: a kill in between would leave the units without their managers.
    const LocalSave::OneCommit commit;
    // Covers locked units too, so no unit keeps a manager that is about to be given to another.
    for (UnitData& unit : UnitList)
        unit.SetCarModelID(0);
    CarModelManager* managers = CarModelManager::Instance();
    const std::vector<CarModelData*> list = managers ? managers->HandleOneKeyPaiqian() : std::vector<CarModelData*>{};
    std::vector<std::string> lines;
    auto next = list.begin();
    // Ends when either side runs out. With units 1 to 5 all eligible and three managers, unit 5
    // gets the first, unit 4 the second and unit 3 the third; units 1 and 2 stay without.
    for (auto unit = UnitList.rbegin(); unit != UnitList.rend() && next != list.end(); ++unit) {
        // Skips before next moves on, so a locked unit does not use up a manager.
        if (!UnitIsUnlock(unit->UnitID)) continue;
        CarModelData& manager = **next++;
        unit->SetCarModelID(manager.ID);
        manager.UnitID = unit->UnitID;
        const FactoryInfo* factory =
            FactoryTable::Instance().GetFactoryInfo(FactoryUnitTable::Instance().GetFactoryID(unit->UnitID));
        lines.push_back(fmt::format("<color={3}>{0}</color>被派遣到{1}的<color={3}>{2}</color>！",
                                    CarModelManager::GetModelName(manager.ID), factory ? factory->name : "",
                                    GetUnitCurName(unit->UnitID), economy_ui::DispatchNameColour));
    }
    // Sent once after the last assignment, and also when nothing was assigned, since the clearing
    // above may have changed units.
    Announce(ObserverConfig::manager_pai_qian_refresh, 0, 0);
    return lines;
}

// The order is payment, level, income, announcements, station effect, callback. Listeners and the
// callback therefore see the new level and the new income.
void FactoryUnitManager::UnitUpgrade(int uid, bool isUpgradeStage, const std::function<void()>& callback) {
    // The payment, the level and what follows from them (the callback's too) are stored together.
    const LocalSave::OneCommit commit;
    UnitData* unit = GetUnitData(uid);
    // An unknown unit leaves cost empty as well, so the single check below also guards every later
    // use of unit.
    const auto cost = unit ? UnitUpgradeCoinTable::Instance().GetUpgradeCost(uid, unit->Level()) : std::nullopt;
    if (!cost) {
        engine::Log::Error("UnitUpgrade: unit {} has no next level to buy", uid);
        return;
    }
    if (!CoinPurchase::Pay(*cost)) return;
    const int fid = FactoryUnitTable::Instance().GetFactoryID(uid);
    // Read before SetLevel, because GetCurUnitStage works from the current level and the old stage
    // is lost afterwards.
    const int oldStage = GetCurUnitStage(uid);
    unit->SetLevel(unit->Level() + 1);
    // Set with every purchase, so buying a level is enough to unlock a locked unit.
    unit->SetIsUnlock(true);
    // The speed is priced here, not when a floor reports: an income asked for before then would use the old one.
    if (FactoryManager* factories = FactoryManager::Instance()) factories->CountMinuteProfit();
    Announce(ObserverConfig::unit_change, fid, uid);
    if (unit->Level() >= GlobalConfig::UnitLevelLimit) Announce(ObserverConfig::unit_topLevel_change, fid);
    const int newStage = GetCurUnitStage(uid);
    // A level that only advances within its stage shows nothing: going from stage 2 to stage 3
    // plays, a further step inside stage 3 does not.
    if (newStage != oldStage && isUpgradeStage) ShowNewStage(fid, uid, newStage);
    if (callback) callback();
}

// Odd stages go to UpgradeUnitItem_top and even ones to UpgradeUnitItem_bottom. A factory without
// a floor object misses only that call; the sound does not depend on it.
void FactoryUnitManager::ShowNewStage(int fid, int uid, int newStage) const {
    FactoryManager* factories = FactoryManager::Instance();
    IFactoryFloor* floor = factories ? factories->GetFactoryItem(fid) : nullptr;
    if (newStage % 2 == 1) {
        if (floor) floor->UpgradeUnitItem_top(uid);
    } else {
        if (floor) floor->UpgradeUnitItem_bottom(uid);
        Announce(ObserverConfig::achi_check, EconomyAchievements::ProductsUnlocked);
    }
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::level_up);
}
