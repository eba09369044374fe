#pragma once
// UnitSellCoinTable: the table "unitSellCoin", the raw sell price of every unit at levels 0 to 24.
// - Prices are read into big numbers once, at load. A row whose unit id is taken already is refused (logged).
#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/EconomyTable.h"
#include "economy/LevelCells.h"

#include <array>
#include <map>

struct UnitSellCoinInfo {
    int id = 0;
    LevelCells<25> lv;

    static void Read(JsonRow& in, UnitSellCoinInfo& row);
};

struct UnitSellCoinData {
    int id = 0;
    std::array<BigNumber, 25> coinDic; // by level
};

class UnitSellCoinTable : public EconomyTable<UnitSellCoinInfo>, public Singleton<UnitSellCoinTable> {
public:
    UnitSellCoinTable();

    // The table price; zero when the unit or the level is not in the table.
    BigNumber GetSellPrice(int id, int level) const;
    const UnitSellCoinInfo* GetUnitSellCoinInfo(int id);

private:
    std::string Refuse(const UnitSellCoinInfo& row, const std::vector<UnitSellCoinInfo>& accepted) const override;
    void BuildIndexes() override;

    std::map<int, UnitSellCoinData> unitSellCoinDic;
};
