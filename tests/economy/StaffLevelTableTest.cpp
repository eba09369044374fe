/*
 * Feeds small JSON tables to the guest, waiter and chef level tables and checks the records and
 * the queries built on them. A row's text passes through Table into Initialize, which either turns
 * it into records for level 0 up to levelLimit or logs a reason and drops it. Queries then read
 * those records by factory id and level. Each test builds its own table objects and loads them
 * before asking. Where a log line is expected, the LogCapture has to exist before the call that
 * writes it.
 */
#include "economy/StaffLevelTable.h"

#include "engine/platform/Log.h"
#include "tests/economy/Amounts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The worked waiter row: limit 3, difficulty 2, one count step.
const char* const kWaiterRow = R"({"sceneId": 1, "difficulty": 2, "levelToUpgradeCostCoinList_id1": "100,50n,300",
    "levelToAttributeList_id1": "5,5,10", "levelToAttributeList_id2": "1,2,3", "levelLimit": 3,
    "order": "0;112;122;211"})";

// Puts a comma before each row except the first, so an empty vector still gives valid JSON with an
// empty itemList. A row's position in the vector is the row number in the log lines, counted from
// 0.
std::string Table(const std::vector<std::string>& rows) {
    std::string json = R"({"itemList": [)";
    for (std::size_t i = 0; i < rows.size(); ++i)
        json += (i ? "," : "") + rows[i];
    return json + "]}";
}

TEST(StaffLevelTable, WorkedWaiterRowGivesOneRecordPerLevel) {
    WaiterTable table;
    table.Initialize(Table({kWaiterRow}));

    struct Expected {
        int stage, subCur, subLimit, type;
        double cost;
        int attribute, curAttribute, waiters;
    };
    // Indexed by level. A three-digit code reads stage, step, steps in the stage: 122 at level 2
    // is stage 1, step 2 of 2. The cost is the list entry times the difficulty, so 50n at level 1
    // becomes 50 * 2 = 100, with type 2 for the n; the top has cost 0 and type 0. The attribute is
    // the bonus entry at the level's own index, the last one repeated at the top, and curAttribute
    // is the entry before that index, 0 at level 0.
    const Expected expected[] = {
        {0, 1, 1, 1, 200, 5, 0, 1},
        {1, 1, 2, 2, 100, 5, 5, 2},
        {1, 2, 2, 1, 600, 10, 5, 2},
        {2, 1, 1, 0, 0, 10, 10, 3},
    };
    for (int level = 0; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const WaiterLevelData* data = table.GetLevelData(1, level);
        // The fatal form ends the test on null, because the checks below dereference the record.
        ASSERT_NE(data, nullptr);
        const Expected& e = expected[level];
        EXPECT_EQ(data->level, level);
        EXPECT_EQ(data->stage, e.stage);
        EXPECT_EQ(data->subStage_cur, e.subCur);
        EXPECT_EQ(data->subStage_limit, e.subLimit);
        EXPECT_EQ(data->type, e.type);
        EXPECT_TRUE(AmountNear(data->upgradeNeedCoin, e.cost));
        EXPECT_EQ(data->attribute, e.attribute);
        EXPECT_EQ(data->curAttribute, e.curAttribute);
        // The count is picked by stage, not by level: levels 1 and 2 are both stage 1 and take the
        // second entry of 1,2,3.
        EXPECT_EQ(table.GetActivateWaiterNum(1, level), e.waiters);
    }
    // A level above levelLimit gives null; it is not clamped to the top record.
    EXPECT_EQ(table.GetLevelData(1, 4), nullptr);
    EXPECT_EQ(table.GetMaxWaiterNum(1), 3);
}

