#include "economy/FactoryTable.h"
#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// The figure after `key=` on the soak's closing line, or -1 when it is missing.
double Figure(const std::string& output, const std::string& key) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex("\\b" + key + "=([0-9.]+)"))) return -1;
    return std::stod(match[1]);
}

} // namespace

// A CI-length soak of the whole game (ten game minutes: long enough for a guest stranded from the start to
// overstay): all ten floors awake at mixed levels, every frame checked. Each floor must
// sell, and nothing may break an invariant.
TEST(SoakRun, TenAwakeFloorsSellForMinutesWithoutAViolation) {
    const auto run = tooltest::RunTool("--minutes 10 --warm-up 60 --seed 5", "soak");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Figure(run.output, "violations"), 0) << run.output;
    EXPECT_GT(Figure(run.output, "game_seconds_per_cpu_second"), 0) << run.output;
    // One row per factory: "  <fid>  <sales>  ...".
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        SCOPED_TRACE(fid);
        std::smatch row;
        ASSERT_TRUE(std::regex_search(run.output, row, std::regex("\\n\\s+" + std::to_string(fid) + "\\s+([0-9]+)\\s")))
            << run.output;
        EXPECT_GT(std::stoi(row[1]), 0) << run.output;
    }
}
