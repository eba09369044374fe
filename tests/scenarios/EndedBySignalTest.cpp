// A signal that ends the game (Ctrl-C, a shutdown, the terminal closing) is a quit: the leave times are stamped, so
// the next start pays only the time really spent away.
#include "engine/store/SqlitePrefsStore.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

using testing_support::GameProgram;
using testing_support::Quoted;
using testing_support::TempFolder;

// A file that cannot be opened yet reads as an empty string, so the polling below just tries again
// until the log exists.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(EndedBySignal, HangUpInterruptAndTerminateStampTheLeaveTimesAndExitCleanly) {
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        const TempFolder home;
        const auto save = home / "prefs.sqlite";
        const auto log = home / "log.txt";
        {
            // The inner block ends this store's life before the game opens the same file.
            engine::SqlitePrefsStore store(save);
            store.SetInt("KELMAR2_guideStep", 11);
            store.SetString("KELMAR2_leaveTime", "2026/12/01 08:00:00");
        }
        // The leading exec replaces the shell, and env then becomes the game, so the pid from fork
        // is the game's own: kill reaches it and waitpid reports its status.
        const std::string command = "exec env HOME=" + Quoted(home.Path()) + " XDG_DATA_HOME=" + Quoted(home / "data") +
                                    " " + Quoted(GameProgram::Executable()) +
                                    " --headless --seed 3 --clock \"2026/12/20 10:00:00\" --save " + Quoted(save) +
                                    " >" + Quoted(log) + " 2>&1";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails; _exit skips the exit handlers and stream buffers copied
            // from the test process.
            _exit(127);
        }
        // Once the main scene is in, leaving it stamps the times.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Running out of time does not fail here: the signal is sent anyway and the checks below
        // decide.
        while (ReadAll(log).find("scene MainScene") == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        kill(child, signal);
        int status = 0;
        waitpid(child, &status, 0);

        // False when the signal's default action killed the process.
        ASSERT_TRUE(WIFEXITED(status)) << ReadAll(log);
        EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(log);
        const engine::SqlitePrefsStore store(save);
        // Only the date is compared: the seeded 2026/12/01 must have been replaced by the day
        // given to --clock, whatever the time of day.
        EXPECT_EQ(store.GetString("KELMAR2_leaveTime").substr(0, 10), "2026/12/20");
        EXPECT_EQ(store.GetString("KELMAR2_leaveSceneTime_0").substr(0, 10), "2026/12/20");
    }
}
