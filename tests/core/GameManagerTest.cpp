/*
 * Drives GameManager through a simulated game: startup, scene changes, the clock that announces
 * noon and new days, grants of coins and diamonds, and the times stored on leaving. Start brings
 * the game up and then clears the recorded events, so what a test reads afterwards comes from its
 * own steps. Values that startup must read are put in the store before it. Results show in
 * GlobalData, the prefs store, the recorded event ids, and the effects and toasts on screen.
 */
#include "core/GameManager.h"

#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "services/FcmManager.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

namespace {

using engine::LocalDateTime;
using Events = std::vector<std::string>;

struct GameManagerTest : ::testing::Test {
    GameFixture game;
    GameManager* manager = nullptr;

    void Start(bool enterMainScene = true) {
        manager = &game.StartGame(enterMainScene);
        game.events.Clear();
    }

    // Runs the game until the clock checks once at `at`.
    void CheckAt(const LocalDateTime& at) {
        // The check comes when the manager's time has run 10 s from zero. The clock is set 10 s
        // early so that it shows `at` by then, and the spare half second is too short for a second
        // check.
        game.world.Clock().Set(at.AddSeconds(-10));
        manager->time = 0;
        game.world.Step(10.5);
    }
};

TEST_F(GameManagerTest, InitStartsTheServicesLoadsTheProfileAndPicksTheMainScene) {
    engine::LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("GameManager Init"));
    EXPECT_TRUE(GlobalData::IsInit);
    EXPECT_TRUE(FcmManager::Instance()->IsStarted());
    EXPECT_EQ(game.host.adLoads, std::vector<std::string>{GameFixture::AdUnitId});
    EXPECT_EQ(game.tables.reads["json/reputation"], 1);
    EXPECT_EQ(GameManager::CurGameSceneData, &GlobalData::GameSceneData_main);
    EXPECT_EQ(GameManager::TargetGameScene, "MainScene");
    EXPECT_EQ(GlobalData::StartTime, TestWorld::Start());
    EXPECT_NE(GlobalData::UserID(), "");
}

TEST_F(GameManagerTest, SceneChangePicksTheStoredScenesState) {
    Start();
    GlobalData::SetCurGameSceneID(1);
    game.bus.Broadcast(ObserverConfig::gameScene_change);
    EXPECT_EQ(GameManager::CurGameSceneData, &GlobalData::GameSceneData_sub);
    EXPECT_EQ(GameManager::TargetGameScene, "SubScene");

    engine::LogCapture log;
    // Id 5 belongs to no scene, so the main scene's state is picked and the stored id is put back
    // to 0.
    GlobalData::SetCurGameSceneID(5);
    game.bus.Broadcast(ObserverConfig::gameScene_change);
    EXPECT_EQ(GameManager::CurGameSceneData, &GlobalData::GameSceneData_main);
    EXPECT_EQ(GameManager::TargetGameScene, "MainScene");
    EXPECT_EQ(GlobalData::CurGameSceneID(), 0);
    EXPECT_TRUE(log.Contains("stored scene id 5 names no scene; the main scene is played"));
}

