#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>

#include <fstream>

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
    EXPECT_EQ(run.output, "differs from a fresh run: title\ndiffers from a fresh run: unitSellCoin\n");
}

TEST(GeneratedTables, WrittenTablesPassTheirOwnCheck) {
    const tooltest::TableCopy copy("write");
    std::filesystem::remove_all(copy.Root() / "json");
    ASSERT_EQ(RunTool("--out " + Quoted(copy.Root())).exitCode, 0);
    EXPECT_EQ(RunTool("--check " + Quoted(copy.Root())).exitCode, 0);
}

TEST(GeneratedTables, ReportFindsTheTenthFactoryWithinTheTargetAndEveryStepLonger) {
    const auto run = RunTool("--report");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("(target 12-18 h): ok"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Each step longer than the one before: ok"), std::string::npos) << run.output;
}
