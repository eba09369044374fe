/*
 * Loads selling prices from JSON and reads them by unit id and level. Prices are looked up without
 * logging, while asking for the row itself logs an unknown unit. Unknown units, levels and cells
 * sell for zero.
 */
#include "economy/UnitSellCoinTable.h"

#include "engine/platform/Log.h"
#include "tests/economy/Amounts.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitSellCoinTable, PricesAreReadByLevelAndAnEmptyCellIsZero) {
    UnitSellCoinTable table;
    table.Initialize(R"({"itemList": [{"id": 4, "lv0": "20", "lv1": "", "lv2": "1.5E+20", "lv24": "900"}]})");

    EXPECT_TRUE(AmountNear(table.GetSellPrice(4, 0), 20));
    // An empty cell and, two lines down, an absent one both read as exactly zero, so no tolerance
    // is needed.
    EXPECT_EQ(table.GetSellPrice(4, 1), BigNumber::Zero);
    EXPECT_TRUE(AmountNear(table.GetSellPrice(4, 2), 1.5e20));
    EXPECT_EQ(table.GetSellPrice(4, 3), BigNumber::Zero);
    EXPECT_TRUE(AmountNear(table.GetSellPrice(4, 24), 900));
}

TEST(UnitSellCoinTable, UnknownUnitOrLevelSellsForZeroAndOnlyTheRowLookupLogs) {
    UnitSellCoinTable table;
    table.Initialize(R"({"itemList": [{"id": 4, "lv1": "20"}]})");
    engine::LogCapture capture;

    EXPECT_EQ(table.GetSellPrice(5, 1), BigNumber::Zero);
    EXPECT_EQ(table.GetSellPrice(4, 25), BigNumber::Zero);
    EXPECT_EQ(table.GetSellPrice(4, -1), BigNumber::Zero);
    // Has to stand before the row lookup below, which writes the line that GetSellPrice does not.
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(table.GetUnitSellCoinInfo(5), nullptr);
    EXPECT_TRUE(capture.Contains("UnitSellCoinTable error with ID: 5"));
}

TEST(UnitSellCoinTable, SecondRowOfAUnitIsLoggedAndSkipped) {
    // Created before Initialize, because the repeated row is reported while loading. The first row
    // stays in force, so the price is 20 and not 30.
    engine::LogCapture capture;
    UnitSellCoinTable table;
    table.Initialize(R"({"itemList": [{"id": 4, "lv1": "20"}, {"id": 4, "lv1": "30"}]})");

    EXPECT_TRUE(capture.Contains("row 1 skipped: unit 4 has a row already"));
    EXPECT_TRUE(AmountNear(table.GetSellPrice(4, 1), 20));
}

} // namespace
