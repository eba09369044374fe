#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

double Hours(const std::string& output, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(pattern))) return -1;
    return std::stod(match[1]);
}

std::string RunBalance() {
    return testing_support::RunProgram(
               tooltest::Quoted(std::filesystem::path(KELMAR2_BINARY_DIR) / "tools" / "balance") + " --resources " +
               tooltest::Quoted(tooltest::ShippedResources()))
        .output;
}

// The game's own classes, bought greedily without boosts, open factory 10 when the generator's model says.
TEST(BalanceRun, GameClassesAgreeWithTheGeneratorsEstimateWithoutBoosts) {
    const std::string balance = RunBalance();
    const auto report = tooltest::RunTool("--report");
    const double measured = Hours(balance, R"(plain_factory10_hours=([0-9.]+))");
    const double estimated = Hours(report.output, R"(without boosts:[\s\S]*?\n\s+10\s+([0-9.]+) h)");

    ASSERT_GT(measured, 0) << balance;
    ASSERT_GT(estimated, 0) << report.output;
    EXPECT_NEAR(measured, estimated, estimated * 0.05);
    EXPECT_GT(Hours(balance, R"(\nfactory10_hours=([0-9.]+))"), 0) << balance;
}

} // namespace
