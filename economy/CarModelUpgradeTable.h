#pragma once
// CarModelUpgradeTable: the table "managerUpgrade", one row per manager level.
// - The price in the row of level L is what the step from L − 1 to L costs; level 1's price is never paid.
// - The highest level is the last row's level, whatever the order of the rows; an empty table has only level 1.
// - A second row for a level already listed is refused (logged); the first one stays.
#include "core/BigNumber.h"
#include "core/Singleton.h"
#include "economy/EconomyTable.h"

#include <string>
#include <vector>

struct CarModelUpgradeInfo {
    int level = 0;
    std::string addCarPrice__value;
    int upgradeCostType = 0; // 0 coins, any other value diamonds
    std::string upgradeCostNum__value;

    // Read from the texts above.
    BigNumber addCarPrice;
    BigNumber upgradeCostNum; // the coin price; zero for a step priced in diamonds

    bool IsCoinPriced() const { return upgradeCostType == 0; }

    static void Read(JsonRow& in, CarModelUpgradeInfo& row);
};

class CarModelUpgradeTable : public EconomyTable<CarModelUpgradeInfo>, public Singleton<CarModelUpgradeTable> {
public:
    CarModelUpgradeTable();

    const CarModelUpgradeInfo* GetCarModelUpgradeInfo(int lv);
    int GetMavLevel();
    // What a manager of that level adds to its unit's sell price; zero when the level has no row.
    BigNumber GetModelLevelProfit(int level);
    // The coin-priced steps above `level`, in table order, up to the next step priced in diamonds.
    std::vector<const CarModelUpgradeInfo*> GetCurLevelOneKeyUpgradeList(int level);

private:
    std::string Refuse(const CarModelUpgradeInfo& row, const std::vector<CarModelUpgradeInfo>& accepted) const override;
};
