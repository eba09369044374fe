/*
 * CarModelUpgradeTable is loaded from short JSON texts and asked for one-key steps, the top level
 * and the price bonus of a level. Row and Table build the input, and Levels reduces the returned
 * rows to their level numbers for comparison.
 */
#include "economy/CarModelUpgradeTable.h"

#include "engine/platform/Log.h"
#include "tests/economy/Amounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Cost type 0 is coins and 1 is diamonds. The added price is passed as text so that it can hold
// amounts such as 1.5E+20.
std::string Row(int level, int costType, const std::string& addPrice = "10") {
    return R"({"level": )" + std::to_string(level) + R"(, "addCarPrice__value": ")" + addPrice +
           R"(", "upgradeCostType": )" + std::to_string(costType) + R"(, "upgradeCostNum__value": "100"})";
}

std::string Table(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows)
        text += (text.empty() ? "" : ",") + row;
    return R"({"itemList": [)" + text + "]}";
}

std::vector<int> Levels(const std::vector<const CarModelUpgradeInfo*>& rows) {
    std::vector<int> levels;
    for (const CarModelUpgradeInfo* row : rows)
        levels.push_back(row->level);
    return levels;
}

// A row holds the cost of the step into its level. Row 4 costs diamonds, so from level 1 the list
// ends at 3 and from level 3 it is empty; from level 4 it goes on with 5 and 6.
TEST(CarModelUpgradeTable, OneKeyStepsStopBeforeTheNextDiamondStep) {
    struct Case {
        int level;
        std::vector<int> steps;
    };
    const Case cases[] = {{1, {2, 3}}, {3, {}}, {4, {5, 6}}, {6, {}}};
    CarModelUpgradeTable table;
    table.Initialize(Table({Row(1, 0), Row(2, 0), Row(3, 0), Row(4, 1), Row(5, 0), Row(6, 0)}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Levels(table.GetCurLevelOneKeyUpgradeList(c.level)), c.steps);
    }
}

// The last row decides, not the largest level: 1, 5, 3 gives 3. A table must therefore end with
// its top level.
TEST(CarModelUpgradeTable, HighestLevelIsTheLastRowsLevel) {
    CarModelUpgradeTable table;
    table.Initialize(Table({Row(1, 0), Row(5, 0), Row(3, 0)}));

    EXPECT_EQ(table.GetMavLevel(), 3);
}

TEST(CarModelUpgradeTable, LevelBonusIsTheAddedPriceOrZeroWithoutARow) {
    CarModelUpgradeTable table;
    table.Initialize(Table({Row(1, 0, "200"), Row(2, 0, "1.5E+20")}));
    engine::LogCapture capture;

    EXPECT_TRUE(AmountNear(table.GetModelLevelProfit(1), 200));
    EXPECT_TRUE(AmountNear(table.GetModelLevelProfit(2), 1.5e20));
    EXPECT_EQ(table.GetModelLevelProfit(3), BigNumber::Zero);
    EXPECT_TRUE(capture.Contains("Can't get carModelUpgrade meta info with ID: 3"));
}

TEST(CarModelUpgradeTable, SecondRowOfALevelIsLoggedAndTheFirstKept) {
    // Capturing starts before Initialize because the duplicate is reported while the table loads.
    engine::LogCapture capture;
    CarModelUpgradeTable table;
    table.Initialize(Table({Row(1, 0, "200"), Row(1, 0, "300")}));

    EXPECT_TRUE(capture.Contains("row 1 skipped: level 1 has a row already"));
    EXPECT_TRUE(AmountNear(table.GetModelLevelProfit(1), 200));
}

} // namespace
