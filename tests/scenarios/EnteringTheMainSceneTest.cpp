#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/SceneSwitchManager.h"
#include "core/SubScene.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "progression/SignInTable.h"
#include "tests/support/GameSession.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/TempFolder.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

constexpr int kTutorialOver = 11;

std::vector<std::string> PageNames() {
    return PageRequestNames();
}

} // namespace

// After the tutorial, entering shows the newer version's notice first, then offers today's sign-in.
TEST(EnteringTheMainScene, TheAnnouncementAndTheSignInAreOfferedAfterTheTutorial) {
    testsupport::LoopbackHttpServer server;
    server.Reply("/api/sysconfig", 200, R"({"ret": 0, "data": {"version": {"ver": "99.0.0", "msg": "update"}}})");
    struct Case {
        int guideStep;
        int loginRewardDay;
        int received;
        PageNameList pages;
    };
    for (const Case& c : {Case{kTutorialOver, 0, 0, {PageConfig::PageAnnouncement, PageConfig::PageLoginReward}},
                          Case{kTutorialOver, 0, 1, {PageConfig::PageAnnouncement}},
                          Case{kTutorialOver, 99, 0, {PageConfig::PageAnnouncement}}, Case{0, 0, 0, {}}}) {
        SCOPED_TRACE(testing::Message() << "guide " << c.guideStep << ", day " << c.loginRewardDay);
        GameSession game(GameSession::Options()
                             .WithSettings({{"server", {{"configBaseUrl", server.Url("")}}}})
                             .Stored("KELMAR2_guideStep", c.guideStep)
                             .Stored("KELMAR2_loginRewardDay", c.loginRewardDay)
                             .Stored("KELMAR2_isReceiveDailyLoginReward", c.received));
        game.PlayToMainScene(3000);
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        EXPECT_EQ(PageNames(), c.pages);
        // Entered after the tutorial: the clock runs from now on.
        EXPECT_EQ(GameManager::Instance()->IsHandleOffline, c.guideStep >= kTutorialOver);
    }
}

// The other game scene is reached through the loading screen, with no time away counted for it.
TEST(EnteringTheMainScene, ChangingTheGameSceneGoesThroughTheLoadingScreen) {
    GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", kTutorialOver));
    game.PlayToMainScene();
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    game.Play(60);

    SceneSwitchManager::ToChangeGameScene(EnGameSceneType::SubScene);
    game.Play(0.1);
    ASSERT_EQ(game.ActiveScene(), "LoadingScene");
    EXPECT_EQ(GlobalData::CurGameSceneID(), 1);
    EXPECT_EQ(GameManager::CurGameSceneData, &GlobalData::GameSceneData_sub);
    ASSERT_TRUE(game.RunUntil([&] { return game.Loading() && game.Loading()->CanBegin(); }, 600));
    const std::string profileStart = GlobalData::StartTime.Format();
    EXPECT_EQ(
        testing_support::TapOn(game.GetWorld(), *game.Loading()->btn_begin->TargetGraphic(), [&] { game.Play(0.1); }),
        "");
    EXPECT_EQ(GlobalData::StartTime.Format(), profileStart);
    EXPECT_EQ(GlobalData::GameSceneData_sub.LeaveGameSceneTime(), game.Clock().Now().Format());
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "SubScene"; }, 600));
    EXPECT_EQ(SceneSwitchManager::CurrentGameScene, EnGameSceneType::SubScene);
}

// A damaged save's leave times count as the same day and no time away; the game goes on and the clock runs.
TEST(EnteringTheMainScene, UnreadableLeaveTimesPayNothingAndKeepTheDay) {
    engine::LogCapture log;
    GameSession game(GameSession::Options()
                         .Stored("KELMAR2_guideStep", kTutorialOver)
                         .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
                         .Stored("KELMAR2_leaveTime", std::string("yesterday-ish"))
                         .Stored("KELMAR2_leaveSceneTime_0", std::string("2024/13/45 99:00:00")));
    game.PlayToMainScene();
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    EXPECT_TRUE(GlobalData::IsReceiveDailyLoginReward());
    EXPECT_TRUE(log.Contains("HandleOfflineTime error:"));
    EXPECT_TRUE(log.Contains("HandleOfflineTime_main error:"));
    EXPECT_EQ(PageNames(), std::vector<std::string>{});
    EXPECT_TRUE(GameManager::Instance()->IsHandleOffline);
}

