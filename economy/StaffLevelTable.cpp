/*
 * Turns the text cells of the staff rows into one record per level and answers lookups by factory
 * and level from them. Refuse judges a row while it is still text; BuildIndexes then fills
 * levelDic and staffCounts from the accepted rows, parsing the same cells again without checks of
 * its own. BonusAt and StaffAt read those two maps, and the guest, waiter and chef tables wrap
 * them under their own names. A new parsing rule in BuildLevels therefore needs its matching test
 * in Refuse.
 */
#include "economy/StaffLevelTable.h"

#include "economy/TableText.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr char kListSeparator = ',';
constexpr char kOrderSeparator = ';';

// "0" needs its own test because ParseStageCode wants at least three characters; BuildLevels gives
// it a fixed code in the same way.
bool ValidStageCode(const std::string& entry) {
    return entry == "0" || tabletext::ParseStageCode(entry).has_value();
}

// The staff counts by stage; an empty list counts nobody.
std::optional<std::vector<int>> StaffCounts(const StaffInfo& row) {
    return tabletext::ParseInts(row.levelToAttributeList_id2, kListSeparator);
}

} // namespace

void StaffInfo::Read(JsonRow& in, StaffInfo& row) {
    in.Read("sceneId", row.sceneId);
    in.Read("difficulty", row.difficulty);
    in.Read("levelToUpgradeCostCoinList_id1", row.levelToUpgradeCostCoinList_id1);
    in.Read("levelToAttributeList_id1", row.levelToAttributeList_id1);
    in.Read("levelToUpgradeCostCoinList_id2", row.levelToUpgradeCostCoinList_id2);
    in.Read("levelToAttributeList_id2", row.levelToAttributeList_id2);
    in.Read("levelLimit", row.levelLimit);
    in.Read("order", row.order);
}

StaffLevelTable::StaffLevelTable(const Kind& kind) : EconomyTable(kind.fileName), kind(kind) {}

const StaffInfo* StaffLevelTable::FindInfo(int sceneId) {
    return FindFirst(&StaffInfo::sceneId, sceneId, kind.failureText);
}

// Returns the reason for the first rule the row breaks. Lists longer than levelLimit pass, and
// their surplus entries go unused.
std::string StaffLevelTable::Refuse(const StaffInfo& row, const std::vector<StaffInfo>& accepted) const {
    if (std::ranges::any_of(accepted, [&](const StaffInfo& other) { return other.sceneId == row.sceneId; }))
        return fmt::format("factory {} has a row already", row.sceneId);
    // Comes before the cast below, where a negative limit would turn into a huge unsigned one.
    if (row.levelLimit < 1) return "levelLimit is below 1";
    const auto limit = static_cast<std::size_t>(row.levelLimit);
    if (tabletext::Split(row.levelToUpgradeCostCoinList_id1, kListSeparator).size() < limit)
        return "the cost list is shorter than levelLimit";
    const auto bonuses = tabletext::ParseInts(row.levelToAttributeList_id1, kListSeparator);
    if (!bonuses) return "a bonus entry is not an integer";
    if (bonuses->size() < limit) return "the bonus list is shorter than levelLimit";
    if (!StaffCounts(row)) return "a staff count is not an integer";
    const auto codes = tabletext::Split(row.order, kOrderSeparator);
    // An empty order has no codes and passes; every level then takes the stage set by
    // kind.stageAfterOrder.
    if (!std::ranges::all_of(codes, ValidStageCode)) return "a stage code is neither \"0\" nor three digits";
    return {};
}

void StaffLevelTable::BuildIndexes() {
    // Both maps start empty, so a factory that has left the rows does not keep its old records.
    levelDic.clear();
    staffCounts.clear();
    for (const StaffInfo& row : Rows()) {
        levelDic[row.sceneId] = BuildLevels(row);
        // The optional is read unchecked: Refuse has turned away rows whose counts do not parse.
        staffCounts[row.sceneId] = *StaffCounts(row);
    }
}

