/*
 * Reads the level steps of managers and gives a level's price bonus, the highest level and the run
 * of steps a one-key upgrade may take. The last two go by row order, so the table has to list its
 * levels in ascending order.
 */
#include "economy/CarModelUpgradeTable.h"

#include <algorithm>
#include <fmt/format.h>

void CarModelUpgradeInfo::Read(JsonRow& in, CarModelUpgradeInfo& row) {
    in.Read("level", row.level);
    in.Read("addCarPrice__value", row.addCarPrice__value);
    in.Read("upgradeCostType", row.upgradeCostType);
    in.Read("upgradeCostNum__value", row.upgradeCostNum__value);
    row.addCarPrice = BigNumber(row.addCarPrice__value);
    // Zero here marks a step not priced in coins, not a free one, so check IsCoinPriced before
    // using the cost.
    row.upgradeCostNum = row.IsCoinPriced() ? BigNumber(row.upgradeCostNum__value) : BigNumber::Zero;
}

CarModelUpgradeTable::CarModelUpgradeTable() : EconomyTable("managerUpgrade") {}

std::string CarModelUpgradeTable::Refuse(const CarModelUpgradeInfo& row,
                                         const std::vector<CarModelUpgradeInfo>& accepted) const {
    if (std::ranges::any_of(accepted, [&](const CarModelUpgradeInfo& other) { return other.level == row.level; }))
        return fmt::format("level {} has a row already", row.level);
    return {};
}

const CarModelUpgradeInfo* CarModelUpgradeTable::GetCarModelUpgradeInfo(int lv) {
    return FindFirst(&CarModelUpgradeInfo::level, lv, "Can't get carModelUpgrade meta info with ID: ");
}

int CarModelUpgradeTable::GetMavLevel() {
    EnsureLoaded();
    return Rows().empty() ? 1 : Rows().back().level;
}

BigNumber CarModelUpgradeTable::GetModelLevelProfit(int level) {
    const CarModelUpgradeInfo* row = GetCarModelUpgradeInfo(level);
    return row ? row->addCarPrice : BigNumber::Zero;
}

// From level 3, with steps 4 and 5 priced in coins, 6 not and 7 in coins again, the list is 4 and
// 5, because a step cannot be jumped over.
std::vector<const CarModelUpgradeInfo*> CarModelUpgradeTable::GetCurLevelOneKeyUpgradeList(int level) {
    EnsureLoaded();
    std::vector<const CarModelUpgradeInfo*> steps;
    for (const CarModelUpgradeInfo& row : Rows()) {
        if (row.level <= level) continue;
        if (!row.IsCoinPriced()) break;
        steps.push_back(&row);
    }
    return steps;
}