// Entry runs before the factories join the clock, so the day check at entry clears their flags itself.
TEST(EnteringTheMainScene, NoonOrADayPassedWhileClosedClearsTheFactoriesTimeProfitFlags) {
    struct Case {
        const char* what;
        const char* leave;
        bool cleared;
    };
    for (const Case& c :
         {Case{"noon crossed", "2024/03/15 11:50:00", true}, Case{"another day", "2024/03/14 15:00:00", true},
          Case{"no crossing", "2024/03/15 12:05:00", false}}) {
        SCOPED_TRACE(c.what);
        GameSession game(GameSession::Options()
                             .StartingAt(*engine::LocalDateTime::Parse("2024/03/15 12:10:00"))
                             .Stored("KELMAR2_guideStep", kTutorialOver)
                             .Stored("KELMAR2_leaveTime", std::string(c.leave))
                             .Stored("KELMAR2_leaveSceneTime_0", std::string(c.leave))
                             .Stored("KELMAR2_isReceiveTimeProfit_1_0", 1));
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        const FactoryData* first = FactoryManager::Instance()->GetFactoryData(1);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->IsReceiveTimeProfit(), !c.cleared);
    }
}

// A damaged scene id plays the main scene with its own state, and nothing is stored under the id it named.
TEST(EnteringTheMainScene, AStoredSceneIdThatNamesNoSceneFallsBackToTheMainScene) {
    testing_support::TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    {
        engine::LogCapture log;
        GameSession game(GameSession::Options()
                             .SavedAt(save)
                             .Stored("KELMAR2_guideStep", kTutorialOver)
                             .Stored("KELMAR2_curGameSceneID", 7));
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        EXPECT_EQ(GameManager::CurGameSceneData, &GlobalData::GameSceneData_main);
        EXPECT_EQ(GlobalData::GameSceneData_main.Coin(), BigNumber(3000));
        EXPECT_TRUE(log.Contains("stored scene id 7 names no scene; the main scene is played"));
        game.Play(30);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(save.c_str(), &db), SQLITE_OK);
    int phantoms = -1;
    sqlite3_exec(
        // The daily tasks' keys end with the task's id, not a scene's.
        db,
        R"(SELECT count(*) FROM prefs WHERE key LIKE '%\_7' ESCAPE '\' AND key NOT LIKE 'KELMAR2\_task\_%' ESCAPE '\')",
        [](void* out, int, char** values, char**) { return *static_cast<int*>(out) = std::stoi(values[0]), 0; },
        &phantoms, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(phantoms, 0);
}

// Nothing enters the second scene yet; entered after the tutorial it resets another day and counts its boosts down.
TEST(EnteringTheMainScene, EnteringTheSecondSceneChecksItsDayAfterTheTutorialOnly) {
    for (int guideStep : {kTutorialOver, 3}) {
        SCOPED_TRACE(guideStep);
        GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", guideStep));
        game.PlayToMainScene();
        SceneSwitchManager::ToChangeGameScene(EnGameSceneType::SubScene);
        game.Play(0.1);
        ASSERT_TRUE(game.RunUntil([&] { return game.Loading() && game.Loading()->CanBegin(); }, 600));
        EXPECT_EQ(testing_support::TapOn(game.GetWorld(), *game.Loading()->btn_begin->TargetGraphic(),
                                         [&] { game.Play(0.1); }),
                  "");
        ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "SubScene"; }, 600));
        GameSceneData& sub = GlobalData::GameSceneData_sub;
        sub.SetDailyTaskNum(4);
        sub.SetDoubleTime(5000);
        // A day after the game last saw the clock: the time away counts from the latest moment seen, not the leave.
        const auto start = *engine::LocalDateTime::Parse(sub.StartGameSceneTime());
        sub.SetStartGameSceneTime(start.AddSeconds(86400).Format());

        SubScene* scene = game.GetWorld().FindObjectOfType<SubScene>();
        ASSERT_NE(scene, nullptr);
        scene->Enter();

        const bool entered = guideStep == kTutorialOver;
        EXPECT_EQ(sub.DailyTaskNum(), entered ? 0 : 4);
        EXPECT_EQ(sub.DoubleTime(), entered ? 0 : 5000);
    }
}
