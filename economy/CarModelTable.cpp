/*
 * Loads the manager rows, turns their lists into numbers and answers questions about stars, profit
 * and random draws. Progress is the shared step: it walks a row's need list with a number of
 * copies, and the queries for stars, next need and surplus build on its result. Rows that pass
 * Refuse have three non-empty lists, which later lookups rely on.
 */
#include "economy/CarModelTable.h"

#include "economy/TableText.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <fmt/format.h>
#include <numeric>

namespace {

// Text that cannot be parsed becomes an empty list, which Refuse later turns into a refusal of the
// row.
std::vector<int> ReadList(const std::string& text) {
    return tabletext::ParseInts(text, ',').value_or(std::vector<int>{});
}

// Stars reached with `num` copies, and the copies those stars took.
struct StarProgress {
    int stars = 0;
    int used = 0;
};

// Needs are per star, not running totals. With needs 1, 2 and 3 and 4 copies, the sums are 1, 3
// and 6, so 2 stars are reached and 3 copies used.
StarProgress Progress(const CarModelInfo& row, int num) {
    StarProgress progress;
    int sum = 0;
    for (std::size_t i = 0; i < row.NeedNumberList.size(); ++i) {
        sum += row.NeedNumberList[i];
        if (sum > num) break;
        progress = {static_cast<int>(i) + 1, sum};
    }
    return progress;
}

} // namespace

void CarModelInfo::Read(JsonRow& in, CarModelInfo& row) {
    in.Read("id", row.id);
    in.Read("groupId", row.groupId);
    in.Read("nameId", row.nameId);
    in.Read("description", row.description);
    in.Read("obtainMethodList", row.obtainMethodList);
    in.Read("starToUpgradeNeedNumberList", row.starToUpgradeNeedNumberList);
    in.Read("starToProfitPercentList", row.starToProfitPercentList);
    row.NeedNumberList = ReadList(row.starToUpgradeNeedNumberList);
    row.ProfitPercentList = ReadList(row.starToProfitPercentList);
    row.sourceList = ReadList(row.obtainMethodList);
}

CarModelTable::CarModelTable() : EconomyTable("manager") {}

std::string CarModelTable::Refuse(const CarModelInfo& row, const std::vector<CarModelInfo>& accepted) const {
    if (std::ranges::any_of(accepted, [&](const CarModelInfo& other) { return other.id == row.id; }))
        return fmt::format("manager {} has a row already", row.id);
    if (row.NeedNumberList.empty()) return "starToUpgradeNeedNumberList is not a list of integers";
    if (row.ProfitPercentList.empty()) return "starToProfitPercentList is not a list of integers";
    if (row.sourceList.empty()) return "obtainMethodList is not a list of integers";
    return {};
}

// Stores pointers into the rows, so the index has to be rebuilt whenever the rows are replaced.
void CarModelTable::BuildIndexes() {
    modelGroupDic.clear();
    for (const CarModelInfo& row : Rows())
        modelGroupDic[row.groupId].push_back(&row);
}

const CarModelInfo* CarModelTable::GetCarModelInfo(int id) {
    return FindFirst(&CarModelInfo::id, id, "Can't get carModel meta info with ID: ");
}

const std::vector<const CarModelInfo*>* CarModelTable::GetModelGroupList(int groupID) {
    EnsureLoaded();
    const auto found = modelGroupDic.find(groupID);
    return found == modelGroupDic.end() ? nullptr : &found->second;
}

int CarModelTable::GetModelStar(int id, int num) {
    const CarModelInfo* row = GetCarModelInfo(id);
    return row ? Progress(*row, num).stars : 0;
}

int CarModelTable::GetTopNum(int id) {
    const CarModelInfo* row = GetCarModelInfo(id);
    return row ? std::accumulate(row->NeedNumberList.begin(), row->NeedNumberList.end(), 0) : 0;
}

int CarModelTable::GetCurStarToUpgradeNeedNumber(int id, int num) {
    const CarModelInfo* row = GetCarModelInfo(id);
    if (!row) return 0;
    // The star count is also the index of the next need: with needs 1, 2 and 3 and 2 stars, entry
    // 2 gives 3. At the top star the index is past the end, and back() is valid because Refuse
    // turns away empty lists.
    const auto stars = static_cast<std::size_t>(Progress(*row, num).stars);
    return stars < row->NeedNumberList.size() ? row->NeedNumberList[stars] : row->NeedNumberList.back();
}

int CarModelTable::GetCurStarToUpgradeCurNum(int id, int num) {
    const CarModelInfo* row = GetCarModelInfo(id);
    return row ? num - Progress(*row, num).used : 0;
}

// The star count indexes the list directly, so 0 stars read its first entry.
int CarModelTable::GetStarProfit(int id, int star) {
    const CarModelInfo* row = GetCarModelInfo(id);
    if (!row || star < 0 || star >= static_cast<int>(row->ProfitPercentList.size())) return 0;
    return row->ProfitPercentList[static_cast<std::size_t>(star)];
}

int CarModelTable::GetRandonModelForGuaguale() {
    return GetRandomModel(EmModelSourceType::ScratchCard);
}

int CarModelTable::GetRandonModelForShop() {
    return GetRandomModel(EmModelSourceType::ShopHire);
}

// Collects the ids of the rows that list the source and picks one by index, which needs Range to
// leave out its upper bound.
int CarModelTable::GetRandomModel(EmModelSourceType source) {
    EnsureLoaded();
    std::vector<int> candidates;
    for (const CarModelInfo& row : Rows()) {
        if (std::ranges::find(row.sourceList, static_cast<int>(source)) != row.sourceList.end())
            candidates.push_back(row.id);
    }
    if (candidates.empty()) {
        engine::Log::Error("No manager can be drawn from source {}", static_cast<int>(source));
        return 0;
    }
    return candidates[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}
