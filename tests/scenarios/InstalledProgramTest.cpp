// `cmake --install` lays out a player-sized copy of the game that runs wherever it is started from.
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using testing_support::GameProgram;
using testing_support::ProgramRun;
using testing_support::ProgressLines;
using testing_support::Quoted;

namespace {

// Program and data together; the program with its debug information alone was thirteen times this.
constexpr std::uintmax_t kInstalledBytesBound = 25'000'000;

// Adds up the regular files at every depth; folders themselves add nothing. A program of 1,000
// bytes beside a subfolder with two files of 500 gives 2,000.
std::uintmax_t BytesUnder(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    return bytes;
}

} // namespace

TEST(InstalledProgram, AnInstalledCopyIsPlayerSizedAndPlaysAsTheBuildTreeDoesFromAnotherFolder) {
    const testing_support::TempFolder folder;
    const auto prefix = folder / "prefix";
    // Installs from the existing build tree into a prefix inside the temporary folder. The paths
    // are quoted so that a space in one does not split the argument.
    const ProgramRun install = testing_support::RunProgram(Quoted(KELMAR2_CMAKE_COMMAND) + " --install " +
                                                           Quoted(KELMAR2_BINARY_DIR) + " --prefix " + Quoted(prefix));
    ASSERT_EQ(install.exitCode, 0) << install.output;
    const auto installed = prefix / "bin" / "kelmar2";
    // Fatal because the size message below calls file_size on this path, which throws when the
    // file is missing, and the copy is run from it.
    ASSERT_TRUE(std::filesystem::exists(installed));
    EXPECT_TRUE(std::filesystem::exists(prefix / "share" / "kelmar2" / "resources" / "Scenes" / "LoadingScene.json"));
    EXPECT_LT(BytesUnder(prefix), kInstalledBytesBound)
        << "program " << std::filesystem::file_size(installed) << " bytes, all " << BytesUnder(prefix) << " bytes";

    const std::string arguments = "--headless --seconds 30 --seed 7 --clock \"2024/03/15 09:30:00\"";
    // The folder has to exist before a program can be started in it.
    std::filesystem::create_directories(folder / "elsewhere");
    // The fourth argument names the executable to run, here the installed one; the next line
    // leaves it out and so runs the default program.
    const ProgramRun copy = GameProgram().Run(arguments, "", folder / "elsewhere", installed);
    const ProgramRun built = GameProgram().Run(arguments);
    EXPECT_EQ(copy.exitCode, 0) << copy.output;
    // Protects back() from an empty list, and the final comparison from passing because neither
    // run reported anything.
    ASSERT_FALSE(ProgressLines(copy).empty()) << copy.output;
    EXPECT_EQ(ProgressLines(copy).back(), "headless: 30 s, scene MainScene, coins 3009");
    EXPECT_EQ(ProgressLines(copy), ProgressLines(built));
}
