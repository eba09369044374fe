#include "economy/FactoryTable.h"
#include "economy/StaffLevelTable.h"
#include "tests/tools/ToolProcess.h"
#include "tools/balance/GreedyBuyer.h"
#include "tools/common/DocumentFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

namespace {

const balance::Boosts kAllBoosts{.doubleTime = true, .sponsorOffers = 5, .starsPerMinute = 60.0 / 10.0 * 4.0 / 9.0};

} // namespace

// Both players note what they hold when each factory opens (the new one at its opening levels, the others
// bought out) and at every whole hour of play in between, in order.
TEST(BalanceRun, PlayersNoteWhatTheyHoldAtEachOpeningAndEveryHour) {
    for (const balance::Buyer buyer : {balance::Buyer::Greedy, balance::Buyer::CheapestFirst}) {
        SCOPED_TRACE(buyer == balance::Buyer::Greedy ? "greedy" : "cheapest first");
        const auto run = balance::Play(tooltest::ShippedResources().string(), kAllBoosts, buyer);
        ASSERT_EQ(run.openings.size(), static_cast<std::size_t>(FactoryTable::FactoryCount - 1));
        int opened = 0, hours = 0;
        double previous = -1;
        for (const balance::Holding& holding : run.holdings) {
            SCOPED_TRACE(holding.when);
            EXPECT_GE(holding.seconds, previous);
            previous = holding.seconds;
            ASSERT_FALSE(holding.factories.empty());
            const balance::HeldLevels& newest = holding.factories.back();
            if (holding.when.starts_with("opening")) {
                EXPECT_EQ(holding.when, "opening " + std::to_string(++opened));
                EXPECT_EQ(newest.factoryId, opened);
                EXPECT_EQ(newest.units, (std::array<int, 3>{0, 0, 0}));
                for (std::size_t f = 0; f + 1 < holding.factories.size(); ++f)
                    EXPECT_EQ(holding.factories[f].units, (std::array<int, 3>{24, 24, 24}));
            } else {
                EXPECT_EQ(holding.when, "hour " + std::to_string(++hours));
                EXPECT_DOUBLE_EQ(holding.seconds, hours * 3600.0);
            }
        }
        EXPECT_EQ(opened, FactoryTable::FactoryCount);
        EXPECT_EQ(hours, static_cast<int>(run.openings.back().seconds / 3600));
    }
}

// A level that adds no bonus by itself (the one before a count step shows the bonus of the level below) is
// still bought for the staff member after it: the greedy player works its newest factory with more waiters
// than it opened with, not only once everything else is bought.
TEST(BalanceRun, TheGreedyPlayerHiresWaitersWhileItsFactoryIsStillBeingBought) {
    const auto run = balance::Play(tooltest::ShippedResources().string(), kAllBoosts);
    WaiterTable waiters;
    const auto text = tooldocs::FileText(tooltest::ShippedResources() / "json" / "waiter.json");
    ASSERT_TRUE(text);
    waiters.Initialize(*text);
    bool hired = false;
    for (const balance::Holding& holding : run.holdings) {
        const balance::HeldLevels& newest = holding.factories.back();
        const bool unfinished = std::ranges::any_of(newest.units, [](int level) { return level < 24; });
        hired = hired || (unfinished && waiters.GetActivateWaiterNum(newest.factoryId, newest.waiter) >
                                            waiters.GetActivateWaiterNum(newest.factoryId, 1));
    }
    EXPECT_TRUE(hired);
}
