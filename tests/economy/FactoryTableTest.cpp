/*
 * Feeds JSON text straight to a table and checks both outcomes of a lookup: a present row hands
 * back its text fields, and an absent id gives null plus a log line. Each test builds its own
 * table, so no row carries over.
 */
#include "economy/FactoryTable.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FactoryTable, RowReadsEveryFieldByName) {
    FactoryTable table;
    table.Initialize(R"({"itemList": [{"id": 3, "name": "n", "description": "d", "unlockFunctionList": "f",
        "unlockRewardList": "r", "otherUnlockRewardList": "o", "name_waiter": "w", "name_unit": "u",
        "name_factory": "g"}]})");

    const FactoryInfo* row = table.GetFactoryInfo(3);
    ASSERT_NE(row, nullptr);
    // Each text is a different letter, so two fields filled from each other's key would change the
    // list.
    const std::vector<std::string> texts{
        row->name,        row->description, row->unlockFunctionList, row->unlockRewardList, row->otherUnlockRewardList,
        row->name_waiter, row->name_unit,   row->name_factory};
    EXPECT_EQ(texts, (std::vector<std::string>{"n", "d", "f", "r", "o", "w", "u", "g"}));
}

TEST(FactoryTable, FactoryWithoutARowIsLoggedAtLoadAndAtLookup) {
    engine::LogCapture capture;
    FactoryTable table;
    table.Initialize(R"({"itemList": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}, {"id": 7},
        {"id": 8}, {"id": 10}]})");

    EXPECT_TRUE(capture.Contains("Table file \"json/scene\" has no row for factory 9"));
    EXPECT_EQ(capture.Lines().size(), 1u);
    // 9 is the gap inside the loaded ids, 0 and 11 lie just outside them; all three fail alike.
    for (const int id : {0, 9, 11}) {
        capture.Clear();
        EXPECT_EQ(table.GetFactoryInfo(id), nullptr);
        EXPECT_TRUE(capture.Contains("FactoryTable error with ID: " + std::to_string(id)));
    }
}

} // namespace
