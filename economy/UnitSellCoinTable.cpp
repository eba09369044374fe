/*
 * Indexes the sell prices by unit id, so that GetSellPrice can answer from a map of ready amounts.
 */
#include "economy/UnitSellCoinTable.h"

#include <algorithm>
#include <fmt/format.h>

void UnitSellCoinInfo::Read(JsonRow& in, UnitSellCoinInfo& row) {
    in.Read("id", row.id);
    row.lv.Read(in);
}

UnitSellCoinTable::UnitSellCoinTable() : EconomyTable("unitSellCoin") {}

std::string UnitSellCoinTable::Refuse(const UnitSellCoinInfo& row,
                                      const std::vector<UnitSellCoinInfo>& accepted) const {
    // Ids must be unique because BuildIndexes assigns by id, where a second row would replace the
    // first.
    if (std::ranges::any_of(accepted, [&](const UnitSellCoinInfo& other) { return other.id == row.id; }))
        return fmt::format("unit {} has a row already", row.id);
    return {};
}

void UnitSellCoinTable::BuildIndexes() {
    // Cleared first, so a rebuild leaves no ids from earlier rows.
    unitSellCoinDic.clear();
    for (const UnitSellCoinInfo& row : Rows())
        unitSellCoinDic[row.id] = UnitSellCoinData{row.id, row.lv.Amounts()};
}

BigNumber UnitSellCoinTable::GetSellPrice(int id, int level) const {
    const auto found = unitSellCoinDic.find(id);
    // Level 24 is the last of the 25 entries; 25 or -1 gives zero and never reaches the array.
    if (found == unitSellCoinDic.end() || level < 0 || level >= static_cast<int>(found->second.coinDic.size()))
        return BigNumber::Zero;
    return found->second.coinDic[level];
}

const UnitSellCoinInfo* UnitSellCoinTable::GetUnitSellCoinInfo(int id) {
    return FindFirst(&UnitSellCoinInfo::id, id, "UnitSellCoinTable error with ID: ");
}
