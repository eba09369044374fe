// The time away and the offline income across runs over one save, on the manual clock: whatever ends a run (a clean
// exit, SIGTERM, SIGKILL) and wherever (in play, with the offline page open, after its claim), the next start counts
// only the time since the game last saw the clock, and what the page offered is paid exactly once. The built game
// runs the rows it can reach headless; the claim is a tap, so its row runs the real assembly.
#include "core/GlobalData.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/time/LocalDateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "tests/support/GameProgram.h"
#include "tests/support/GameSession.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/TempFolder.h"
#include "ui/boosts/PageOfflineProfit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::GameProgram;
using testing_support::Quoted;

// A stored amount, "mantissa|level"; nothing when there is none.
double Coins(const std::string& stored) {
    const auto bar = stored.find('|');
    if (bar == std::string::npos) return 0;
    return std::stod(stored.substr(0, bar)) * std::pow(10.0, std::stoi(stored.substr(bar + 1)));
}

engine::LocalDateTime At(const std::string& text) {
    return engine::LocalDateTime::Parse(text).value_or(engine::LocalDateTime::Min());
}

// What a save says after a run.
struct Saved {
    double coins = 0;
    double owed = 0;
    engine::LocalDateTime seen = engine::LocalDateTime::Min(); // the latest moment the game saw, left or noted
    bool signInClaimed = false;
};

Saved Read(const std::filesystem::path& save) {
    const engine::SqlitePrefsStore store(save);
    Saved saved;
    saved.coins = Coins(store.GetString("KELMAR2_Coin_0"));
    saved.owed = Coins(store.GetString("KELMAR2_offlineOwed"));
    for (const char* key : {"KELMAR2_latestTime", "KELMAR2_leaveTime", "KELMAR2_leaveSceneTime_0"})
        saved.seen = std::max(saved.seen, At(store.GetString(key)));
    saved.signInClaimed = store.GetInt("KELMAR2_isReceiveDailyLoginReward") == 1;
    return saved;
}

struct Game {
    GameProgram program;
    std::filesystem::path save = program.Home() / "prefs.sqlite";

    // A new player's first run at `clock`, the lessons then marked as done.
    explicit Game(const std::string& clock) {
        Run(At(clock));
        engine::SqlitePrefsStore store(save);
        store.SetInt("KELMAR2_guideStep", 11);
    }

    struct Start {
        int away = -1; // the seconds away it logged, or -1
        std::string output;
    };

    // A run from `clock`, ended by the signal `end` after about 3 s, or by a clean exit after 5 s of play when it is
    // empty.
    Start Run(const engine::LocalDateTime& clock, const std::string& end = "") const {
        const std::string prefix = end.empty() ? "" : "timeout -s " + end + " 3";
        const auto run = program.Run(std::string("--headless --seed 3 --seconds ") + (end.empty() ? "5" : "100000") +
                                         " --save " + Quoted(save) + " --clock \"" + clock.Format() + "\"",
                                     prefix);
        std::smatch away;
        static const std::regex line("HandleOfflineTime_main_second:(\\d+)");
        return {std::regex_search(run.output, away, line) ? std::stoi(away[1]) : -1, run.output};
    }
};

} // namespace

TEST(TimeAwayLedger, TheNextStartCountsOnlyTheTimeSinceTheGameLastSawTheClockAndPaysWhatWasOfferedOnce) {
    struct Row {
        const char* end; // what ends the run: "" a clean exit, or the signal
        bool pageOpen;   // the run starts 2 h after the last, so the offline page is open when it ends
    };
    for (const Row row : {Row{"", false}, Row{"TERM", false}, Row{"KILL", false}, Row{"", true}, Row{"TERM", true},
                          Row{"KILL", true}}) {
        SCOPED_TRACE(std::string(*row.end ? row.end : "clean exit") + (row.pageOpen ? ", page open" : ", in play"));
        const Game game("2026/01/01 09:59:00");
        game.Run(At("2026/01/01 10:00:00"));
        const Saved first = Read(game.save);
        game.Run(first.seen.AddSeconds(row.pageOpen ? 7200 : 60), row.end);
        const Saved ended = Read(game.save);
        EXPECT_EQ(ended.owed > 0, row.pageOpen);

        // Two minutes after the latest moment seen: paid at once, and what was offered is paid on top.
        // The scene starts a second or so after the clock, once the loading page is through.
        EXPECT_NEAR(game.Run(ended.seen.AddSeconds(120)).away, 120, 2);
        const Saved next = Read(game.save);
        EXPECT_GE(next.coins, ended.coins + ended.owed);
        EXPECT_EQ(next.owed, 0);

        // Nothing is paid for it again: the next run's few seconds of sales earn far less than the offer.
        const auto again = game.Run(next.seen);
        EXPECT_EQ(again.output.find("not claimed"), std::string::npos) << again.output;
        if (row.pageOpen) {
            EXPECT_LT(Read(game.save).coins, next.coins + ended.owed);
        }
    }
}

