// `cmake --install` lays out a copy of the game that runs wherever it is started from.
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using testing_support::GameProgram;
using testing_support::ProgramRun;
using testing_support::ProgressLines;
using testing_support::Quoted;

TEST(InstalledProgram, AnInstalledCopyPlaysAsTheBuildTreeDoesFromAnotherFolder) {
    const testing_support::TempFolder folder;
    const auto prefix = folder / "prefix";
    const ProgramRun install = testing_support::RunProgram(Quoted(KELMAR2_CMAKE_COMMAND) + " --install " +
                                                           Quoted(KELMAR2_BINARY_DIR) + " --prefix " + Quoted(prefix));
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const auto installed = prefix / "bin" / "kelmar2";
    ASSERT_TRUE(std::filesystem::exists(installed));
    EXPECT_TRUE(std::filesystem::exists(prefix / "share" / "kelmar2" / "resources" / "Scenes" / "LoadingScene.json"));

    const std::string arguments = "--headless --seconds 30 --seed 7 --clock \"2024/03/15 09:30:00\"";
    std::filesystem::create_directories(folder / "elsewhere");
    const ProgramRun copy = GameProgram().Run(arguments, "", folder / "elsewhere", installed);
    const ProgramRun built = GameProgram().Run(arguments);
    EXPECT_EQ(copy.exitCode, 0) << copy.output;
    ASSERT_FALSE(ProgressLines(copy).empty()) << copy.output;
    EXPECT_EQ(ProgressLines(copy).back(), "headless: 30 s, scene MainScene, coins 2803");
    EXPECT_EQ(ProgressLines(copy), ProgressLines(built));
}
