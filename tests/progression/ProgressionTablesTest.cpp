/*
 * Feeds small JSON documents to the progression tables and checks what their lookups return. Each
 * test fills a table object of its own, so no rows carry over from one test to another. Lookups
 * differ in how they answer for a missing entry: a sign-in day or an achievement group gives null,
 * while a task or title gives a reference to an empty row. Where a log line is expected, the
 * LogCapture must exist before the call that writes it.
 */
#include "engine/platform/Log.h"
#include "progression/AchievementTable.h"
#include "progression/MainLineTable.h"
#include "progression/RankTable.h"
#include "progression/SignInTable.h"
#include "progression/TaskTable.h"
#include "progression/TitleTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each table reads every field under the name the data files use.
TEST(ProgressionTables, RankRowReadsEveryFieldByName) {
    RankTable table;
    // The texts all differ, so two fields read under each other's names would show up. "1.5K" and
    // "3b" stay text in the row; the table does not turn them into amounts.
    table.Initialize(
        R"({"itemList": [{"id": 20, "name": "王富贵", "num": "1.5K", "photo": "photo_20", "head": "head_20",
        "desc1": "d1", "desc2": "d2", "asset": "小吃店", "price": "3b", "icon": "icon_20", "achievement": 4,
        "speak1": "s1", "speak2": "s2", "speak3": "s3"}]})");

    const RankInfo* row = table.GetRankInfo(20);
    ASSERT_NE(row, nullptr);
    const std::vector<std::string> texts{row->name,  row->num,   row->photo, row->head,   row->desc1,  row->desc2,
                                         row->asset, row->price, row->icon,  row->speak1, row->speak2, row->speak3};
    EXPECT_EQ(texts, (std::vector<std::string>{"王富贵", "1.5K", "photo_20", "head_20", "d1", "d2", "小吃店", "3b",
                                               "icon_20", "s1", "s2", "s3"}));
    EXPECT_EQ(row->achievement, 4);
}

TEST(ProgressionTables, RankLookupTakesTheFirstRowOfAnId) {
    RankTable table;
    // The ids are out of order and one repeats, so the lookup can rely neither on position nor on
    // sorted rows. The second row with id 2 is still kept, which makes three rows in all.
    table.Initialize(R"({"itemList": [{"id": 2, "name": "first"}, {"id": 1}, {"id": 2, "name": "second"}]})");

    ASSERT_NE(table.GetRankInfo(2), nullptr);
    EXPECT_EQ(table.GetRankInfo(2)->name, "first");
    EXPECT_EQ(table.Rows().size(), 3u);
}

TEST(ProgressionTables, TaskRowReadsEveryFieldAndAnUnknownIdGivesAnEmptyRow) {
    TaskTable table;
    table.Initialize(
        R"({"itemList": [{"id": 6, "desc": "接待{0}位顾客", "num": "3,6", "money": 10, "icon": "icon_task"}]})");

    const TaskInfo& row = table.GetTaskInfo(6);
    EXPECT_EQ(row.id, 6);
    EXPECT_EQ(row.desc, "接待{0}位顾客");
    EXPECT_EQ(row.num, "3,6");
    EXPECT_EQ(row.money, 10);
    EXPECT_EQ(row.icon, "icon_task");

    // Started only after the successful lookup, so the line it finds comes from the missing id.
    engine::LogCapture capture;
    const TaskInfo& missing = table.GetTaskInfo(99);
    EXPECT_TRUE(capture.Contains("Can't get Task meta info with ID: 99"));
    // The lookup returns a reference and has no null to give, so an id of 0 is how a caller can
    // tell the empty row.
    EXPECT_EQ(missing.id, 0);
    EXPECT_EQ(missing.money, 0);
    EXPECT_TRUE(missing.num.empty());
}

// A task whose unlock cannot be read would be drawn before, or never after, its feature opens: it is left out.
TEST(ProgressionTables, TaskRowsKeepTheirUnlockAndOneThatDoesNotReadIsLeftOutWithALogLine) {
    TaskTable table;
    engine::LogCapture capture;
    // "factory two" fails because a number must follow the word, while a row without the field
    // counts as having no unlock and stays.
    table.Initialize(R"({"itemList": [{"id": 8, "num": "1", "unlock": "factory 4"}, {"id": 12, "unlock": "manager"},
        {"id": 9, "unlock": "factory two\n"}, {"id": 2}]})");

    std::vector<std::pair<int, std::string>> rows;
    for (const TaskInfo& row : table.Rows())
        rows.emplace_back(row.id, row.unlock);
    // Leaving out id 9 neither stops the reading nor changes the order of the other rows.
    EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{{8, "factory 4"}, {12, "manager"}, {2, ""}}));
    // The row number is the position counted from 0, so id 9 is row 2. JSON turns \n into a real
    // line break, and the message writes it back as a backslash and an n, which keeps the log
    // entry on one line.
    EXPECT_TRUE(
        capture.Contains(R"(row 2 skipped: unlock "factory two\n" is neither empty, "factory N" nor "manager")"));
}

