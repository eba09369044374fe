/*
 * Launching is checked from two sides: by running the built program with command lines and reading
 * its exit code, and by calling Launch in this process with a set-up callback. The callback puts a
 * recording behaviour into the world, whose log shows how many frames ran and how the run ended. A
 * finished run exits with 0, while a bad command line or a game that refuses to start exits with
 * 2.
 */
#include "engine/backend/Launch.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/ProgramExit.h"
#include "engine/scene/World.h"
#include "tests/support/GameProgram.h"
#include "tests/support/RecordingBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Both display variables are removed, so a command line without --headless cannot open a window on
// the machine that runs the tests.
int RunGame(const std::string& arguments) {
    return testing_support::GameProgram().Run(arguments, "env -u DISPLAY -u WAYLAND_DISPLAY").exitCode;
}

} // namespace

TEST(Launch, ProgramExitCodesFollowTheCommandLine) {
    struct Case {
        const char* arguments;
        int exitCode;
    };
    const Case cases[] = {
        {"--headless --seconds 5", 0},
        {"--headless --seconds 2 --time-scale 3 --clock \"2024/03/15 23:59:59\" --seed 7", 0},
        {"--headless --seconds 1 --clock \"2024/13/15 23:59:59\"", 2},
        {"--headless --screenshot shot.png --frames 3", 2},
        {"", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(RunGame(c.arguments), c.exitCode);
    }
    // Here any failure code will do; the exact number is not part of the check.
    EXPECT_NE(RunGame("--time-scale 2"), 0);
    EXPECT_NE(RunGame("--headless --seconds -1"), 0);
}

TEST(Launch, HeadlessRunSetsUpTheGameRunsItsTimeAndQuits) {
    CallLog log;
    engine::LaunchOptions options;
    options.headless = true;
    options.seconds = 1.0;
    options.clock = engine::LocalDateTime::Parse("2024/03/15 09:30:00");
    options.resourcesDir = KELMAR2_SOURCE_DIR "/resources";
    std::string clockAtQuit;
    struct Watch : RecordingBehaviour {
        using RecordingBehaviour::RecordingBehaviour;
        // Set right after the component is added and used without a check at quit, so it must
        // point to a string that outlives the run.
        std::string* clockAtQuit = nullptr;
        // The clock is read here because the world still exists at quit; by the time Launch
        // returns, its objects have been destroyed.
        void OnApplicationQuit() override {
            RecordingBehaviour::OnApplicationQuit();
            *clockAtQuit = GetWorld().Clock().Now().Format();
        }
    };
    const int code = engine::Launch(options, [&](engine::World& world, const engine::LaunchOptions&, engine::Input&) {
        world.CreateGameObject("game").AddComponent<Watch>("game", log).clockAtQuit = &clockAtQuit;
    });
    EXPECT_EQ(code, 0);
    // One second in frames of 1/60 s. The game's clock moves by the same second, from 09:30:00 to
    // 09:30:01.
    EXPECT_EQ(std::count(log.begin(), log.end(), "game.Update"), 60);
    EXPECT_EQ(clockAtQuit, "2024/03/15 09:30:01");
    EXPECT_EQ(log.back(), "game.OnDestroy");
}

TEST(Launch, AGameThatRefusesToStartRunsNoFrameAndExitsTwo) {
    CallLog log;
    engine::LaunchOptions options;
    options.headless = true;
    options.seconds = 1.0;
    options.resourcesDir = KELMAR2_SOURCE_DIR "/resources";
    engine::LogCapture capture;
    const int code = engine::Launch(options, [&](engine::World& world, const engine::LaunchOptions&, engine::Input&) {
        world.CreateGameObject("game").AddComponent<RecordingBehaviour>("game", log);
        // Refusing inside the set-up callback, after an object was made, shows that the object
        // alone does not bring about a frame.
        engine::ProgramExit::Refuse("The save x cannot be used: it is read-only");
    });
    EXPECT_EQ(code, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "game.Update"), 0);
    EXPECT_EQ(capture.Problems(), (std::vector<std::string>{"The save x cannot be used: it is read-only"}));
    EXPECT_FALSE(capture.Contains("headless run ended"));
    // The refusal is kept for the whole process and would otherwise reach the tests that follow.
    engine::ProgramExit::Clear();
}