// Gives levelLimit + 1 records, each at the index equal to its level. With limit 3, costs
// "10,20n,30" and bonuses "5,5,10", curAttribute runs 0, 5, 5, 10, attribute 5, 5, 10, 10 and type
// 1, 2, 1, 0.
std::vector<StaffLevelData> StaffLevelTable::BuildLevels(const StaffInfo& row) const {
    const auto costs = tabletext::Split(row.levelToUpgradeCostCoinList_id1, kListSeparator);
    const auto bonuses = *tabletext::ParseInts(row.levelToAttributeList_id1, kListSeparator);
    const auto codes = tabletext::Split(row.order, kOrderSeparator);
    std::vector<StaffLevelData> levels;
    for (int level = 0; level <= row.levelLimit; ++level) {
        StaffLevelData data;
        data.level = level;
        if (level < static_cast<int>(codes.size())) {
            // Code "0" becomes step 1 of 1 in stage 0.
            const auto code =
                codes[level] == "0" ? tabletext::StageCode{0, 1, 1} : *tabletext::ParseStageCode(codes[level]);
            data.stage = code.stage;
            data.subStage_cur = code.subStage_cur;
            data.subStage_limit = code.subStage_limit;
        } else {
            data.stage = kind.stageAfterOrder;
            // subStage_cur stays 0, so a level past the order has progress 0 of 1 and never counts
            // as a completed stage.
            data.subStage_limit = 1;
        }
        data.curAttribute = level > 0 ? bonuses[level - 1] : 0;
        // The top level has no next step: its type stays 0 and costs[level] is not read, as the
        // list may end there.
        if (level < row.levelLimit) {
            std::string cost = costs[level];
            const bool countStep = std::erase(cost, 'n') > 0;
            data.type = countStep ? 2 : 1;
            data.upgradeNeedCoin = BigNumber(cost) * static_cast<double>(row.difficulty);
            data.attribute = bonuses[level];
        } else {
            data.attribute = data.curAttribute;
        }
        levels.push_back(data);
    }
    return levels;
}

// The pointer leads into levelDic, so it must not be kept across BuildIndexes.
const std::vector<StaffLevelData>* StaffLevelTable::GetLevels(int fid) const {
    const auto found = levelDic.find(fid);
    return found == levelDic.end() ? nullptr : &found->second;
}

const StaffLevelData* StaffLevelTable::GetLevelData(int fid, int level) const {
    const auto* levels = GetLevels(fid);
    if (!levels || level < 0 || level >= static_cast<int>(levels->size())) return nullptr;
    return &(*levels)[level];
}

// Gives a fraction, 25 percent as 0.25. In the example at BuildLevels, level 2 gives 0.05, and
// level 3, the top, reads level 2 and gives 0.05 too. A count step at level 0 has no level below
// and gives 0.
float StaffLevelTable::BonusAt(int fid, int level) const {
    const StaffLevelData* data = GetLevelData(fid, level);
    if (!data) return 0.0f;
    if (data->type != 1) data = GetLevelData(fid, level - 1);
    return data ? static_cast<float>(data->curAttribute) * 0.01f : 0.0f;
}

int StaffLevelTable::StaffAt(int fid, int level) const {
    const StaffLevelData* data = GetLevelData(fid, level);
    if (!data) return 0;
    // at() finds the factory because BuildIndexes fills both maps from the same rows.
    const std::vector<int>& counts = staffCounts.at(fid);
    if (counts.empty()) return 0;
    // The stage is the index, held within the list: with counts "1,2,3", stage 1 gives 2 and stage
    // 999 gives 3.
    return counts[std::min<std::size_t>(static_cast<std::size_t>(std::max(data->stage, 0)), counts.size() - 1)];
}

// The last count, not the largest; the lists are expected to end on their maximum.
int StaffLevelTable::MaxStaff(int fid) const {
    const auto found = staffCounts.find(fid);
    return found == staffCounts.end() || found->second.empty() ? 0 : found->second.back();
}

GuestTable::GuestTable() : StaffLevelTable({"guest", "GuestTable error with ID: ", 0}) {}

const GuestInfo* GuestTable::GetGuestInfo(int id) {
    return FindInfo(id);
}

float GuestTable::GetGuestTimeSpanAddition(int fid, int level) const {
    return BonusAt(fid, level);
}

// Stage 999 lies past the count list, so StaffAt gives levels beyond the order the last count.
WaiterTable::WaiterTable() : StaffLevelTable({"waiter", "WaiterTable error with ID: ", 999}) {}

const WaiterInfo* WaiterTable::GetWaiterInfo(int id) {
    return FindInfo(id);
}

float WaiterTable::GetWaiterSpeedAddition(int fid, int level) const {
    return BonusAt(fid, level);
}

int WaiterTable::GetActivateWaiterNum(int fid, int level) const {
    return StaffAt(fid, level);
}

int WaiterTable::GetMaxWaiterNum(int fid) const {
    return MaxStaff(fid);
}

ChefTable::ChefTable() : StaffLevelTable({"chef", "ChefTable error with sceneId: ", 999}) {}

const ChefInfo* ChefTable::GetChefInfo(int sceneId) {
    return FindInfo(sceneId);
}

float ChefTable::GetMakeSpeedAddition(int fid, int level) const {
    return BonusAt(fid, level);
}

int ChefTable::GetActivateChefNum(int fid, int level) const {
    return StaffAt(fid, level);
}

int ChefTable::GetMaxChefNum(int fid) const {
    return MaxStaff(fid);
}
