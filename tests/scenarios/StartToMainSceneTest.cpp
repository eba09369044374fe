/*
 * Boots whole game sessions and takes them from the loading screen towards the main scene, then
 * checks what the player would see against the game's static state. A session is set up through
 * chained options, booted, and stepped with Play or RunUntil until the loading page's CanBegin is
 * true; a tap on the start button then leads to MainScene. PlayToMainScene covers that path in one
 * call, while the language, version, gate and server tests stay on the loading screen. Folders,
 * servers and hosts that a session uses are declared before it, so that they outlive it.
 */
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/SceneSwitchManager.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AnnouncementManager.h"
#include "services/VersionUtils.h"
#include "tests/support/GameSession.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StartToMainScene, FirstStartReachesTheMainSceneWithEveryDefault) {
    testing_support::TempFolder folder;
    // Declared ahead of the session so that lines logged while it is built and booted are captured
    // too.
    engine::LogCapture log;
    GameSession game(GameSession::Options().FilesIn(folder.Path()));
    game.PlayToMainScene();

    ASSERT_EQ(game.ActiveScene(), "MainScene");
    EXPECT_EQ(SceneSwitchManager::CurrentGameScene, EnGameSceneType::MainScene);
    ASSERT_NE(GameManager::Instance(), nullptr);
    // An address comparison: the current scene data must be the main scene's own object, not a
    // copy with equal values.
    EXPECT_EQ(GameManager::CurGameSceneData, &GlobalData::GameSceneData_main);
    EXPECT_TRUE(GlobalData::IsInit);
    // Kept across the load: one global object.
    EXPECT_NE(game.GetWorld().FindByName("Global"), nullptr);
    // The loading page belongs to the scene that was left, so unlike the global object it must be
    // gone.
    EXPECT_EQ(game.GetWorld().FindByName("PageLoading"), nullptr);
    // Floors count from 1, and all ten need an item even for a new player.
    for (int floor = 1; floor <= 10; ++floor)
        EXPECT_NE(FactoryManager::Instance()->GetFactoryItem(floor), nullptr) << floor;
    // The counter is compared with the live coin value rather than a fixed number, so a change to
    // the starting coins does not break this test.
    engine::GameObject* counter = game.GetWorld().FindByName("text_coin");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetComponent<engine::Text>()->GetText(), GlobalData::GameSceneData_main.Coin().ToString());
    EXPECT_TRUE(log.Contains("no configuration server is set"));
    EXPECT_EQ(game.AnalyticsEvents(), std::vector<std::string>{"Game_begin_click_new"}) << "a new player's first start";
}

TEST(StartToMainScene, TheSceneStartsWhenTheBarReachesAHundredAfterTheDayCheck) {
    engine::LogCapture log;
    GameSession game(GameSession::Options{});
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.Loading()->CanBegin(); }, 60));
    PageLoading* page = game.Loading();
    // An empty string from TapOn means the tap raised no complaint; the callback gives the game
    // time to react to it. The clock is read only afterwards, and both start times must match that
    // reading.
    EXPECT_EQ(testing_support::TapOn(game.GetWorld(), *page->btn_begin->TargetGraphic(), [&] { game.Play(0.1); }), "");
    const std::string tappedAt = game.Clock().Now().Format();
    EXPECT_EQ(GlobalData::StartTime.Format(), tappedAt);
    EXPECT_EQ(GlobalData::GameSceneData_main.StartGameSceneTime(), tappedAt);

    // Steps one frame at a time to see each progress value. The clock moves 0.5 per frame while
    // the frame itself gets 1/60, so the time of loading ends up clearly apart from the time of
    // the tap. The limit of 400 values ends the loop if the scene never changes.
    std::vector<int> shown;
    std::string lastFrameAt;
    while (game.ActiveScene() == "LoadingScene" && shown.size() < 400) {
        game.Clock().Advance(0.5);
        // Taken before the frame runs, so after the loop it holds the clock time at which the last
        // frame switched scenes.
        lastFrameAt = game.Clock().Now().Format();
        game.GetWorld().Frame(1.0 / 60);
        // The scene is checked again because the frame may have just replaced it, and the page
        // pointer must not be used once its scene is gone.
        if (game.ActiveScene() == "LoadingScene") shown.push_back(page->CurrProgress());
    }
    ASSERT_EQ(game.ActiveScene(), "MainScene");
    ASSERT_FALSE(shown.empty());
    // Progress may stand still but not jump: 41 after 40 passes, 42 after 40 fails.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_LE(shown[i] - shown[i - 1], 1) << "frame " << i;
    // The frame that reaches 100 lets the scene in.
    EXPECT_EQ(shown.back(), 99);
    // Each matching line adds 1, so the total shows that loading finished exactly once.
    int loaded = 0;
    for (const std::string& line : log.Lines())
        loaded += line.find("加载完毕...") != std::string::npos;
    EXPECT_EQ(loaded, 1);
    EXPECT_NE(lastFrameAt, tappedAt);
    // The start time set at the tap has been overwritten by the time of the frame that entered the
    // scene.
    EXPECT_EQ(GlobalData::GameSceneData_main.StartGameSceneTime(), lastFrameAt);
}

