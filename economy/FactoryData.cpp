/*
 * Keeps one factory's levels, flags and coins in step with the local save. Load fills the fields
 * from the store, and the setters write a field and its key together through SaveLevel and
 * SaveFlag. Key builds the names for reading, writing and deleting alike, so the profile's current
 * scene must be right before any of them runs.
 */
#include "economy/FactoryData.h"

#include "core/Announce.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/EconomyAchievements.h"
#include "economy/FactoryManager.h"
#include "economy/StaffLevelTable.h"

#include <fmt/format.h>
#include <limits>

namespace {

constexpr std::string_view kCurChefLevel = "KELMAR2_curChefLevel_";
constexpr std::string_view kCurWaiterLevel = "KELMAR2_curWaiterLevel_";
constexpr std::string_view kCurGuestLevel = "KELMAR2_curGuestLevel_";
constexpr std::string_view kIsUnlock = "KELMAR2_FactoryData_isUnlock_";
constexpr std::string_view kTotalFactoryCoin = "KELMAR2_totalFactoryCoin_";
constexpr std::string_view kIsPlayPassProcess = "KELMAR2_isPlayPassProcess_";
constexpr std::string_view kIsReceiveTimeProfit = "KELMAR2_isReceiveTimeProfit_";

// The constructor and Load both take their default from here, so a factory with no stored flag has
// the same state before and after loading.
bool UnlockedAtStart(int factoryID) {
    return factoryID == 1;
}

// Staff levels run from 1 to their line's top in its table: a level past it is damage, read as the top, so it
// neither plays nor counts towards a factory's unlock as more than the line can reach.
LocalSave::Range StaffLevels(const StaffLevelTable& table, int factoryID) {
    // Index 0 is not a level: a list of 11 entries gives levels 1 to 10. With no list, or fewer
    // than two entries, no top is known and the range stays open upwards.
    const auto* levels = table.GetLevels(factoryID);
    if (!levels || levels->size() < 2) return {1, std::numeric_limits<int>::max()};
    return {1, static_cast<int>(levels->size()) - 1, true};
}

} // namespace

FactoryData::FactoryData(int factoryID) : FactoryID(factoryID), isUnlock(UnlockedAtStart(factoryID)) {}

// For factory 2 in scene 3 the waiter level is stored under KELMAR2_curWaiterLevel_2_3. Changing a
// prefix or this pattern would orphan the values already saved.
std::string FactoryData::Key(std::string_view prefix) const {
    return fmt::format("{}{}_{}", prefix, FactoryID, GlobalData::CurGameSceneID());
}

void FactoryData::Load() {
    curChefLevel = LocalSave::LoadData_int(Key(kCurChefLevel), 1, StaffLevels(ChefTable::Instance(), FactoryID));
    curWaiterLevel = LocalSave::LoadData_int(Key(kCurWaiterLevel), 1, StaffLevels(WaiterTable::Instance(), FactoryID));
    curGuestLevel = LocalSave::LoadData_int(Key(kCurGuestLevel), 1, StaffLevels(GuestTable::Instance(), FactoryID));
    isUnlock = LocalSave::LoadData_bool(Key(kIsUnlock), UnlockedAtStart(FactoryID));
    totalFactoryCoin = LocalSave::LoadData_BigNumber(Key(kTotalFactoryCoin), BigNumber::Zero);
    isPlayPassProcess = LocalSave::LoadData_bool(Key(kIsPlayPassProcess), false);
    LoadDailyOr12();
}

void FactoryData::LoadDailyOr12() {
    isReceiveTimeProfit = LocalSave::LoadData_bool(Key(kIsReceiveTimeProfit), false);
}

// Goes through the setter so that the reset is saved too; otherwise the next load would bring the
// old flag back.
void FactoryData::HandleCrossDayOrCross12() {
    SetIsReceiveTimeProfit(false);
}

// The flag must be set first, because UpdateCurFactoryID picks among the unlocked factories.
void FactoryData::Unlock() {
    SetIsUnlock(true);
    if (FactoryManager* manager = FactoryManager::Instance()) manager->UpdateCurFactoryID();
}

// Call Load afterwards if the fields should show the defaults: levels of 1, no coins and both
// flags false.
void FactoryData::Clear() {
    LocalSave::DeleteKeys({Key(kCurChefLevel), Key(kCurWaiterLevel), Key(kCurGuestLevel), Key(kTotalFactoryCoin),
                           Key(kIsPlayPassProcess), Key(kIsReceiveTimeProfit)});
}

// The prefix and the field must belong together; a mixed pair would save one level under another's
// key.
void FactoryData::SaveLevel(std::string_view prefix, int& field, int value) {
    field = value;
    LocalSave::SaveData_int(Key(prefix), value);
}

void FactoryData::SaveFlag(std::string_view prefix, bool& field, bool value) {
    field = value;
    LocalSave::SaveData_bool(Key(prefix), value);
}

void FactoryData::SetCurChefLevel(int value) {
    SaveLevel(kCurChefLevel, curChefLevel, value);
}

void FactoryData::SetCurWaiterLevel(int value) {
    SaveLevel(kCurWaiterLevel, curWaiterLevel, value);
}

void FactoryData::SetCurGuestLevel(int value) {
    SaveLevel(kCurGuestLevel, curGuestLevel, value);
}

// The flag is stored before the announcement, so a listener that reads IsUnlock sees the new
// value.
void FactoryData::SetIsUnlock(bool value) {
    SaveFlag(kIsUnlock, isUnlock, value);
    Announce(ObserverConfig::achi_check, EconomyAchievements::FactoryUnlocked);
}

void FactoryData::SetIsPlayPassProcess(bool value) {
    SaveFlag(kIsPlayPassProcess, isPlayPassProcess, value);
}

void FactoryData::SetIsReceiveTimeProfit(bool value) {
    SaveFlag(kIsReceiveTimeProfit, isReceiveTimeProfit, value);
}

void FactoryData::SetTotalFactoryCoin(const BigNumber& value) {
    // Compared before the assignment; afterwards the two would be equal and nothing would be
    // saved.
    const bool changed = value != totalFactoryCoin;
    totalFactoryCoin = value;
    if (changed) LocalSave::SaveData_BigNumber(Key(kTotalFactoryCoin), value);
}
