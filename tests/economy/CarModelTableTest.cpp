/*
 * CarModelTable is tested on small JSON texts put together by Row and Table, without a running
 * game. The tests cover the star arithmetic over copies, the profit percentages, the group lists,
 * the random draws by source and the skipping of unusable rows. Failures show up as log lines, so
 * a LogCapture has to exist before the call that logs.
 */
#include "economy/CarModelTable.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The default needs are the copies for each further star, so stars fall at 1, 3 and 6 copies. The
// profit list has one entry more, because its first entry is for zero stars.
std::string Row(int id, int group, const std::string& sources, const std::string& needs = "1,2,3",
                const std::string& profits = "0,5,10,20") {
    return R"({"id": )" + std::to_string(id) + R"(, "groupId": )" + std::to_string(group) +
           R"(, "obtainMethodList": ")" + sources + R"(", "starToUpgradeNeedNumberList": ")" + needs +
           R"(", "starToProfitPercentList": ")" + profits + R"("})";
}

std::string Table(const std::string& rows) {
    return R"({"itemList": [)" + rows + "]}";
}

// Copies are spent star by star and the rest counts as gathered. With 8 copies, 1 + 2 + 3 = 6 pay
// for three stars and 2 are left over; the need stays at the last entry, 3, since no further star
// exists.
TEST(CarModelTable, StarsNeedsAndGatheredCopiesFollowTheNeedList) {
    struct Case {
        int copies, stars, need, gathered;
    };
    const Case cases[] = {
        {0, 0, 1, 0}, {1, 1, 2, 0}, {2, 1, 2, 1}, {3, 2, 3, 0}, {6, 3, 3, 0}, {8, 3, 3, 2},
    };
    CarModelTable table;
    table.Initialize(Table(Row(7, 1, "1")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        EXPECT_EQ(table.GetModelStar(7, c.copies), c.stars);
        EXPECT_EQ(table.GetCurStarToUpgradeNeedNumber(7, c.copies), c.need);
        EXPECT_EQ(table.GetCurStarToUpgradeCurNum(7, c.copies), c.gathered);
    }
    // The total for all stars: 1 + 2 + 3.
    EXPECT_EQ(table.GetTopNum(7), 6);
}

TEST(CarModelTable, StarProfitIsIndexedByStarsAndZeroPastTheList) {
    CarModelTable table;
    table.Initialize(Table(Row(7, 1, "1")));

    EXPECT_EQ(table.GetStarProfit(7, 0), 0);
    EXPECT_EQ(table.GetStarProfit(7, 2), 10);
    EXPECT_EQ(table.GetStarProfit(7, 3), 20);
    EXPECT_EQ(table.GetStarProfit(7, 4), 0);
}

TEST(CarModelTable, MissingManagerIsLoggedAndCountsNothing) {
    CarModelTable table;
    table.Initialize(Table(Row(7, 1, "1")));
    engine::LogCapture capture;

    EXPECT_EQ(table.GetCarModelInfo(8), nullptr);
    EXPECT_EQ(table.GetModelStar(8, 5), 0);
    EXPECT_EQ(table.GetCurStarToUpgradeNeedNumber(8, 5), 0);
    EXPECT_EQ(table.GetCurStarToUpgradeCurNum(8, 5), 0);
    EXPECT_TRUE(capture.Contains("Can't get carModel meta info with ID: 8"));
}

// The bad row comes second, so the log names it row 1, counting from zero, and the good row before
// it must survive. In the case of the taken id the rows differ in group, which shows that the
// first one is kept.
TEST(CarModelTable, RowsWithABrokenListOrATakenIdAreLoggedAndSkipped) {
    struct Case {
        const char* name;
        std::string row;
        const char* reason;
    };
    const Case cases[] = {
        {"need list with a word", Row(8, 1, "1", "1,two,3"), "starToUpgradeNeedNumberList"},
        {"empty profit list", Row(8, 1, "1", "1,2,3", ""), "starToProfitPercentList"},
        {"sources with an empty piece", Row(8, 1, "1,,2"), "obtainMethodList"},
        {"id taken", Row(7, 2, "2"), "manager 7 has a row already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        CarModelTable table;
        table.Initialize(Table(Row(7, 1, "1") + "," + c.row));

        EXPECT_TRUE(capture.Contains(std::string("row 1 skipped: ") + c.reason)) << capture.Lines().front();
        ASSERT_EQ(table.Rows().size(), 1u);
        EXPECT_EQ(table.GetCarModelInfo(7)->groupId, 1);
    }
}

// Group 2 keeps the table's order even with a row of another group in between. A group without
// rows gives a null pointer, not an empty list.
TEST(CarModelTable, GroupsListTheirManagersInTableOrder) {
    CarModelTable table;
    table.Initialize(Table(Row(5, 2, "1") + "," + Row(3, 1, "1") + "," + Row(9, 2, "2")));

    const auto* group = table.GetModelGroupList(2);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 2u);
    EXPECT_EQ((*group)[0]->id, 5);
    EXPECT_EQ((*group)[1]->id, 9);
    EXPECT_EQ(table.GetModelGroupList(4), nullptr);
}

// One draw takes managers that list source 1, the other those that list source 2. Manager 3 lists
// "4,1", so a source counts at any place in the list; manager 4 lists only 3 and must never
// appear.
TEST(CarModelTable, DrawsPickEveryManagerOfTheirSourceAndNoOther) {
    CarModelTable table;
    table.Initialize(Table(Row(1, 1, "1,2") + "," + Row(2, 1, "2") + "," + Row(3, 1, "4,1") + "," + Row(4, 1, "3")));
    // A fixed seed makes the 200 draws the same on each run.
    engine::Random::Global().Seed(7);

    std::set<int> scratch, shop;
    for (int i = 0; i < 200; ++i) {
        scratch.insert(table.GetRandonModelForGuaguale());
        shop.insert(table.GetRandonModelForShop());
    }

    EXPECT_EQ(scratch, (std::set<int>{1, 3}));
    EXPECT_EQ(shop, (std::set<int>{1, 2}));
}

// The only row lists source 3 while the shop draws from source 2. The result 0 stands for no
// manager, so callers have to check for it.
TEST(CarModelTable, DrawWithoutACandidateGivesNoManagerAndIsLogged) {
    CarModelTable table;
    table.Initialize(Table(Row(4, 1, "3")));
    engine::LogCapture capture;

    EXPECT_EQ(table.GetRandonModelForShop(), 0);
    EXPECT_TRUE(capture.Contains("No manager can be drawn from source 2"));
}

} // namespace
