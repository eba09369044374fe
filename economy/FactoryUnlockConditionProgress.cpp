/*
 * Turns one condition row into a verdict and the texts for its line. Evaluate picks a judge by the
 * row's kind, and each judge reads live state from the managers or the scene. Nothing is stored
 * here, so the same row can be met now and unmet later. The card's lines use Evaluate one row at a
 * time, while AllConditionsHold runs it over a factory's whole list.
 */
#include "economy/FactoryUnlockConditionProgress.h"

#include "core/BigNumber.h"
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/StaffLevelTable.h"
#include "economy/TableText.h"
#include "progression/RankManager.h"

#include <algorithm>
#include <utility>

namespace {

using Key = EnFactoryUnlockConditionKey;
using Progress = FactoryUnlockConditionProgress;

// The lines read "0" of "1" (or of their target) until met.
Progress Flag(bool met, std::optional<std::string> top) {
    return {met ? "1" : "0", std::move(top), met};
}

Progress TitleReached(const FactoryUnlockConditionInfo& row) {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Higher titles count too: a row with level 3 is met by title 3 or 4. Without a scene the
    // result is unmet, yet it still carries "0" and the target.
    return Flag(scene && scene->CurTitleID() >= row.level, row.totalProgress);
}

Progress IncomeReached(const FactoryUnlockConditionInfo& row) {
    const FactoryManager* factories = FactoryManager::Instance();
    // No target text is returned, so the line keeps the one it set for itself. Reaching the amount
    // exactly is enough.
    return Flag(factories && factories->CoinSpeed() >= BigNumber(row.value), std::nullopt);
}

Progress RivalBoughtOut(const FactoryUnlockConditionInfo& row) {
    RankManager* ranks = RankManager::Instance();
    // For this kind, row.level is an id to look up and not a threshold to compare.
    const RankData* rival = ranks ? ranks->GetRankData_id(row.level) : nullptr;
    return Flag(rival && rival->IsSaled_coin(), row.totalProgress);
}

Progress UnitsAtTop(const FactoryUnlockConditionInfo& row) {
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    const std::optional<int> needed = tabletext::ParseInt(row.totalProgress);
    // An empty result leaves both texts of the line alone, unlike a count of 0, which would be
    // shown.
    if (!units || !needed) return {};
    // A row of factory 3 counts units in factory 2. With a target of "5", a count of 4 shows 4 of
    // 5 and is unmet; 5 meets it.
    const int count = units->GetTopLevelUnitNum(row.id - 1);
    return {std::to_string(count), row.totalProgress, count >= *needed};
}

// The default case stands for guests. Evaluate sends only the three staff kinds this way, so a new
// staff kind needs its own case here and in StaffLevel.
const StaffInfo* StaffRow(Key key, int fid) {
    switch (key) {
    case Key::chefLevel:
        return ChefTable::Instance().GetChefInfo(fid);
    case Key::waiterLevel:
        return WaiterTable::Instance().GetWaiterInfo(fid);
    default:
        return GuestTable::Instance().GetGuestInfo(fid);
    }
}

int StaffLevel(Key key, const FactoryData& data) {
    switch (key) {
    case Key::chefLevel:
        return data.CurChefLevel();
    case Key::waiterLevel:
        return data.CurWaiterLevel();
    default:
        return data.CurGuestLevel();
    }
}

// The target comes from the previous factory's staff row, not from totalProgress. With a
// levelLimit of 10, level 9 shows 9 of 10 and is unmet; level 10 meets it.
Progress StaffAtLimit(const FactoryUnlockConditionInfo& row) {
    const FactoryManager* factories = FactoryManager::Instance();
    const FactoryData* prev = factories ? factories->GetFactoryData(row.id - 1) : nullptr;
    if (!prev) return {};
    const StaffInfo* staff = StaffRow(row.Key(), prev->FactoryID);
    if (!staff) return {};
    const int level = StaffLevel(row.Key(), *prev);
    return {std::to_string(level), std::to_string(staff->levelLimit), level >= staff->levelLimit};
}

} // namespace

FactoryUnlockConditionProgress FactoryUnlockConditionProgress::Evaluate(const FactoryUnlockConditionInfo& row) {
    switch (row.Key()) {
    case Key::userTitle:
        return TitleReached(row);
    case Key::unitTopLevel:
        return UnitsAtTop(row);
    case Key::chefLevel:
    case Key::waiterLevel:
    case Key::guestLevel:
        return StaffAtLimit(row);
    case Key::incomeSpeed:
        return IncomeReached(row);
    case Key::rankBuy:
        return RivalBoughtOut(row);
    default:
        return {};
    }
}

bool FactoryUnlockConditionProgress::AllConditionsHold(int fid) {
    const auto& rows = FactoryUnlockConditionTable::Instance().GetFactoryConditions(fid);
    // The empty check is needed because all_of is true for an empty list. Rows are judged afresh,
    // so this can turn false again while a card's line stays met.
    return !rows.empty() && std::ranges::all_of(rows, [](const auto& row) { return Evaluate(row).met; });
}