TEST(TimeAwayLedger, AClockThatWasTenYearsAheadLocksTheDaysForOneDayAtMost) {
    const Game game("2036/12/20 09:59:00");
    game.Run(At("2036/12/20 10:00:00"));
    {
        // The day's reward was taken in the run ten years ahead.
        engine::SqlitePrefsStore store(game.save);
        store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
    }
    EXPECT_LT(game.Run(At("2026/12/20 10:00:00")).away, 60) << "no time away is paid from the future";
    EXPECT_TRUE(Read(game.save).signInClaimed) << "the day claimed stays claimed";
    game.Run(At("2026/12/21 09:00:00"));
    EXPECT_FALSE(Read(game.save).signInClaimed) << "the next day's sign-in opens";
}

// The clock wound back (far enough for the re-base), played there or not, and then forward to the real time again:
// the last start counts at most the real time since the last run, and a day that was already open stays open (the
// sign-in taken today stays taken, the day's tasks are not drawn again).
TEST(TimeAwayLedger, AClockWoundBackThenForwardCountsOnlyTheRealTimeSinceTheLastRun) {
    const auto today = At("2026/12/20 12:00:00");
    const struct {
        const char* what;
        std::vector<engine::LocalDateTime> between; // the runs on the clock set back, 5 s of play each
        int later;    // the run on the real clock again: seconds after the last moment it saw before going back
        int mostAway; // what that run may count: the real time since the last run, whichever clock it ran on
        bool sameDay;
    } rows[] = {
        {"ten years back, then today", {At("2016/12/20 12:00:00")}, 60, 60, true},
        {"ten years back, then today at the moment it went back", {At("2016/12/20 12:00:00")}, 0, 0, true},
        {"ten years back twice, then today", {At("2016/12/20 12:00:00"), At("2006/12/20 12:00:00")}, 60, 60, true},
        {"two days back, then today", {today.AddSeconds(-2 * 86400)}, 60, 60, true},
        {"ten years back, there again an hour later, then today",
         {At("2016/12/20 12:00:00"), At("2016/12/20 13:00:00")},
         3600 + 60,
         60,
         true},
        {"ten years back, then a day later", {At("2016/12/20 12:00:00")}, 86400, 86400, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const Game game("2026/12/20 11:59:00");
        game.Run(today.AddSeconds(-30));
        const Saved before = Read(game.save);
        for (const engine::LocalDateTime& back : row.between)
            game.Run(back);
        std::string tasks;
        {
            engine::SqlitePrefsStore store(game.save);
            store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
            tasks = store.GetString("KELMAR2_km_task_cur");
        }
        const auto last = game.Run(before.seen.AddSeconds(row.later));
        EXPECT_LE(last.away, row.mostAway) << last.output;
        EXPECT_EQ(Read(game.save).signInClaimed, row.sameDay);
        if (row.sameDay) {
            const engine::SqlitePrefsStore store(game.save);
            EXPECT_EQ(store.GetString("KELMAR2_km_task_cur"), tasks) << "the day's tasks drawn again";
        }
        // And the run after it, a minute on, counts that minute only.
        EXPECT_NEAR(game.Run(Read(game.save).seen.AddSeconds(60)).away, 60, 2);
    }
}

namespace {

// The first unit of the first factory earns, so that a time away is priced above zero.
void EarningFloor() {
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    ASSERT_TRUE(units && !units->UnitList.empty() && FactoryManager::Instance());
    units->UnitList.front().SetLevel(5);
    units->UnitList.front().SetIsUnlock(true);
    FactoryManager::Instance()->CountMinuteProfit();
}

// The seconds away the start logged, or -1.
int AwayLogged(const engine::LogCapture& log) {
    static const std::regex line("HandleOfflineTime_main_second:(\\d+)");
    for (const std::string& text : log.Lines()) {
        std::smatch away;
        if (std::regex_search(text, away, line)) return std::stoi(away[1]);
    }
    return -1;
}

// What a SIGKILL leaves: the save's file and its WAL as the disk holds them at this instant.
std::filesystem::path KilledCopy(const std::filesystem::path& save) {
    const std::filesystem::path copy = save.parent_path() / "killed.sqlite";
    for (const char* suffix : {"", "-wal"}) {
        const std::filesystem::path from = save.string() + suffix;
        if (std::filesystem::exists(from)) std::filesystem::copy_file(from, copy.string() + suffix);
    }
    return copy;
}

} // namespace

// After its claim: the offline page's own claim, tapped where it is drawn, pays what the page offered; the run then
// ends (a clean exit, or a kill: the save as the disk held it), and the next start owes nothing, pays only its own
// time away, and pays nothing of the claimed sum again.
TEST(TimeAwayLedger, AfterTheOfflinePagesClaimTheNextStartOwesNothingAndPaysNothingTwice) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed after the claim" : "a clean exit after the claim");
        testing_support::TempFolder folder;
        const auto options = [](const engine::LocalDateTime& at, const std::filesystem::path& save) {
            return GameSession::Options()
                .StartingAt(at)
                .SavedAt(save)
                .Stored("KELMAR2_guideStep", 11)
                .Stored("KELMAR2_isReceiveDailyLoginReward", 1);
        };
        const auto save = folder / "prefs.sqlite";
        const auto morning = At("2026/01/01 10:00:00");
        {
            GameSession first(options(morning, save));
            first.PlayToMainScene();
            EarningFloor();
            first.Play(2);
        }

        std::filesystem::path restartFrom = save;
        engine::LocalDateTime claimedAt;
        BigNumber offered, afterClaim;
        {
            GameSession second(options(morning.AddSeconds(7200), save));
            second.PlayToMainScene();
            PageOfflineProfit* page = nullptr;
            ASSERT_TRUE(second.RunUntil(
                [&] {
                    page = second.GetWorld().FindObjectOfType<PageOfflineProfit>();
                    return page && page->IsShown();
                },
                300));
            second.Play(1); // the page's opening, which holds taps off, runs its course
            offered = page->offline_income;
            ASSERT_GT(offered, BigNumber::Zero);
            EXPECT_EQ(GlobalData::OfflineOwed(), offered) << "owed from the moment it is offered";
            const BigNumber before = GlobalData::GameSceneData_main.Coin();
            ASSERT_TRUE(page->btn_receive);
            EXPECT_EQ(testing_support::TapOn(second.GetWorld(), *page->btn_receive->TargetGraphic(),
                                             [&] { second.Play(0.1); }),
                      "");
            afterClaim = GlobalData::GameSceneData_main.Coin();
            EXPECT_GE(afterClaim, before + offered);
            EXPECT_EQ(GlobalData::OfflineOwed(), BigNumber::Zero);
            claimedAt = second.Clock().Now();
            if (killed) restartFrom = KilledCopy(save);
        }

        engine::LogCapture log;
        GameSession third(options(claimedAt.AddSeconds(120), restartFrom));
        third.PlayToMainScene();
        third.Play(1);
        EXPECT_NEAR(AwayLogged(log), 120, 12) << "the time since the latest moment seen";
        EXPECT_FALSE(log.Contains("not claimed")) << "nothing is owed";
        EXPECT_EQ(GlobalData::OfflineOwed(), BigNumber::Zero);
        const BigNumber coins = GlobalData::GameSceneData_main.Coin();
        EXPECT_GE(coins, afterClaim) << "nothing claimed is lost";
        EXPECT_LT(coins, afterClaim + offered) << "two minutes away pay far less than the claimed sum again";
    }
}
