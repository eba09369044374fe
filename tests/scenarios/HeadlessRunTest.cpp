#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& arguments) {
    const std::string command =
        "'" + (std::filesystem::path(KELMAR2_BINARY_DIR) / "kelmar2").string() + "' " + arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, read);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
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
