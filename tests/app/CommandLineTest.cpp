/*
 * Checks what CommandLine::Parse makes of accepted arguments: filled options for a normal start,
 * or a text and an exit code when help is asked for.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

CommandLine Parse(std::initializer_list<const char*> arguments) {
    // Fills argv[0], the program's name, so the test's arguments start at index 1.
    std::vector<const char*> argv{"kelmar2"};
    argv.insert(argv.end(), arguments);
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

} // namespace

// The refusals are checked where a player meets them: tests/scenarios/RefusingToStartTest.cpp.
TEST(CommandLine, ValuesAtTheirBoundsAreTakenAsWritten) {
    // The seed is the largest uint64_t, the clock a leap day in its last second, and the save path
    // holds a space.
    const CommandLine line = Parse({"--headless", "--seconds", "1000000000", "--time-scale", "0.001", "--seed",
                                    "18446744073709551615", "--clock", "2024/02/29 23:59:59", "--save", "a b.sqlite",
                                    "--resources", "data", "--settings", "mine.json"});
    // An assertion, because the next line dereferences the options.
    ASSERT_TRUE(line.options) << line.text;
    const engine::LaunchOptions& options = *line.options;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.seconds, 1e9);
    EXPECT_EQ(options.timeScale, 0.001);
    EXPECT_EQ(options.seed, UINT64_MAX);
    ASSERT_TRUE(options.clock);
    EXPECT_EQ(options.clock->Format(), "2024/02/29 23:59:59");
    EXPECT_EQ(options.savePath, "a b.sqlite");
    EXPECT_EQ(options.resourcesDir, "data");
    EXPECT_EQ(options.settingsFile, "mine.json");
}

TEST(CommandLine, HelpIsTextWithExitZero) {
    const CommandLine help = Parse({"--help"});
    // Help leaves the options empty despite exit code 0, so the options, not the code, tell a
    // start from help.
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.text.find("--time-scale"), std::string::npos);
}
