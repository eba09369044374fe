/*
 * Runs the game from the command line with --headless and judges it by its exit code, its printed
 * output and the files it leaves in its data folder. A test builds an argument string, hands it to
 * GameProgram::Run and reads the returned ProgramRun, with ProgressLines picking the progress
 * reports out of the output. Where runs are compared with one another, a fixed clock joins the
 * fixed seed, so coin totals can be matched as exact text. Environment variables, settings files
 * and the local server have to be in place before Run is called.
 */
#include "engine/store/SqlitePrefsStore.h"
#include "tests/support/GameProgram.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::GameProgram;
using testing_support::ProgramRun;
using testing_support::ProgressLines;
using testing_support::TempFolder;

// The inner quotes keep the date and the time, which have a space between them, together as one
// argument. Text appended after this constant needs its own leading space, as in " --seed 7".
constexpr const char* kFixedStart = "--clock \"2024/03/15 09:30:00\"";

// The search resumes one character after the last match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& fragment) {
    std::size_t count = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(HeadlessRun, AFreshSaveReachesTheMainSceneAndKeepsItsFilesInItsOwnDataFolder) {
    // The suite's own data folder, as a player's would be: no run may touch it.
    const TempFolder suiteHome;
    // By the XDG convention a program falls back to a folder under HOME when XDG_DATA_HOME is
    // unset. Redirecting both means a stray file lands under suiteHome by either route.
    const testing_support::ScopedEnv data("XDG_DATA_HOME", (suiteHome / "data").c_str());
    const testing_support::ScopedEnv home("HOME", suiteHome.Path().c_str());
    const testing_support::ScopedEnv noUserSettings("KELMAR2_SETTINGS", nullptr);
    const GameProgram program;
    const ProgramRun run = program.Run("--headless --seconds 60 --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("headless: 60 s, scene MainScene, coins 2893"), std::string::npos) << run.output;
    for (const char* file : {"prefs.sqlite", "analytics.jsonl", "notifications.json"})
        EXPECT_TRUE(std::filesystem::exists(program.DataFolder() / file)) << file;
    // The test does not create the "data" folder itself, so even an empty one made there by the
    // run fails this check.
    EXPECT_TRUE(std::filesystem::is_empty(suiteHome.Path()));
}

TEST(HeadlessRun, FromAnyFolderItPlaysExactlyAsFromTheCheckout) {
    const TempFolder elsewhere;
    const std::string arguments = std::string("--headless --seconds 30 --seed 7 ") + kFixedStart;
    // The third argument is the folder the program starts in. It is the one difference between the
    // two runs, so it alone can explain differing progress.
    const ProgramRun fromCheckout = GameProgram().Run(arguments, "", KELMAR2_SOURCE_DIR);
    const ProgramRun fromElsewhere = GameProgram().Run(arguments, "", elsewhere.Path());
    EXPECT_EQ(fromElsewhere.exitCode, 0) << fromElsewhere.output;
    // Two runs that printed nothing would compare equal, so the checkout's run must first be shown
    // to have reported something.
    ASSERT_FALSE(ProgressLines(fromCheckout).empty()) << fromCheckout.output;
    EXPECT_EQ(ProgressLines(fromElsewhere), ProgressLines(fromCheckout)) << fromElsewhere.output;
    // The player follows the tutorial: its first sale pays 50.
    EXPECT_EQ(ProgressLines(fromElsewhere).back(), "headless: 30 s, scene MainScene, coins 3009");
}

TEST(HeadlessRun, UnseededRunsDrawAfreshAndASeedReplays) {
    // Plays one second on a GameProgram of its own and, after the run has ended, reads the id from
    // the save it left. The program object stays in scope until the id is read. The check inside
    // is an EXPECT because a fatal ASSERT returns void, which a lambda returning a string cannot
    // do.
    const auto userId = [](const std::string& seed) {
        const GameProgram program;
        const ProgramRun run = program.Run(std::string("--headless --seconds 1 ") + kFixedStart + seed);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return engine::SqlitePrefsStore(program.DataFolder() / "prefs.sqlite").GetString("KELMAR2_userId");
    };
    // The clock is the same, so only the random part of the ids can differ.
    const std::string first = userId("");
    // The seeded comparison below would also hold between two missing ids, so a stored id is
    // proved first.
    EXPECT_FALSE(first.empty());
    EXPECT_NE(userId(""), first);
    EXPECT_EQ(userId(" --seed 7"), userId(" --seed 7"));
}

TEST(HeadlessRun, WithoutAConfigurationServerItSaysSoOnceAsInformation) {
    const testing_support::ScopedEnv noUserSettings("KELMAR2_SETTINGS", nullptr);
    const ProgramRun run = GameProgram().Run("--headless --seconds 5 --seed 7");
    // The two counts work together: this one finds the message at whatever level it was logged,
    // the next one just the information line. One [info] line plus a warning with the same words
    // would pass the second check but give 2 here.
    EXPECT_EQ(Count(run.output, "no configuration server is set"), 1u) << run.output;
    EXPECT_EQ(Count(run.output, "[info] AnnouncementManager: no configuration server is set"), 1u) << run.output;
}

// Game time stands still while the request is out, so the loading screen lasts as long, in game time, whatever the
// server does and however fast the machine runs the frames.
TEST(HeadlessRun, AHostileConfigurationServerStillLeadsToTheMainSceneAlike) {
    using namespace std::chrono_literals;
    const std::string route = "/api/sysconfig";
    // The lambdas capture nothing, so they convert to plain function pointers, and their auto
    // parameters take their types from serve's signature.
    const struct {
        const char* name;
        void (*serve)(testsupport::LoopbackHttpServer&, const std::string&);
    } servers[] = {
        {"garbage", [](auto& server, const auto& at) { server.Reply(at, 200, "<<<\x01\xff not json", "text/plain"); }},
        {"error status", [](auto& server, const auto& at) { server.Reply(at, 500, R"({"ret": 0})"); }},
        {"slow drip", [](auto& server, const auto& at) { server.SlowDrip(at, 50ms); }},
        {"huge body", [](auto& server, const auto& at) { server.Reply(at, 200, std::string(6 << 20, '{')); }},
        {"silence", [](auto& server, const auto& at) { server.NeverAnswer(at); }},
    };
    // Holds the progress of the first server in the table, against which the later ones are
    // compared.
    std::vector<std::string> firstProgress;
    for (const auto& s : servers) {
        SCOPED_TRACE(s.name);
        testsupport::LoopbackHttpServer server;
        s.serve(server, route);
        const TempFolder folder;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program reads it. The server must already exist, because its
        // address goes into the text.
        std::ofstream(folder / "settings.json")
            << R"({"server": {"configBaseUrl": ")" << server.Url("") << R"(", "timeoutSeconds": 1}})";
        const ProgramRun run = GameProgram().Run("--headless --seconds 30 --seed 7 " + std::string(kFixedStart) +
                                                 " --settings " + testing_support::Quoted(folder / "settings.json"));
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const auto progress = ProgressLines(run);
        // A fatal failure here leaves the whole test, so the servers further down the table are
        // not tried.
        ASSERT_FALSE(progress.empty()) << run.output;
        // Time spent waiting on the server must not show in game time: a silent server has to give
        // the same 3 s first report as one that answers with garbage at once.
        EXPECT_EQ(progress.front(), "headless: 3 s, scene MainScene, coins 3000") << run.output;
        EXPECT_EQ(progress.back(), "headless: 30 s, scene MainScene, coins 3009") << run.output;
        if (firstProgress.empty()) firstProgress = progress;
        EXPECT_EQ(progress, firstProgress);
    }
}

// The anti-addiction service's "must stop" ends the run as a quit does: at once, cleanly, the save closed.
TEST(HeadlessRun, TheAntiAddictionStopEndsTheRunCleanly) {
    const TempFolder folder;
    // Makes the simulated service answer with the stop code, so no real service takes part.
    std::ofstream(folder / "settings.json") << R"({"sim": {"fcmResultCode": 2005}})";
    const GameProgram program;
    const ProgramRun run = program.Run("--headless --seconds 30 --seed 7 " + std::string(kFixedStart) + " --settings " +
                                       testing_support::Quoted(folder / "settings.json"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count(run.output, "code = 2005"), 1u) << run.output;
    // Thirty seconds were asked for, yet no report may appear: the stop has to come before the
    // first progress line.
    EXPECT_TRUE(ProgressLines(run).empty()) << run.output;
    EXPECT_TRUE(std::filesystem::exists(program.DataFolder() / "prefs.sqlite"));
    // In write-ahead mode SQLite removes its -wal file when the last connection closes cleanly, so
    // one left behind shows a connection still open at exit.
    EXPECT_FALSE(std::filesystem::exists(program.DataFolder() / "prefs.sqlite-wal")) << "the save was not closed";
}
