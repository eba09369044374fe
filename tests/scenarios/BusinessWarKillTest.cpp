#include "engine/platform/Random.h"
#include "engine/store/SqlitePrefsStore.h"
#include "tests/support/GameProgram.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using testing_support::GameProgram;
using testing_support::Quoted;
using testing_support::TempFolder;

struct Contest {
    int index;
    int countdown;
    int reports;
    float income;
};

Contest Read(const std::filesystem::path& save) {
    const engine::SqlitePrefsStore store(save);
    const std::string progress = store.GetString("km2_Battle_progress");
    return {store.GetInt("km2_curBattleIndex", -1), store.GetInt("km2_Battle_countDown", -1),
            progress.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(progress, '|')),
            store.GetFloat("km2_Battle_income")};
}

// The real program over the save, headless for `seconds` of game time.
std::string Command(const TempFolder& home, const std::filesystem::path& save, int seconds) {
    return "exec env HOME=" + Quoted(home.Path()) + " XDG_DATA_HOME=" + Quoted(home / "data") + " " +
           Quoted(GameProgram::Executable()) + " --headless --seed 3 --seconds " + std::to_string(seconds) +
           " --save " + Quoted(save);
}

// The program with no end of its own, until it is killed `after` from now.
void RunUntilKilled(const TempFolder& home, const std::filesystem::path& save, std::chrono::milliseconds after) {
    const std::string command = Command(home, save, 100000) + " >/dev/null 2>&1";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended by itself: " << status;
}

TEST(BusinessWarKill, KillsAtRandomInstantsNeitherLoseTheRunningContestNorDoubleAnyOfItsReports) {
    const TempFolder home;
    const std::filesystem::path save = home / "prefs.sqlite";
    {
        // A save past the tutorial, 35 minutes into contest 1 with its three reports made.
        engine::SqlitePrefsStore store(save);
        store.SetInt("KELMAR2_guideStep", 11);
        store.SetInt("km2_curBattleIndex", 1);
        store.SetInt("km2_Battle_countDown", 1500);
        store.SetString("km2_Battle_progress", "a|b|c");
        store.SetFloat("km2_Battle_income", 1.5f);
        store.Save();
    }
    engine::Random instants(20261218);
    Contest before = Read(save);
    int advanced = 0;
    // A headless run plays the contest's 25 minutes in a few seconds, so each kill comes within 270 ms after
    // `lead`, which follows the start-up: it grows after a kill that found the contest unmoved and shrinks after
    // one that found it moved. The kills go on, up to a cap, until six landed mid-contest.
    int lead = 30;
    for (int kill = 0; kill < 20 || (advanced <= 5 && kill < 80); ++kill) {
        RunUntilKilled(home, save, std::chrono::milliseconds(lead + instants.Range(0, 270)));
        const Contest now = Read(save);
        ASSERT_EQ(now.index, 1) << "kill " << kill;
        ASSERT_LE(now.countdown, before.countdown) << "kill " << kill;
        ASSERT_GE(now.countdown, 0) << "kill " << kill;
        // Every second of the contest kept on disk has its report with it: one at entry, one per 720 s.
        ASSERT_EQ(now.reports, 1 + (3600 - now.countdown) / 720) << "kill " << kill << " at " << now.countdown;
        if (now.reports == before.reports) {
            EXPECT_FLOAT_EQ(now.income, before.income) << "kill " << kill;
        }
        const bool moved = now.countdown < before.countdown;
        advanced += moved;
        lead = moved ? std::max(30, lead - 20) : std::min(3000, lead + 40);
        before = now;
    }
    // The kills landed while the contest ran, not only during start-ups.
    EXPECT_GT(advanced, 5);

    // Played out in one go afterwards, it ends with all six reports.
    const testing_support::ProgramRun rest = testing_support::RunProgram(Command(home, save, before.countdown + 60));
    EXPECT_EQ(rest.exitCode, 0) << rest.output;
    const Contest end = Read(save);
    EXPECT_EQ(end.index, 1);
    EXPECT_EQ(end.countdown, 0);
    EXPECT_EQ(end.reports, 6);
}

} // namespace
