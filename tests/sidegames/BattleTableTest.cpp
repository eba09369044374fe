/*
 * Loads a one-row table from JSON text and reads it back field by field, then asks for an absent
 * id, which must give null and a log line naming that id.
 */
#include "sidegames/BattleTable.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

namespace {

TEST(BattleTable, ReadsEveryFieldByNameAndLogsAnUnknownId) {
    BattleTable table;
    table.Initialize(R"({"itemList": [{"id": 3, "name": "奶茶店", "desc": "投资一家奶茶店", "option": "珍珠;椰果",
        "icon": "icon_a;icon_b", "process": "{0}大卖{2}{1}%<1.5,3>;{0}滞销{2}{1}%<-2,-0.5>"}]})");

    const BattleInfo* row = table.GetBattleInfo(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "奶茶店");
    EXPECT_EQ(row->desc, "投资一家奶茶店");
    EXPECT_EQ(row->option, "珍珠;椰果");
    EXPECT_EQ(row->icon, "icon_a;icon_b");
    EXPECT_EQ(row->process, "{0}大卖{2}{1}%<1.5,3>;{0}滞销{2}{1}%<-2,-0.5>");

    // Must exist before the failing lookup, as that call writes the line searched for.
    engine::LogCapture capture;
    EXPECT_EQ(table.GetBattleInfo(4), nullptr);
    EXPECT_TRUE(capture.Contains("Can't get battle meta info with ID: 4"));
}

} // namespace