TEST(StartToMainScene, TheGameBeginEventIsSentOnceInTheLifeOfTheSave) {
    testing_support::TempFolder folder;
    std::vector<std::string> sent;
    // Both passes use the same save and folder, and each session is destroyed before the next
    // opens them. The list is replaced on each pass, so the final check is on what the second
    // start reports: still a single event.
    for (int run = 0; run < 2; ++run) {
        GameSession game(GameSession::Options().SavedAt(folder / "prefs.sqlite").FilesIn(folder.Path()));
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene") << "run " << run;
        sent = game.AnalyticsEvents();
    }
    EXPECT_EQ(sent, std::vector<std::string>{"Game_begin_click_new"});
}

// The "language" setting, when set, names the system language (as the platform does, or as a locale); else the
// environment does. A new player's id begins with it.
TEST(StartToMainScene, TheSystemLanguageComesFromTheSettingOrElseTheEnvironment) {
    struct Case {
        const char* setting;
        const char* locale;
        SystemLanguage language;
    };
    // Where both sources name a language the setting wins: "zh_TW" over en_US.UTF-8 gives
    // ChineseTraditional. A locale outside the known ones, such as de_DE, gives Unknown and does
    // not fall back to English.
    const Case cases[] = {
        {"", "en_US.UTF-8", SystemLanguage::English},
        {"", "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"", "zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"English", "zh_CN.UTF-8", SystemLanguage::English},
        {"zh_TW", "en_US.UTF-8", SystemLanguage::ChineseTraditional},
        {"", "de_DE.UTF-8", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " / " + c.locale);
        // LC_ALL takes precedence over LANG and the other LC_ variables, so the machine's own
        // locale cannot affect the result. It has to be set before the session boots.
        testing_support::ScopedEnv all("LC_ALL", c.locale);
        GameSession game(GameSession::Options().WithSettings({{"language", c.setting}}));
        game.Boot();
        EXPECT_EQ(GeneralUtils::GetSystemLanguage(), c.language);
        EXPECT_TRUE(GlobalData::UserID().starts_with(std::string(SystemLanguageName(c.language)) + "-"))
            << GlobalData::UserID();
    }
}

TEST(StartToMainScene, TheLoadingScreenShowsTheVersion) {
    GameSession game({});
    game.Boot();
    game.Play(0.1);
    const engine::GameObject* label = game.GetWorld().FindByName("text_version");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->ActiveInHierarchy());
    // The expected text comes from VersionUtils, so a new version number needs no change here;
    // only the prefix is fixed.
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), VersionUtils::VersionText());
    EXPECT_TRUE(VersionUtils::VersionText().starts_with("ver_android_")) << VersionUtils::VersionText();
}

// What the anti-addiction service answers decides whether the player may start.
TEST(StartToMainScene, OnlyTheGatesClearanceEnablesTheStartButton) {
    struct Case {
        int fcmResultCode;
        bool enabled;
    };
    for (const Case& c : {Case{100, true}, Case{2005, false}, Case{7, false}}) {
        GameSession game(GameSession::Options().WithSettings({{"sim", {{"fcmResultCode", c.fcmResultCode}}}}));
        game.Boot();
        // The result is dropped on purpose: for codes 2005 and 7 running out of time is the
        // expected outcome, and the next line checks the button either way.
        game.RunUntil([&] { return game.Loading()->CanBegin(); }, 120);
        EXPECT_EQ(game.Loading()->CanBegin(), c.enabled) << "code " << c.fcmResultCode;
        // Clearance only enables the button; without a tap the game stays on the loading screen.
        EXPECT_EQ(game.ActiveScene(), "LoadingScene");
    }
}

