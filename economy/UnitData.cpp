/*
 * Keeps a unit's level, unlock flag and manager id in step with local saves. Load fills the
 * fields, setters write field and save together, and GetSellPrice works from the fields alone.
 */
#include "economy/UnitData.h"

#include "core/Announce.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelTable.h"
#include "economy/EconomyAchievements.h"
#include "economy/FactoryUnitTable.h"
#include "economy/ManagerTerms.h"
#include "economy/UnitSellCoinTable.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr std::string_view kLevel = "KELMAR2_UnitData_level_";
constexpr std::string_view kIsUnlock = "KELMAR2_UnitData_isUnlock_";
constexpr std::string_view kCarModelID = "KELMAR2_UnitData_carModelID_";

// Nothing is known to name no manager before the manager table is read.
bool NamesNoManager(int carModelID) {
    const auto& rows = CarModelTable::Instance().Rows();
    return carModelID > 0 && !rows.empty() && std::ranges::find(rows, carModelID, &CarModelInfo::id) == rows.end();
}

} // namespace

UnitData::UnitData(int unitID) : UnitID(unitID) {}

std::string UnitData::Key(std::string_view prefix) const {
    // Unit 7 in scene 2 gives "KELMAR2_UnitData_level_7_2". After a scene change Load has to run
    // before a setter, or fields of the old scene mix with keys of the new one.
    return fmt::format("{}{}_{}", prefix, UnitID, GlobalData::CurGameSceneID());
}

void UnitData::Load() {
    level = LocalSave::LoadData_int(Key(kLevel), 0, {0, GlobalConfig::UnitLevelLimit});
    isUnlock = LocalSave::LoadData_bool(Key(kIsUnlock), false);
    carModelID = LocalSave::LoadData_int(Key(kCarModelID), 0, LocalSave::NotNegative);
    if (NamesNoManager(carModelID)) {
        engine::Log::Warn("UnitData: stored value of \"{}\" ({}) names no manager, using the default", Key(kCarModelID),
                          carModelID);
        // Only the field is reset; the stored value stays until SetCarModelID writes over it.
        carModelID = 0;
    }
    // Index 0 is the factory's first unit. The setter announces, so it comes last, when level and
    // manager are already loaded.
    if (!isUnlock && FactoryUnitTable::Instance().GetInFactoryIndex(UnitID) == 0) SetIsUnlock(true);
}

void UnitData::Clear() {
    LocalSave::DeleteKeys({Key(kLevel), Key(kIsUnlock), Key(kCarModelID)});
}

BigNumber UnitData::GetSellPrice() const {
    const BigNumber price = UnitSellCoinTable::Instance().GetSellPrice(UnitID, std::max(level, 1));
    if (carModelID < 1) return price;
    const auto manager = ManagerTerms::Current().GetManagerPrice(carModelID);
    if (!manager) return price;
    const float factor = static_cast<float>(manager->starProfitPercent) / 100.0f + 1.0f;
    // The added price goes in before the factor: price 100, addPrice 20 and starProfitPercent 50
    // give (100 + 20) * 1.5 = 180.
    return (price + manager->addPrice) * static_cast<double>(factor);
}

void UnitData::SetLevel(int value) {
    level = value;
    LocalSave::SaveData_int(Key(kLevel), value);
}

void UnitData::SetIsUnlock(bool value) {
    isUnlock = value;
    LocalSave::SaveData_bool(Key(kIsUnlock), value);
    Announce(ObserverConfig::achi_check, EconomyAchievements::ProductsUnlocked);
}

void UnitData::SetCarModelID(int value) {
    carModelID = value;
    LocalSave::SaveData_int(Key(kCarModelID), value);
}
