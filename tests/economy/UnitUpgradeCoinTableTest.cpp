/*
 * Loads upgrade costs from JSON and reads the cost of the step out of a level. The answer is
 * optional: zero means a free step, nullopt that there is no step to buy, so callers have to tell
 * the two apart.
 */
#include "economy/UnitUpgradeCoinTable.h"

#include "engine/platform/Log.h"
#include "tests/economy/Amounts.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitUpgradeCoinTable, CellLBuysTheStepOutOfLevelLAndTheTopHasNone) {
    UnitUpgradeCoinTable table;
    table.Initialize(R"({"itemList": [{"id": 7, "lv0": "0", "lv1": "65", "lv23": "2.09E+4"}]})");

    // An empty optional never equals a value, so this proves both that the step exists and that it
    // is free.
    EXPECT_EQ(table.GetUpgradeCost(7, 0), BigNumber::Zero);
    EXPECT_TRUE(AmountNear(*table.GetUpgradeCost(7, 1), 65));
    EXPECT_EQ(table.GetUpgradeCost(7, 2), BigNumber::Zero); // an empty cell is a free level-up
    EXPECT_TRUE(AmountNear(*table.GetUpgradeCost(7, 23), 20900));
    // The last step leads from level 23 to 24, so level 24 gives nullopt, as an unknown unit does.
    EXPECT_EQ(table.GetUpgradeCost(7, 24), std::nullopt);
    EXPECT_EQ(table.GetUpgradeCost(8, 0), std::nullopt);
}

TEST(UnitUpgradeCoinTable, MissingRowIsLoggedAndSecondRowOfAUnitSkipped) {
    engine::LogCapture capture;
    UnitUpgradeCoinTable table;
    table.Initialize(R"({"itemList": [{"id": 7, "lv1": "65"}, {"id": 7, "lv1": "99"}]})");

    EXPECT_TRUE(capture.Contains("row 1 skipped: unit 7 has a row already"));
    EXPECT_TRUE(AmountNear(*table.GetUpgradeCost(7, 1), 65));
    EXPECT_EQ(table.GetUnitUpgradeCoinInfo(9), nullptr);
    EXPECT_TRUE(capture.Contains("UnitUpgradeCoinTable error with ID: 9"));
}

} // namespace