TEST(ProgressionTables, AchievementRowReadsEveryFieldByName) {
    AchievementTable table;
    // The id key is "ID" in capitals here, unlike the "id" of the rank, task, quest and title
    // rows. "c_num" and "group_income" are text, whereas "income" is a number.
    table.Initialize(R"({"itemList": [{"ID": 101, "condition": "拥有{0}金币", "c_type": 8, "c_num": "1b",
        "icon": "icon_a", "name": "小富", "income": 20, "i_type": 1, "tab": 2, "group_name": "g",
        "group_income": "5", "group_itype": 3, "group_id": 7}]})");

    const AchiInfo* row = table.GetAchiInfo(101);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->condition, "拥有{0}金币");
    EXPECT_EQ(row->c_type, 8);
    EXPECT_EQ(row->c_num, "1b");
    EXPECT_EQ(row->icon, "icon_a");
    EXPECT_EQ(row->name, "小富");
    EXPECT_EQ(row->income, 20);
    EXPECT_EQ(row->i_type, 1);
    EXPECT_EQ(row->tab, 2);
    EXPECT_EQ(row->group_name, "g");
    EXPECT_EQ(row->group_income, "5");
    EXPECT_EQ(row->group_itype, 3);
    EXPECT_EQ(row->group_id, 7);
}

TEST(ProgressionTables, AchievementChainsComeInOrderOfFirstRowWithTheirRowsInFileOrder) {
    AchievementTable table;
    // Groups first appear as 30, 10, 20, an order that sorting by group id would change, and the
    // rows of groups 30 and 10 are interleaved.
    table.Initialize(R"({"itemList": [
        {"ID": 1, "group_id": 30}, {"ID": 2, "group_id": 10}, {"ID": 3, "group_id": 30},
        {"ID": 4, "group_id": 20}, {"ID": 5, "group_id": 10}, {"ID": 6, "group_id": 30}]})");

    std::vector<std::pair<int, std::vector<int>>> chains;
    for (const AchiGroup& group : table.Groups()) {
        std::vector<int> ids;
        // A group holds pointers to its rows, so the ids are copied out to be compared by value.
        for (const AchiInfo* row : group.rows)
            ids.push_back(row->ID);
        chains.emplace_back(group.groupId, ids);
    }
    EXPECT_EQ(chains, (std::vector<std::pair<int, std::vector<int>>>{{30, {1, 3, 6}}, {10, {2, 5}}, {20, {4}}}));
    ASSERT_NE(table.GetAchiInfoList_group(10), nullptr);
    EXPECT_EQ(table.GetAchiInfoList_group(10)->size(), 2u);
    // An unknown group gives null, not an empty list, so callers must test before they iterate.
    EXPECT_EQ(table.GetAchiInfoList_group(99), nullptr);

    table.Initialize(R"({"itemList": [{"ID": 9, "group_id": 1}]})");
    ASSERT_EQ(table.Groups().size(), 1u) << "initialising again replaces the chains";
    EXPECT_EQ(table.Groups()[0].rows.front()->ID, 9);
}

TEST(ProgressionTables, MainLineRowReadsEveryFieldByName) {
    MainLineTable table;
    // The "{0}" comes back as written; the table leaves filling it in to its users.
    table.Initialize(
        R"({"itemList": [{"id": 10, "title": "t", "condition": "升级柜台到{0}级", "value": 5, "reward": 30}]})");

    const MainLineInfo* row = table.GetMainLineInfo(10);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->title, "t");
    EXPECT_EQ(row->condition, "升级柜台到{0}级");
    EXPECT_EQ(row->value, 5);
    EXPECT_EQ(row->reward, 30);
}

TEST(ProgressionTables, SignInRowsAreLookedUpByDayAndCountTheDaysOfTheCycle) {
    SignInTable table;
    // A table that was never filled has no days, so the length of the cycle is 0.
    EXPECT_EQ(table.SigninMaxDay(), 0);
    // Only day 2 names a reward_id, which leaves day 1 to show what a missing field becomes.
    table.Initialize(R"({"itemList": [
        {"day": 1, "reward_type": 0, "reward_number": 500},
        {"day": 2, "reward_type": 2, "reward_id": 1203, "reward_number": 1},
        {"day": 3, "reward_type": 1, "reward_number": 50}]})");

    EXPECT_EQ(table.SigninMaxDay(), 3);
    const SignInInfo* manager = table.GetSignInInfo(2);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->reward_type, 2);
    EXPECT_EQ(manager->reward_id, 1203);
    EXPECT_EQ(manager->reward_number, 1);
    // A field left out of the JSON reads as 0.
    EXPECT_EQ(table.GetSignInInfo(1)->reward_id, 0);

    engine::LogCapture capture;
    // Day 8 lies past the three days and is not wrapped round to day 2, so the caller must bring a
    // day into the cycle before asking.
    EXPECT_EQ(table.GetSignInInfo(8), nullptr);
    EXPECT_TRUE(capture.Contains("Can't get SignIn meta info with ID: 8"));
}

TEST(ProgressionTables, TitleRowReadsEveryFieldAndAnUnknownIdGivesAnEmptyRow) {
    TitleTable table;
    // "exp" and "coin" are strings, so suffixes such as "1M" and "5K" pass through unchanged.
    table.Initialize(R"({"itemList": [{"id": 1, "name": "小老板", "exp": "0", "coin": "100"},
                                      {"id": 2, "name": "大老板", "exp": "1M", "coin": "5K"}]})");

    const TitleInfo& row = table.GetTitleInfo(2);
    EXPECT_EQ(row.name, "大老板");
    EXPECT_EQ(row.exp, "1M");
    EXPECT_EQ(row.coin, "5K");

    engine::LogCapture capture;
    const TitleInfo& missing = table.GetTitleInfo(3);
    EXPECT_TRUE(capture.Contains("Can't get title meta info with ID: 3"));
    EXPECT_EQ(missing.id, 0);
    EXPECT_TRUE(missing.name.empty());
    EXPECT_TRUE(missing.exp.empty());
}

} // namespace