// A clock set back announces nothing, even from 10:00 on the 16th to 13:00 on the 15th, where the
// time of day alone would suggest noon. January 31 to February 1 counts as a new day although the
// day number falls.
TEST(GameManagerClock, AnnouncesNoonAndNewDaysBetweenTwoChecks) {
    const struct {
        const char* name;
        LocalDateTime first;
        LocalDateTime second;
        // The ids expected from the second check: 53 for noon, 52 for a new day. From 10:00 on the
        // 15th to 13:00 on the 16th both are due, noon first.
        Events events;
    } cases[] = {
        {"noon", {2024, 3, 15, 11, 59, 55}, {2024, 3, 15, 12, 0, 5}, {"53"}},
        {"midnight", {2024, 3, 15, 23, 59, 55}, {2024, 3, 16, 0, 0, 5}, {"52"}},
        {"month end", {2024, 1, 31, 20, 0, 0}, {2024, 2, 1, 8, 0, 0}, {"52"}},
        {"year end", {2024, 12, 31, 23, 59, 55}, {2025, 1, 1, 0, 0, 5}, {"52"}},
        {"away over a day", {2024, 3, 15, 10, 0, 0}, {2024, 3, 16, 13, 0, 0}, {"53", "52"}},
        {"same morning", {2024, 3, 15, 8, 0, 0}, {2024, 3, 15, 11, 0, 0}, {}},
        {"set back today", {2024, 3, 15, 13, 0, 0}, {2024, 3, 15, 10, 0, 0}, {}},
        {"set back a day", {2024, 3, 16, 10, 0, 0}, {2024, 3, 15, 13, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        // A new game for each case, so that its first check has no earlier check to be compared
        // with.
        GameFixture fresh;
        GameManager& gameManager = fresh.StartGame();
        // Without this the clock would announce nothing, as it waits for the offline handling.
        gameManager.IsHandleOffline = true;
        int crossHooks = 0;
        int dayPasses = 0;
        const engine::Connection crossHook = GameManager::OnCrossDailyOr12.Connect([&] { ++crossHooks; });
        const engine::Connection dayPassHook = GameManager::OnDayPass.Connect([&] { ++dayPasses; });
        const auto checkAt = [&](const LocalDateTime& at) {
            fresh.world.Clock().Set(at.AddSeconds(-10));
            gameManager.time = 0;
            fresh.world.Step(10.5);
        };
        checkAt(c.first);
        EXPECT_TRUE(fresh.events.Events().empty()) << c.name << ": the first check fires nothing";
        // Values unlike the ones a new day sets, 8 and 0, so a reset can be told from no change.
        GlobalData::SetDailyCanStockNum(1);
        GlobalData::GameSceneData_main.SetDailyTaskNum(2);
        fresh.events.Clear();

        checkAt(c.second);
        EXPECT_EQ(fresh.events.Events(), c.events) << c.name;
        const int days = static_cast<int>(std::count(c.events.begin(), c.events.end(), "52"));
        // OnCrossDailyOr12 runs for noon and for a new day, OnDayPass for a new day alone: the
        // case away over a day gives 2 and 1.
        EXPECT_EQ(crossHooks, static_cast<int>(c.events.size())) << c.name;
        EXPECT_EQ(dayPasses, days) << c.name;
        EXPECT_EQ(GlobalData::DailyCanStockNum(), days ? 8 : 1) << c.name;
        EXPECT_EQ(GlobalData::GameSceneData_main.DailyTaskNum(), days ? 0 : 2) << c.name;

        fresh.events.Clear();
        // The last check must have become the new point of comparison, or the same noon or
        // midnight would be announced again.
        checkAt(c.second.AddSeconds(10));
        EXPECT_TRUE(fresh.events.Events().empty()) << c.name << ": the next check fires nothing again";
    }
}

TEST_F(GameManagerTest, ClockWaitsForTheOfflineHandlingAndNeverRunsOnTheLoadingScreen) {
    Start();
    CheckAt({2024, 3, 15, 11, 59, 55});
    CheckAt({2024, 3, 15, 12, 0, 5});
    EXPECT_TRUE(game.events.Events().empty());

    // The flag no longer holds the clock back, so the silence over midnight is due to the loading
    // screen alone.
    manager->IsHandleOffline = true;
    game.LoadScene("LoadingScene");
    CheckAt({2024, 3, 15, 23, 59, 55});
    CheckAt({2024, 3, 16, 0, 0, 5});
    EXPECT_TRUE(game.events.Events().empty());
}

TEST_F(GameManagerTest, ClockRunsOnUnscaledTimeWhateverTheTimeScale) {
    Start();
    manager->IsHandleOffline = true;
    game.world.GetWorld().GetTime().SetTimeScale(0);
    CheckAt({2024, 3, 15, 11, 59, 55});
    CheckAt({2024, 3, 15, 12, 0, 5});
    EXPECT_EQ(game.events.Events(), Events{"53"});
}

TEST_F(GameManagerTest, UnusedAssetsAreReleasedEvery180SecondsOutsideTheFrenzy) {
    Start();
    manager->IsHandleOffline = true;
    GameManager::IsCrizying = true;
    // 200 s would be enough for a release, but the frenzy blocks it and its seconds do not count:
    // after 179 s more there is still no request, and another 2 s make 181.
    game.world.Step(200, 10);
    EXPECT_EQ(manager->Request(), nullptr);

    GameManager::IsCrizying = false;
    game.world.Step(179, 10);
    EXPECT_EQ(manager->Request(), nullptr);
    game.world.Step(2, 10);
    ASSERT_NE(manager->Request(), nullptr);
    EXPECT_TRUE(manager->Request()->IsDone());
}

TEST_F(GameManagerTest, AddingNoCoinsSendsNothingAndSavesNothing) {
    Start();
    GameManager::AddCoin(BigNumber(), true, false, false, false, nullptr);
    EXPECT_TRUE(game.events.Events().empty());
    EXPECT_FALSE(game.Store().HasKey("KELMAR2_Coin_0"));
    EXPECT_FALSE(game.Store().HasKey("KELMAR2_totalCoin_0"));
}

TEST_F(GameManagerTest, AddedCoinsCountTowardTheTotalFlyToTheCounterAndToast) {
    Start();
    engine::GameObject& guest = game.world.GetWorld().CreateGameObject("Guest");
    GameManager::AddCoin(BigNumber(3000), true, true, true, true, &guest);
    // The 3000 coins of a fresh scene plus the 3000 granted; the total counts the grant alone.
    EXPECT_EQ(GlobalData::GameSceneData_main.Coin(), BigNumber(6000));
    EXPECT_EQ(GlobalData::GameSceneData_main.TotalCoin(), BigNumber(3000));
    EXPECT_EQ(game.events.Events(), (Events{"6", "7"}));
    // The coins fly on the layer of the world from the guest; the toast waits 2 s, then rises.
    EXPECT_EQ(ActiveEffects("FlyCoin"), 1);
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"恭喜您获得了", "3000", ""}}));
    game.world.Step(1.9);
    EXPECT_EQ(ShownToasts().size(), 1u);
    // 3.1 s in all: the 2 s wait is over and the toast has had 1.1 s to rise and go.
    game.world.Step(1.2);
    EXPECT_TRUE(ShownToasts().empty());
    EXPECT_EQ(ActiveEffects("FlyCoin"), 0);
}

