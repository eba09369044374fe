#pragma once
// UnitUpgradeCoinTable: the table "unitUpgradeCoin", the coins that raise a unit from level L to L+1 (L = 0..23).
// - Costs are read into big numbers once, at load. A row whose unit id is taken already is refused (logged).
#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/EconomyTable.h"
#include "economy/LevelCells.h"

#include <array>
#include <map>
#include <optional>

struct UnitUpgradeCoinInfo {
    int id = 0;
    LevelCells<24> lv;

    static void Read(JsonRow& in, UnitUpgradeCoinInfo& row);
};

struct UnitUpgradeCoinData {
    int id = 0;
    std::array<BigNumber, 24> coinList; // by the level the step starts from
};

class UnitUpgradeCoinTable : public EconomyTable<UnitUpgradeCoinInfo>, public Singleton<UnitUpgradeCoinTable> {
public:
    UnitUpgradeCoinTable();

    const UnitUpgradeCoinInfo* GetUnitUpgradeCoinInfo(int id);
    // The cost of the step out of `level`; nothing for an unknown unit or at the top level.
    std::optional<BigNumber> GetUpgradeCost(int id, int level) const;

private:
    std::string Refuse(const UnitUpgradeCoinInfo& row, const std::vector<UnitUpgradeCoinInfo>& accepted) const override;
    void BuildIndexes() override;

    std::map<int, UnitUpgradeCoinData> unitGradeCoinDic;
};
