#include "engine/store/SqlitePrefsStore.h"
#include "tests/support/GameProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::GameProgram;
using testing_support::ProgramRun;
using testing_support::ProgressLines;

// The coins of each progress line ("headless: 30 s, scene MainScene, coins 3060"), in display form.
std::vector<std::string> CoinsShown(const ProgramRun& run) {
    std::vector<std::string> coins;
    const std::regex line(R"(coins (\S+))");
    for (const std::string& progress : ProgressLines(run)) {
        std::smatch found;
        if (std::regex_search(progress, found, line)) coins.push_back(found[1]);
    }
    return coins;
}

// A stored big number ("3.06|3" is 3060).
double Stored(const std::string& text) {
    const auto bar = text.find('|');
    if (bar == std::string::npos) return 0;
    return std::stod(text.substr(0, bar)) * std::pow(10.0, std::stoi(text.substr(bar + 1)));
}

} // namespace

TEST(SalesOnTheFloor, AfterTheTutorialGuestsBuyOnTheFirstFloorAndTheCoinsRise) {
    const GameProgram program;
    ASSERT_EQ(program.Run("--headless --seconds 1 --seed 7").exitCode, 0);
    {
        // The lessons are a later part of the game; a finished tutorial lets the floor open.
        engine::SqlitePrefsStore save(program.DataFolder() / "prefs.sqlite");
        save.SetInt("KELMAR2_guideStep", 11);
        save.Save();
    }
    const ProgramRun run = program.Run("--headless --seconds 240 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> coins = CoinsShown(run);
    ASSERT_GE(coins.size(), 2u) << run.output;
    // Only factory 1 is open and it is the current one: every coin comes from a guest's payment.
    EXPECT_EQ(coins.front(), "3000") << run.output;
    EXPECT_NE(coins.back(), "3000") << run.output;
    const engine::SqlitePrefsStore save(program.DataFolder() / "prefs.sqlite");
    EXPECT_GT(Stored(save.GetString("KELMAR2_Coin_0")), 3000);
    EXPECT_GT(Stored(save.GetString("KELMAR2_totalFactoryCoin_1_0")), 0);
}

TEST(SalesOnTheFloor, AFreshSaveFollowingTheTutorialSellsOnTheFirstFloor) {
    const GameProgram program;
    const ProgramRun run = program.Run("--headless --seconds 600 --seed 7");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const engine::SqlitePrefsStore save(program.DataFolder() / "prefs.sqlite");
    EXPECT_GE(save.GetInt("KELMAR2_guideStep"), 5) << run.output;
    EXPECT_GT(Stored(save.GetString("KELMAR2_Coin_0")), 3000) << run.output;
}