TEST_F(GameManagerTest, CoinsWithoutTheFlagsChangeOnlyTheCoins) {
    Start();
    GameManager::AddCoin(BigNumber(10), false, false, false, false, nullptr);
    EXPECT_EQ(game.events.Events(), Events{"6"});
    EXPECT_EQ(ActiveEffects("FlyCoin"), 0);
    EXPECT_TRUE(ShownToasts().empty());
}

TEST_F(GameManagerTest, CoinsBeforeInitAreRefusedWithALogLine) {
    engine::LogCapture log;
    // Start is not called, so Init has not run; the grant must leave a log line and send no event.
    GameManager::AddCoin(BigNumber(10), true, true, true, false, nullptr);
    EXPECT_TRUE(log.Contains("AddCoin before the game manager's Init"));
    EXPECT_TRUE(game.events.Events().empty());
}

TEST_F(GameManagerTest, DiamondsFlyToTheirCounterAndToastAndALossPlaysTheSound) {
    Start();
    engine::RecordingAudioBackend& audio = game.AddSoundController();
    GameManager::AddDiamond(10, true, true, false, nullptr);
    GameManager::AddDiamond(-4, false, false, false, nullptr);
    // 0 + 10 - 4. Both changes are announced, but one sound and one flying diamond are expected
    // for the two calls.
    EXPECT_EQ(GlobalData::Diamond(), 6);
    EXPECT_EQ(game.Store().GetInt("KELMAR2_money"), 6);
    EXPECT_EQ(game.events.Events(), (Events{"2", "2"}));
    EXPECT_EQ(audio.Played(), std::vector<std::string>{"sound/diamond"});
    EXPECT_EQ(ActiveEffects("FlyDiamond"), 1);
    EXPECT_EQ(ShownToasts(), (std::vector<ShownToast>{{"恭喜您获得了", "", "10"}}));
}

