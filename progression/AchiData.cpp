/*
 * Ties one achievement's progress and its claimed, new and tip marks to local storage. The
 * constructor takes kind and need from the table row, Load then fills in the saved values, and the
 * setters write through. Until Load has run the fields hold their defaults, so it has to follow
 * construction.
 */
#include "progression/AchiData.h"

#include "core/Announce.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "progression/AchievementTable.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// Name "isOver", id 7 and scene 2 give "KELMAR2_ach_isOver_7_2". After a scene change, an object
// that has not been loaded again would save the old scene's values under the new scene's keys.
std::string Key(std::string_view name, int id) {
    return "KELMAR2_ach_" + std::string(name) + "_" + std::to_string(id) + "_" +
           std::to_string(GlobalData::CurGameSceneID());
}

// For these kinds `c_num` names a target and not an amount: a factory row with "3" needs a
// progress of 1, not 3.
bool IsYesOrNo(EAchievementType kind) {
    return kind == EAchievementType::factory_unlocked || kind == EAchievementType::manager_star ||
           kind == EAchievementType::rival_acquired;
}

} // namespace

AchiData::AchiData(int id) : id(id) {
    const AchiInfo* row = AchievementTable::Instance().GetAchiInfo(id);
    if (!row) return;
    kind = static_cast<EAchievementType>(row->c_type);
    std::string num = row->c_num;
    std::erase(num, 'b');
    achievementNeed = IsYesOrNo(kind) ? BigNumber(1) : BigNumber(num);
}

void AchiData::Load() {
    curProgress = LocalSave::LoadData_BigNumber(Key("curProgress", id), BigNumber::Zero);
    isOver = LocalSave::LoadData_bool(Key("isOver", id), false);
    isNew = LocalSave::LoadData_bool(Key("isNew", id), true);
    isTip = LocalSave::LoadData_bool(Key("isTip", id), false);
}

void AchiData::UpdataProgress_coin(const BigNumber& num) {
    SetCurProgress(num);
    if (IsReached()) Announce(ObserverConfig::achi_update, id);
}

void AchiData::Over() {
    if (isOver) return;
    SetCurProgress(achievementNeed);
    Announce(ObserverConfig::achi_update, id);
}

void AchiData::ClearSaveData() {
    // Removes the stored values only; the fields in memory keep theirs until the next Load.
    LocalSave::DeleteKeys({Key("curProgress", id), Key("isOver", id), Key("isNew", id), Key("isTip", id)});
}

void AchiData::SetCurProgress(const BigNumber& value) {
    if (value == curProgress) return;
    curProgress = value;
    LocalSave::SaveData_BigNumber(Key("curProgress", id), curProgress);
}

void AchiData::SetIsOver(bool value) {
    isOver = value;
    LocalSave::SaveData_bool(Key("isOver", id), isOver);
}

void AchiData::SetIsNew(bool value) {
    isNew = value;
    LocalSave::SaveData_bool(Key("isNew", id), isNew);
}

void AchiData::SetIsTip(bool value) {
    isTip = value;
    LocalSave::SaveData_bool(Key("isTip", id), isTip);
}
