#include "core/BattleSaveNewData.h"

#include "core/LocalSave.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace {

constexpr const char* kIndex = "km2_curBattleIndex";
constexpr const char* kCountDown = "km2_Battle_countDown";
constexpr const char* kProgress = "km2_Battle_progress";
constexpr const char* kIncome = "km2_Battle_income";
constexpr const char* kSelect = "km2_Battle_curSelect";
constexpr const char* kVideos = "km2_Battle_curViewVideoNum";

} // namespace

void BattleSaveNewData::Load() {
    curBattleIndex = LocalSave::LoadData_int(kIndex, NoBattle);
    battleCountDown = LocalSave::LoadData_int(kCountDown, FullCountDown);
    battleProgress = LocalSave::LoadData_string(kProgress, "");
    income = LocalSave::LoadData_float(kIncome, 0);
    curSelect = LocalSave::LoadData_int(kSelect, 0);
    curViewVideoNum = LocalSave::LoadData_int(kVideos, 0);
    const int kept = std::clamp(battleCountDown, 0, FullCountDown);
    if (kept != battleCountDown) {
        engine::Log::Error("BattleSaveNewData: stored countdown {} is outside 0..{}; {} is used", battleCountDown,
                           FullCountDown, kept);
        battleCountDown = kept;
    }
}

void BattleSaveNewData::Save() const {
    const LocalSave::OneCommit commit;
    LocalSave::SaveData_int(kIndex, curBattleIndex);
    LocalSave::SaveData_int(kCountDown, battleCountDown);
    LocalSave::SaveData_string(kProgress, battleProgress);
    LocalSave::SaveData_float(kIncome, income);
    LocalSave::SaveData_int(kSelect, curSelect);
    LocalSave::SaveData_int(kVideos, curViewVideoNum);
}

void BattleSaveNewData::Reset() {
    const LocalSave::OneCommit commit;
    SetCurBattleIndex(NoBattle);
    SetBattleCountDown(FullCountDown);
    SetBattleProgress("");
    SetIncome(0);
    SetCurSelect(0);
    SetCurViewVideoNum(0);
}

void BattleSaveNewData::SetCurBattleIndex(int value) {
    curBattleIndex = value;
    LocalSave::SaveData_int(kIndex, value);
}

void BattleSaveNewData::SetBattleCountDown(int value) {
    battleCountDown = value;
    LocalSave::SaveData_int(kCountDown, value);
}

void BattleSaveNewData::SetBattleProgress(const std::string& value) {
    battleProgress = value;
    LocalSave::SaveData_string(kProgress, value);
}

void BattleSaveNewData::SetIncome(float value) {
    income = value;
    LocalSave::SaveData_float(kIncome, value);
}

void BattleSaveNewData::SetCurSelect(int value) {
    curSelect = value;
    LocalSave::SaveData_int(kSelect, value);
}

void BattleSaveNewData::SetCurViewVideoNum(int value) {
    curViewVideoNum = value;
    LocalSave::SaveData_int(kVideos, value);
}