// 2147483647 + 20 once showed -2147483629: a grant must never turn the diamonds into a debt.
TEST_F(GameManagerTest, DiamondsSaturateAtTheEndsOfTheirRange) {
    Start();
    GlobalData::SetDiamond(std::numeric_limits<int>::max() - 5);
    GameManager::AddDiamond(20, false, false, false, nullptr);
    EXPECT_EQ(GlobalData::Diamond(), std::numeric_limits<int>::max());
    // The largest int plus the smallest is -1. From there the second call would go below the
    // range, so it stops at the smallest int.
    GameManager::AddDiamond(std::numeric_limits<int>::min(), false, false, false, nullptr);
    GameManager::AddDiamond(std::numeric_limits<int>::min(), false, false, false, nullptr);
    EXPECT_EQ(GlobalData::Diamond(), std::numeric_limits<int>::min());
}

TEST(GameManagerEnter, DayCheckLoadsOrResetsTheDailyCountersByTheLeaveDay) {
    enum Outcome { Untouched, Loaded, Reset };
    const struct {
        const char* leaveTime;
        Outcome outcome;
        bool logged;
    } cases[] = {
        {"", Untouched, false},                 // first start: Init's values stand
        {"2024/03/15 01:00:00", Loaded, false}, // the start day, 2024/03/15
        {"2024/03/14 23:59:59", Reset, false},  //
        {"15.03.2024 01:00", Loaded, true},     // unreadable: the same day
    };
    for (const auto& c : cases) {
        GameFixture game;
        game.Store().SetString("KELMAR2_leaveTime", c.leaveTime);
        game.Store().SetInt("KELMAR2_dailyCanStockNum", 3);
        game.StartGame(false);
        // The store holds 3 before Init and 5 after it, and a reset gives 8, so the counter tells
        // which way Enter took: 3 left alone, 5 read again, 8 reset.
        game.Store().SetInt("KELMAR2_dailyCanStockNum", 5);
        engine::LogCapture log;
        GameManager::Enter();
        const int expected = c.outcome == Untouched ? 3 : c.outcome == Loaded ? 5 : 8;
        EXPECT_EQ(GlobalData::DailyCanStockNum(), expected) << c.leaveTime;
        // Among these cases just the reset clears the new-user mark; an unreadable time is logged
        // but treated as the start day.
        EXPECT_EQ(GlobalData::IsNewUser(), c.outcome != Reset) << c.leaveTime;
        EXPECT_EQ(log.Contains("HandleOfflineTime error:"), c.logged) << c.leaveTime;
    }
}

TEST_F(GameManagerTest, FocusLossOnTheLoadingScreenKeepsTheLastStaysLeaveTimes) {
    game.Store().SetString("KELMAR2_leaveTime", "2024/03/14 20:00:00");
    game.Store().SetString("KELMAR2_leaveSceneTime_0", "2024/03/14 20:00:00");
    // The game scene has not been entered, so neither losing focus nor quitting may replace the
    // stored times. IsBack is still set by the focus loss.
    Start(false);
    game.world.SetFocus(false);
    game.world.SetFocus(true);
    game.world.GetWorld().Quit();
    EXPECT_TRUE(GameManager::IsBack);
    EXPECT_EQ(GlobalData::LeaveTime(), "2024/03/14 20:00:00");
    EXPECT_EQ(game.Store().GetString("KELMAR2_leaveSceneTime_0"), "2024/03/14 20:00:00");
}

TEST_F(GameManagerTest, FocusLossAndQuitInTheGameStampBothLeaveTimes) {
    Start();
    game.world.Clock().Set({2024, 3, 15, 10, 0, 0});
    game.world.SetFocus(false);
    EXPECT_TRUE(GameManager::IsBack);
    EXPECT_EQ(GlobalData::LeaveTime(), "2024/03/15 10:00:00");
    EXPECT_EQ(game.Store().GetString("KELMAR2_leaveSceneTime_0"), "2024/03/15 10:00:00");
    game.world.SetFocus(true);

    // Back on the loading screen for a scene switch: the game scene was entered in this process.
    game.LoadScene("LoadingScene");
    game.world.Clock().Set({2024, 3, 15, 11, 0, 0});
    game.world.GetWorld().Quit();
    EXPECT_EQ(GlobalData::LeaveTime(), "2024/03/15 11:00:00");
    EXPECT_EQ(GlobalData::GameSceneData_main.LeaveGameSceneTime(), "2024/03/15 11:00:00");
}

} // namespace
