/*
 * Loads unit rows from JSON text and checks how their stage lists are decoded, how units are
 * grouped by factory and what happens to unknown ids and broken rows. Stages and Unit build the
 * text, so a case can spoil one entry and keep the rest of the row valid.
 */
#include "economy/FactoryUnitTable.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// 25 stage entries with `first` at level 0 and `entry` at level 1.
std::string Stages(const std::string& first, const std::string& entry) {
    // Two given entries plus 23 fillers for levels 2 to 24 make the full list; a shorter one would
    // get the row skipped.
    std::string list = first + "," + entry;
    for (int level = 2; level <= 24; ++level)
        list += ",555";
    return list;
}

std::string Unit(int factory, int id, const std::string& stages) {
    return R"({"sceneId": )" + std::to_string(factory) + R"(, "id": )" + std::to_string(id) +
           R"(, "nameId": "a,b,c", "levelToStageIdList": ")" + stages + R"("})";
}

TEST(FactoryUnitTable, StageEntriesGiveStageStepAndSteps) {
    struct Case {
        std::string first, entry;
        RactoryUnitLeveldata level0, level1;
    };
    // An entry is read digit by digit: "355" is stage 3, step 5 of 5. A fourth digit, as in
    // "1130", changes nothing, and "0" and "-1" both mean all zeros.
    const Case cases[] = {
        {"0", "113", {0, 0, 0}, {1, 1, 3}},
        {"-1", "1130", {0, 0, 0}, {1, 1, 3}},
        {"0", "355", {0, 0, 0}, {3, 5, 5}},
        {"0", "-1", {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        FactoryUnitTable table;
        table.Initialize(R"({"itemList": [)" + Unit(1, 1, Stages(c.first, c.entry)) + "]}");
        for (int level = 0; level < 2; ++level) {
            const RactoryUnitLeveldata* data = table.GetLevelData(1, level);
            const RactoryUnitLeveldata& expected = level == 0 ? c.level0 : c.level1;
            ASSERT_NE(data, nullptr);
            EXPECT_EQ(data->stage, expected.stage);
            EXPECT_EQ(data->subStage_cur, expected.subStage_cur);
            EXPECT_EQ(data->subStage_limit, expected.subStage_limit);
        }
        // Levels run from 0 to 24, so 25 is the first one past the list.
        EXPECT_EQ(table.GetLevelData(1, 25), nullptr);
    }
}

TEST(FactoryUnitTable, UnitsAreGroupedByFactoryInFileOrder) {
    FactoryUnitTable table;
    const std::string stages = Stages("0", "114");
    // Unit 21 stands between two units of factory 1 to show that positions are counted per
    // factory: 13 is the fourth row but has index 2.
    table.Initialize(R"({"itemList": [)" + Unit(1, 11, stages) + "," + Unit(2, 21, stages) + "," + Unit(1, 12, stages) +
                     "," + Unit(1, 13, stages) + "]}");

    ASSERT_NE(table.GetUnitsInFactory(1), nullptr);
    ASSERT_EQ(table.GetUnitsInFactory(1)->size(), 3u);
    EXPECT_EQ(table.GetUnitsInFactory(1)->at(2)->id, 13);
    // A factory without units gives null, not an empty list, so callers have to check before using
    // it.
    EXPECT_EQ(table.GetUnitsInFactory(3), nullptr);
    EXPECT_EQ(table.GetInFactoryIndex(11), 0);
    EXPECT_EQ(table.GetInFactoryIndex(13), 2);
    EXPECT_EQ(table.GetInFactoryIndex(21), 0);
    EXPECT_EQ(table.GetFactoryID(21), 2);
    EXPECT_EQ(table.GetUnitInFactoryID(12), 1);
}

TEST(FactoryUnitTable, UnknownUnitGivesNothingAndOnlyTheRowLookupsLog) {
    FactoryUnitTable table;
    table.Initialize(R"({"itemList": []})");
    engine::LogCapture capture;

    // For an unknown unit this lookup answers -1 silently, whereas GetFactoryID below answers 0
    // and logs.
    EXPECT_EQ(table.GetUnitInFactoryID(99), -1);
    EXPECT_EQ(table.GetInFactoryIndex(99), -1);
    EXPECT_EQ(table.GetLevelData(99, 1), nullptr);
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(table.GetFactoryUnitInfo(99), nullptr);
    EXPECT_TRUE(capture.Contains("FactoryUnitTable error with car id: 99"));
    capture.Clear();
    EXPECT_EQ(table.GetFactoryID(99), 0);
    EXPECT_TRUE(capture.Contains("FactoryUnitTable error with car id: 99"));
}

TEST(FactoryUnitTable, BrokenRowIsLoggedAndSkippedAndTheFirstRowOfAnIdStays) {
    struct Case {
        std::string row;
        const char* reason;
    };
    // In turn: a repeated id under another factory, a letter among the digits, an entry of only
    // two digits, and a list of three entries.
    const Case cases[] = {
        {Unit(2, 1, Stages("0", "114")), "unit 1 has a row already"},
        {Unit(1, 2, Stages("0", "1x4")), "a stage entry is neither"},
        {Unit(1, 2, Stages("0", "14")), "a stage entry is neither"},
        {Unit(1, 2, "0,114,124"), "fewer than 25 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        engine::LogCapture capture;
        FactoryUnitTable table;
        // The spoiled row sits between two good ones and is reported as row 1, since rows count
        // from 0.
        table.Initialize(R"({"itemList": [)" + Unit(1, 1, Stages("0", "114")) + "," + c.row + "," +
                         Unit(1, 3, Stages("0", "114")) + "]}");

        EXPECT_TRUE(capture.Contains("Table file \"json/sceneUnit\": row 1 skipped"));
        EXPECT_TRUE(capture.Contains(c.reason));
        EXPECT_EQ(table.GetFactoryID(1), 1);
        // The skipped row takes no place, so unit 3 directly follows unit 1.
        EXPECT_EQ(table.GetInFactoryIndex(3), 1);
        // In the repeated-id case the second row named factory 2; dropping it must not leave that
        // factory behind with a unit.
        EXPECT_EQ(table.GetUnitsInFactory(2), nullptr);
    }
}

} // namespace
