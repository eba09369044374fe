#include "tests/support/ProgramRun.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using GameRun = testing_support::ProgramRun;

GameRun RunGame(const std::string& arguments) {
    return testing_support::RunProgram(testing_support::Quoted(std::filesystem::path(KELMAR2_BINARY_DIR) / "kelmar2") +
                                       " " + arguments);
}

} // namespace

TEST(HeadlessRun, AFreshSaveReachesTheMainSceneAndReportsTheCoins) {
    testing_support::TempFolder folder;
    testing_support::ScopedEnv noUserSettings("KELMAR2_SETTINGS", nullptr);
    const GameRun run = RunGame("--headless --seconds 60 --seed 7 --save '" + (folder / "prefs.sqlite").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("headless: 60 s, scene MainScene, coins 3000"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "prefs.sqlite"));
    EXPECT_TRUE(std::filesystem::exists(folder / "analytics.jsonl"));
}