TEST(StaffLevelTable, BonusLagsOneEntryAtACountStepAndAtTheTop) {
    WaiterTable table;
    table.Initialize(Table({kWaiterRow}));

    struct Case {
        int level;
        float bonus;
    };
    // Level 1 has curAttribute 5, but a count step leads out of it, so the entry before applies,
    // and there is none: 0. A bonus step leads out of level 2, which gives its own 5 percent. The
    // top gives the second entry of 5,5,10, hence 5 and not 10. Levels outside 0 to 3 give 0.
    // EXPECT_EQ compares floats exactly, so the value is written as a float product.
    const Case cases[] = {{0, 0.0f}, {1, 0.0f}, {2, 5 * 0.01f}, {3, 5 * 0.01f}, {4, 0.0f}, {-1, 0.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(table.GetWaiterSpeedAddition(1, c.level), c.bonus) << c.level;
    EXPECT_EQ(table.GetWaiterSpeedAddition(2, 2), 0.0f);
}

TEST(StaffLevelTable, CostIsTheEntryTimesTheDifficultyAndAnNMarksACountStep) {
    ChefTable table;
    table.Initialize(Table({R"({"sceneId": 4, "difficulty": 1.5, "levelToUpgradeCostCoinList_id1": "300,50n",
        "levelToAttributeList_id1": "1,2", "levelToAttributeList_id2": "1,2", "levelLimit": 2, "order": "0"})"}));

    // The n only selects the type and is no part of the number: 300 * 1.5 = 450 with type 1, 50 *
    // 1.5 = 75 with type 2.
    EXPECT_EQ(table.GetLevelData(4, 0)->type, 1);
    EXPECT_TRUE(AmountNear(table.GetLevelData(4, 0)->upgradeNeedCoin, 450));
    EXPECT_EQ(table.GetLevelData(4, 1)->type, 2);
    EXPECT_TRUE(AmountNear(table.GetLevelData(4, 1)->upgradeNeedCoin, 75));
    EXPECT_EQ(table.GetLevelData(4, 2)->upgradeNeedCoin, BigNumber::Zero);
}

// With levelLimit 2 there are records for levels 0 to 2, but the order holds codes for 0 and 1
// only. Guests then get stage 0, step 0 of 1. Chefs get stage 999, which lies past the end of the
// counts 1,2,4 and so selects the last, 4. Level 1 still follows its code 111 to stage 1 and count
// 2.
TEST(StaffLevelTable, LevelPastTheStageCodesIsStageZeroForGuestsAndTheLastCountForStaff) {
    const std::string row = R"({"sceneId": 2, "levelToUpgradeCostCoinList_id1": "1,2",
        "levelToAttributeList_id1": "1,2", "levelToAttributeList_id2": "1,2,4", "levelLimit": 2, "order": "0;111"})";
    GuestTable guests;
    guests.Initialize(Table({row}));
    ChefTable chefs;
    chefs.Initialize(Table({row}));

    EXPECT_EQ(guests.GetLevelData(2, 2)->stage, 0);
    EXPECT_EQ(guests.GetLevelData(2, 2)->subStage_cur, 0);
    EXPECT_EQ(guests.GetLevelData(2, 2)->subStage_limit, 1);
    EXPECT_EQ(chefs.GetLevelData(2, 2)->stage, 999);
    EXPECT_EQ(chefs.GetActivateChefNum(2, 2), 4);
    EXPECT_EQ(chefs.GetActivateChefNum(2, 1), 2);
}

// The count list is optional: a row without one loads, and both count queries answer 0.
TEST(StaffLevelTable, EmptyCountListCountsNobody) {
    WaiterTable table;
    table.Initialize(Table({R"({"sceneId": 3, "levelToUpgradeCostCoinList_id1": "1", "levelToAttributeList_id1": "1",
        "levelLimit": 1, "order": "0;111"})"}));

    EXPECT_EQ(table.GetActivateWaiterNum(3, 1), 0);
    EXPECT_EQ(table.GetMaxWaiterNum(3), 0);
}

TEST(StaffLevelTable, BrokenRowIsLoggedAndSkippedWhileTheOthersLoad) {
    struct Case {
        const char* row;
        const char* reason;
    };
    // Apart from the repeated factory 1, these rows break a rule of their own: a limit of at least
    // 1, cost and bonus lists that reach levelLimit, integer entries, and stage codes of the
    // accepted forms. "11" fails for its length, "1a1" for its letter.
    const Case cases[] = {
        {R"({"sceneId": 1, "levelLimit": 1, "levelToUpgradeCostCoinList_id1": "1", "levelToAttributeList_id1": "1"})",
         "factory 1 has a row already"},
        {R"({"sceneId": 2, "levelLimit": 0})", "levelLimit is below 1"},
        {R"({"sceneId": 2, "levelLimit": 3, "levelToUpgradeCostCoinList_id1": "1,2",
            "levelToAttributeList_id1": "1,2,3"})",
         "the cost list is shorter than levelLimit"},
        {R"({"sceneId": 2, "levelLimit": 2, "levelToUpgradeCostCoinList_id1": "1,2",
            "levelToAttributeList_id1": "1,x"})",
         "a bonus entry is not an integer"},
        {R"({"sceneId": 2, "levelLimit": 2, "levelToUpgradeCostCoinList_id1": "1,2",
            "levelToAttributeList_id1": "1"})",
         "the bonus list is shorter than levelLimit"},
        {R"({"sceneId": 2, "levelLimit": 1, "levelToUpgradeCostCoinList_id1": "1", "levelToAttributeList_id1": "1",
            "levelToAttributeList_id2": "1,two"})",
         "a staff count is not an integer"},
        {R"({"sceneId": 2, "levelLimit": 1, "levelToUpgradeCostCoinList_id1": "1", "levelToAttributeList_id1": "1",
            "order": "0;1a1"})",
         "a stage code is neither"},
        {R"({"sceneId": 2, "levelLimit": 1, "levelToUpgradeCostCoinList_id1": "1", "levelToAttributeList_id1": "1",
            "order": "0;11"})",
         "a stage code is neither"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        engine::LogCapture capture;
        WaiterTable table;
        // The broken row stands between two good ones, so it is row 1, and the record of factory 5
        // proves that loading goes on after it.
        table.Initialize(Table({kWaiterRow, c.row, R"({"sceneId": 5, "levelLimit": 1,
            "levelToUpgradeCostCoinList_id1": "1", "levelToAttributeList_id1": "1"})"}));

        EXPECT_TRUE(capture.Contains("Table file \"json/waiter\": row 1 skipped"));
        EXPECT_TRUE(capture.Contains(c.reason));
        ASSERT_EQ(table.Rows().size(), 2u);
        // 100 * 2 = 200 comes from the first row; a repeated factory with cost 1 does not replace
        // it.
        EXPECT_TRUE(AmountNear(table.GetLevelData(1, 0)->upgradeNeedCoin, 200));
        EXPECT_NE(table.GetLevelData(5, 1), nullptr);
        EXPECT_EQ(table.GetLevelData(2, 0), nullptr);
    }
}

