/*
 * Checks how reputation rows are found by value and by stage, on small made-up tables and then on
 * the shipped one. The table is a single shared instance, so each test fills it before reading,
 * either straight from text or through the table loader. The two lookups treat a miss differently:
 * a value outside the rows falls back to the last row, while an unknown stage gives null.
 */
#include "floor/ReputationTable.h"

#include "engine/platform/Log.h"
#include "tests/support/FakeTableFiles.h"

#include <gtest/gtest.h>

namespace {

// Stage 3 overlaps stage 2 on 90..99; nothing holds 200..299.
constexpr const char* kRows = R"({"itemList": [
    {"stage": 1, "minValue": 0, "maxValue": 49, "profitPercent": -30, "maxShowRandomDanMuNum": 1},
    {"stage": 2, "minValue": 50, "maxValue": 99, "profitPercent": -15, "maxShowRandomDanMuNum": 2},
    {"stage": 3, "minValue": 90, "maxValue": 199, "profitPercent": 0, "maxShowRandomDanMuNum": 3},
    {"stage": 4, "minValue": 300, "maxValue": 599, "profitPercent": 5, "maxShowRandomDanMuNum": 4},
    {"stage": 5, "minValue": 600, "maxValue": 999, "profitPercent": 10, "maxShowRandomDanMuNum": 5}]})";

TEST(ReputationTable, ValueFindsTheFirstRowHoldingItElseTheLastRow) {
    ReputationTable& table = ReputationTable::Instance();
    table.Initialize(kRows);
    const struct {
        int happy;
        int stage;
    } cases[] = {
        {0, 1},   {49, 1},   {50, 2}, // a row's maximum belongs to it, the next value to the next row
        {95, 2},                      // overlapping rows: the earlier wins
        {199, 3}, {250, 5},           // a gap gives the last row
        {999, 5}, {5000, 5}, {-1, 5}, // outside every row: the last row
    };
    // The fallback is the last row even below the scale: -1 gives stage 5, not the nearest row,
    // stage 1.
    for (const auto& c : cases) {
        const ReputationInfo* row = table.GetReputationInfo_happy(c.happy);
        ASSERT_NE(row, nullptr) << c.happy;
        EXPECT_EQ(row->stage, c.stage) << c.happy;
    }
}

TEST(ReputationTable, RowsKeepEveryField) {
    ReputationTable& table = ReputationTable::Instance();
    table.Initialize(kRows);
    const ReputationInfo* row = table.GetReputationInfo(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->minValue, 50);
    EXPECT_EQ(row->maxValue, 99);
    EXPECT_EQ(row->profitPercent, -15);
    EXPECT_EQ(row->maxShowRandomDanMuNum, 2);
}

TEST(ReputationTable, MissingStageIsLoggedAndYieldsNoRow) {
    ReputationTable& table = ReputationTable::Instance();
    table.Initialize(kRows);
    // The capture has to exist before the lookup, which writes the message while it runs.
    engine::LogCapture log;
    EXPECT_EQ(table.GetReputationInfo(6), nullptr);
    EXPECT_TRUE(log.Contains("Can't get reputation meta info with stage: 6"));
}

TEST(ReputationTable, TableWithoutRowsYieldsNoRowForAValue) {
    FakeTableFiles files;
    files.files["json/reputation"] = R"({"itemList": []})";
    ReputationTable& table = ReputationTable::Instance();
    table.Load();
    engine::LogCapture log;
    // With no rows there is no last row to fall back on, so this is the case where a lookup by
    // value gives null.
    EXPECT_EQ(table.GetReputationInfo_happy(100), nullptr);
    EXPECT_TRUE(log.Contains("Can't get reputation meta info with value: 100"));
}

TEST(ReputationTable, ShippedRowsCoverTheWholeScaleInAscendingStages) {
    FakeTableFiles files; // served from disk below
    TableManager::Instance().SetLoader(TableManager::DiskLoader(KELMAR2_SOURCE_DIR "/resources"));
    ReputationTable& table = ReputationTable::Instance();
    table.Load();
    const auto& rows = table.Rows();
    // Stops the test here on an empty table, since front() and back() below are undefined on an
    // empty vector.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().minValue, 0);
    EXPECT_EQ(rows.back().maxValue, 9999);
    // Starts at 1 because each row is compared with the one before it: after a maximum of 49 the
    // next minimum must be 50. Together with the two ends this leaves no gap or overlap from 0 to
    // 9999.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].stage, rows[i - 1].stage + 1);
        EXPECT_EQ(rows[i].minValue, rows[i - 1].maxValue + 1);
    }
}

} // namespace
