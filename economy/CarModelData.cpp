/*
 * Keeps one manager's copies and level in step with the local save. Load fills both fields, and
 * each setter changes its field and writes it at once. The level is bounded on both paths by the
 * upgrade table, so that table must be usable before either runs.
 */
#include "economy/CarModelData.h"

#include "core/Announce.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelUpgradeTable.h"
#include "economy/EconomyAchievements.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr std::string_view kCollectNum = "KELMAR2_collectNum_";
constexpr std::string_view kModelLevel = "KELMAR2_modelLevel_";

int Clamped(int level) {
    return std::min(level, CarModelUpgradeTable::Instance().GetMavLevel());
}

// A manager's level runs from 1 to the upgrade table's top: past either end is damage, read as the nearer bound.
LocalSave::Range ModelLevels() {
    return {1, CarModelUpgradeTable::Instance().GetMavLevel(), true};
}

} // namespace

CarModelData::CarModelData(int id) : ID(id) {}

// Manager 7 in scene 2 stores its copies under KELMAR2_collectNum_7_2.
std::string CarModelData::Key(std::string_view prefix) const {
    return fmt::format("{}{}_{}", prefix, ID, GlobalData::CurGameSceneID());
}

void CarModelData::Load() {
    collectNum = LocalSave::LoadData_int(Key(kCollectNum), 0, LocalSave::NotNegative);
    modelLevel = LocalSave::LoadData_int(Key(kModelLevel), 1, ModelLevels());
}

void CarModelData::SetCollectNum(int value) {
    collectNum = value;
    LocalSave::SaveData_int(Key(kCollectNum), value);
    Announce(ObserverConfig::achi_check, EconomyAchievements::ManagerStars);
}

void CarModelData::SetModelLevel(int value) {
    // The capped level is what gets stored: with a top of 50, a call with 54 saves 50.
    modelLevel = Clamped(value);
    LocalSave::SaveData_int(Key(kModelLevel), modelLevel);
}