TEST(StaffLevelTable, MissingFactoryRowLogsTheTablesTextAndQueriesGiveZero) {
    struct Case {
        const char* logged;
        std::function<bool()> yieldsNothing;
    };
    GuestTable guests;
    guests.Initialize(Table({}));
    WaiterTable waiters;
    waiters.Initialize(Table({}));
    ChefTable chefs;
    chefs.Initialize(Table({}));
    // The chef table's text says sceneId where the other two say ID, so the texts are compared per
    // table.
    const Case cases[] = {
        {"GuestTable error with ID: 7", [&] { return !guests.GetGuestInfo(7); }},
        {"WaiterTable error with ID: 7", [&] { return !waiters.GetWaiterInfo(7); }},
        {"ChefTable error with sceneId: 7", [&] { return !chefs.GetChefInfo(7); }},
    };
    for (const Case& c : cases) {
        engine::LogCapture capture;
        EXPECT_TRUE(c.yieldsNothing()) << c.logged;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
    }
    EXPECT_EQ(guests.GetGuestTimeSpanAddition(7, 1), 0.0f);
    EXPECT_EQ(chefs.GetMakeSpeedAddition(7, 1), 0.0f);
    EXPECT_EQ(chefs.GetActivateChefNum(7, 1), 0);
    EXPECT_EQ(waiters.GetMaxWaiterNum(7), 0);
}

} // namespace
