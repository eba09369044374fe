/*
 * Indexes the upgrade costs by unit id, so that GetUpgradeCost can answer from a map of ready
 * amounts.
 */
#include "economy/UnitUpgradeCoinTable.h"

#include <algorithm>
#include <fmt/format.h>

void UnitUpgradeCoinInfo::Read(JsonRow& in, UnitUpgradeCoinInfo& row) {
    in.Read("id", row.id);
    row.lv.Read(in);
}

UnitUpgradeCoinTable::UnitUpgradeCoinTable() : EconomyTable("unitUpgradeCoin") {}

std::string UnitUpgradeCoinTable::Refuse(const UnitUpgradeCoinInfo& row,
                                         const std::vector<UnitUpgradeCoinInfo>& accepted) const {
    // A second row with the same id would overwrite the first in BuildIndexes, so it is turned
    // away here.
    if (std::ranges::any_of(accepted, [&](const UnitUpgradeCoinInfo& other) { return other.id == row.id; }))
        return fmt::format("unit {} has a row already", row.id);
    return {};
}

void UnitUpgradeCoinTable::BuildIndexes() {
    // Cleared first, so a rebuild leaves no ids from earlier rows.
    unitGradeCoinDic.clear();
    for (const UnitUpgradeCoinInfo& row : Rows())
        unitGradeCoinDic[row.id] = UnitUpgradeCoinData{row.id, row.lv.Amounts()};
}

const UnitUpgradeCoinInfo* UnitUpgradeCoinTable::GetUnitUpgradeCoinInfo(int id) {
    return FindFirst(&UnitUpgradeCoinInfo::id, id, "UnitUpgradeCoinTable error with ID: ");
}

std::optional<BigNumber> UnitUpgradeCoinTable::GetUpgradeCost(int id, int level) const {
    const auto found = unitGradeCoinDic.find(id);
    // Level 23 is the last with a cost; 24 gives nullopt. That keeps "no such step" apart from a
    // step that costs zero, a difference callers lose with value_or.
    if (found == unitGradeCoinDic.end() || level < 0 || level >= static_cast<int>(found->second.coinList.size()))
        return std::nullopt;
    return found->second.coinList[level];
}
