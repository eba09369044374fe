/*
 * Runs the table generator in its --check, --out and --report modes, then reads the shipped staff
 * tables through the game's own table classes to test a rule on their numbers. The process tests
 * look at exit codes and printed text, while the last test works in memory on the parsed tables.
 */
#include "economy/FactoryTable.h"
#include "economy/StaffLevelTable.h"
#include "tests/tools/ToolProcess.h"
#include "tools/common/DocumentFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <initializer_list>
#include <utility>

using tooltest::Quoted;
using tooltest::RunTool;

TEST(GeneratedTables, ShippedEconomyTablesEqualAFreshRun) {
    const auto run = RunTool("--check " + Quoted(tooltest::ShippedResources()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST(GeneratedTables, CheckNamesEveryTableThatDiffersOrIsMissing) {
    const tooltest::TableCopy copy("check");
    std::ofstream(copy.Root() / "json" / "unitSellCoin.json", std::ios::app) << " ";
    std::filesystem::remove(copy.Root() / "json" / "title.json");
    const auto run = RunTool("--check " + Quoted(copy.Root()));
    EXPECT_EQ(run.exitCode, 1);
    // The whole output is compared, so no other table may be named. The lines come in name order,
    // not in the order of the damage, and carry the bare table name.
    EXPECT_EQ(run.output, "differs from a fresh run: title\ndiffers from a fresh run: unitSellCoin\n");
}

TEST(GeneratedTables, WrittenTablesPassTheirOwnCheck) {
    const tooltest::TableCopy copy("write");
    // With the folder gone, the check that follows can only pass on tables the --out run has
    // written.
    std::filesystem::remove_all(copy.Root() / "json");
    ASSERT_EQ(RunTool("--out " + Quoted(copy.Root())).exitCode, 0);
    EXPECT_EQ(RunTool("--check " + Quoted(copy.Root())).exitCode, 0);
}

TEST(GeneratedTables, ReportFindsTheTenthFactoryWithinTheTargetAndEveryStepLonger) {
    const auto run = RunTool("--report");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The report judges its own figures; the test looks only for the two "ok" verdicts.
    EXPECT_NE(run.output.find("(target 12-18 h): ok"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Each step longer than the one before: ok"), std::string::npos) << run.output;
}

// What each staff level adds to a factory's price (its bonus, and each staff member past the first) never falls
// from a level to the next: a staff member who joins takes back the pace his line had gained, never more.
TEST(GeneratedTables, EveryStaffLevelUpKeepsOrRaisesItsLinesPartOfThePrice) {
    GuestTable guests;
    WaiterTable waiters;
    ChefTable chefs;
    for (auto [table, name] : std::initializer_list<std::pair<StaffLevelTable*, const char*>>{
             {&guests, "guest"}, {&waiters, "waiter"}, {&chefs, "chef"}}) {
        const auto text = tooldocs::FileText(tooltest::ShippedResources() / "json" / (std::string(name) + ".json"));
        ASSERT_TRUE(text) << name;
        table->Initialize(*text);
    }
    // Counts a line's gain in units of one staff member's pace. One waiter with a bonus of 0.9
    // gives 0.9 + 1 - 1 = 0.9; a second one joining with the bonus back at 0 gives 0 + 2 - 1 = 1,
    // still a rise. Guests have no headcount, so their bonus stands alone.
    const auto staffPart = [&](int fid, int level) {
        return std::array<double, 3>{
            guests.GetGuestTimeSpanAddition(fid, level),
            waiters.GetWaiterSpeedAddition(fid, level) + waiters.GetActivateWaiterNum(fid, level) - 1,
            chefs.GetMakeSpeedAddition(fid, level) + chefs.GetActivateChefNum(fid, level) - 1,
        };
    };
    // Without this check, tables whose values never change would pass the comparison below.
    for (int line = 0; line < 3; ++line)
        EXPECT_GT(staffPart(1, 20)[line], staffPart(1, 1)[line]) << "line " << line << " gains nothing";
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid)
        for (int level = 1; level < 20; ++level) {
            const auto now = staffPart(fid, level), next = staffPart(fid, level + 1);
            // The 1e-6 allows for rounding in the sums, not for a real drop.
            for (int line = 0; line < 3; ++line)
                EXPECT_GE(next[line], now[line] - 1e-6) << "factory " << fid << " line " << line << " level " << level;
        }
}
