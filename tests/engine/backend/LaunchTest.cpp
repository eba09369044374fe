#include "engine/backend/Launch.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

int RunGame(const std::string& arguments) {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + KELMAR2_BINARY_DIR + "/kelmar2 " +
                                arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    EXPECT_NE(RunGame("--time-scale 2"), 0);
    EXPECT_NE(RunGame("--headless --seconds -1"), 0);
}

TEST(Launch, HeadlessRunSetsUpTheGameRunsItsTimeAndQuits) {
    CallLog log;
    engine::LaunchOptions options;
    options.headless = true;
    options.seconds = 1.0;
    options.clock = "2024/03/15 09:30:00";
    std::string clockAtQuit;
    struct Watch : RecordingBehaviour {
        using RecordingBehaviour::RecordingBehaviour;
        std::string* clockAtQuit = nullptr;
        void OnApplicationQuit() override {
            RecordingBehaviour::OnApplicationQuit();
            *clockAtQuit = GetWorld().Clock().Now().Format();
        }
    };
    const int code = engine::Launch(options, [&](engine::World& world, const engine::LaunchOptions&, engine::Input&) {
        world.CreateGameObject("game").AddComponent<Watch>("game", log).clockAtQuit = &clockAtQuit;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "game.Update"), 60);
    EXPECT_EQ(clockAtQuit, "2024/03/15 09:30:01");
    EXPECT_EQ(log.back(), "game.OnDestroy");
}
