/*
 * Keeps the state of the running contest in six fields and mirrors each one to a key of its own in
 * the local store. Load fills the fields from the store; after that every setter changes its field
 * and writes the key in the same call, so the two stay in step. Save and Reset write all six under
 * one commit guard.
 */
#include "core/BattleSaveNewData.h"

#include "core/GlobalConfig.h"
#include "core/LocalSave.h"

namespace {

// These names are the stored format: after renaming one, Load no longer finds the value saved
// under the old name and reads the default.
constexpr const char* kIndex = "km2_curBattleIndex";
constexpr const char* kCountDown = "km2_Battle_countDown";
constexpr const char* kProgress = "km2_Battle_progress";
constexpr const char* kIncome = "km2_Battle_income";
constexpr const char* kSelect = "km2_Battle_curSelect";
constexpr const char* kVideos = "km2_Battle_curViewVideoNum";

} // namespace

void BattleSaveNewData::Load() {
    // The index is checked against the offered contests where they are known (BattleManager::Init), which clears
    // the whole running state with it.
    curBattleIndex = LocalSave::LoadData_int(kIndex, NoBattle);
    // Outside 0..3600 the elapsed time of a contest would read negative or past its end.
    battleCountDown = LocalSave::LoadData_int(kCountDown, FullCountDown, {0, FullCountDown, true});
    battleProgress = LocalSave::LoadData_string(kProgress, "");
    income = LocalSave::LoadData_float(kIncome, 0);
    // Without a third `true` in the range, a stored 5 reads as the default 0, not as the nearer
    // bound 1.
    curSelect = LocalSave::LoadData_int(kSelect, 0, {0, 1});
    curViewVideoNum = LocalSave::LoadData_int(kVideos, 0, {0, GlobalConfig::BattleViewVideoMaxNum, true});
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
    // The guard needs a name: an unnamed temporary would be destroyed before the first setter
    // runs.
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

// Takes the value as given; the range is applied only when Load reads it.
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