// A server that turns the gate off lets the player start without asking the service, which here never answers.
TEST(StartToMainScene, TheGateSwitchedOffByTheServerEnablesStartAtOnce) {
    testsupport::LoopbackHttpServer server;
    server.Reply("/api/sysconfig", 200, R"({"ret": 0, "data": {"switches": {"antiAddiction": false}}})");
    struct SilentHost final : engine::HostBridge {
        int fcmRequests = 0;
        void LoadAd(const std::string&) override {}
        void ShowRewardVideoAd() override {}
        // Counts the request and never calls the handler, so a game that did wait for the service
        // would get no clearance.
        void InitFcm(const engine::FcmParams&, engine::FcmHandler) override { ++fcmRequests; }
        bool ExitFcm() override { return false; }
        void SetSharePrivacyConsent(bool) override {}
        void ShowShareMenu(const engine::ShareCard&, engine::ShareHandler) override {}
        void StartAnalytics(const std::string&, const std::string&) override {}
        std::string DeviceId() const override { return "test"; }
        void SetAnalyticsProfile(const std::string&) override {}
        void TrackEvent(const std::string&) override {}
        void EndAnalyticsSession() override {}
    } host;
    GameSession game(
        GameSession::Options().WithSettings({{"server", {{"configBaseUrl", server.Url("")}}}}).WithHost(host));
    game.Boot();
    ASSERT_TRUE(game.RunUntil([&] { return game.Loading()->CanBegin(); }, 2000));
    EXPECT_FALSE(AnnouncementManager::FCMIsOpen);
    EXPECT_EQ(host.fcmRequests, 0);
}

// However the configuration server fails, the start button comes within the request's time-out.
TEST(StartToMainScene, AFailingConfigurationServerStillLetsThePlayerStart) {
    // Covers unreadable, rejected, late and absent replies, each against a new server and session.
    enum class Failure { Garbage, ErrorStatus, Invalid, NeverAnswers, Slow, Refused };
    for (Failure failure : {Failure::Garbage, Failure::ErrorStatus, Failure::Invalid, Failure::NeverAnswers,
                            Failure::Slow, Failure::Refused}) {
        testsupport::LoopbackHttpServer server;
        std::string base = server.Url("");
        switch (failure) {
        case Failure::Garbage:
            server.Reply("/api/sysconfig", 200, "\x01garbage{{", "text/plain");
            break;
        case Failure::ErrorStatus:
            server.Reply("/api/sysconfig", 503, R"({"ret": 0})");
            break;
        case Failure::Invalid:
            // The body asks for the gate to be off, but its ret is 1 instead of 0, so the switch
            // must be ignored and FCMIsOpen stay true.
            server.Reply("/api/sysconfig", 200, R"({"ret": 1, "data": {"switches": {"antiAddiction": false}}})");
            break;
        case Failure::NeverAnswers:
            server.NeverAnswer("/api/sysconfig");
            break;
        case Failure::Slow:
            // Unlike the silent case this one keeps the connection busy, with a 50 ms delay that
            // is shorter than the 0.3 second time-out.
            server.SlowDrip("/api/sysconfig", std::chrono::milliseconds(50));
            break;
        case Failure::Refused:
            // Replaces the address of the running server with a local port nobody listens on, so
            // the connection itself fails.
            base = "http://127.0.0.1:" + std::to_string(testsupport::LoopbackHttpServer::UnusedPort());
            break;
        }
        engine::LogCapture log;
        GameSession game(
            GameSession::Options().WithSettings({{"server", {{"configBaseUrl", base}, {"timeoutSeconds", 0.3}}}}));
        game.Boot();
        EXPECT_TRUE(game.RunUntil([&] { return game.Loading()->CanBegin(); }, 3000))
            << "failure " << static_cast<int>(failure);
        // After a failure the defaults hold: the gate stays on, so the start button came through
        // the service's clearance, and there is no announcement.
        EXPECT_TRUE(AnnouncementManager::FCMIsOpen);
        EXPECT_TRUE(AnnouncementManager::AnnouncementMsg.empty());
    }
}
