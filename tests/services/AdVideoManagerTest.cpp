/*
 * Plays the host's side of rewarded adverts against AdVideoManager and counts what comes back:
 * loads and shows asked of the host, rewards paid and failures reported. A showing runs through a
 * fixed order: the load result arrives, a tap shows the advert, and the reward is paid once both
 * the verification and the close have come in. The fixture's tests share one started game. The
 * tests at the end build their own, to cover a missing manager, a missing host and agents without
 * a network.
 */
#include "services/AdVideoManager.h"

#include "core/GlobalData.h"
#include "engine/platform/Log.h"
#include "services/AdVideoAgentCSJ.h"
#include "services/AdVideoAgentGoogle.h"
#include "services/AdVideoAgentTencent.h"
#include "services/AnalyticsManager.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>

#include <string>
#include <vector>

namespace {

using namespace engine::HostMessage;

// Starts a game in which one load has been requested and not yet answered, so a test has to call
// Loaded before a tap can show anything.
struct AdVideoManagerTest : ::testing::Test {
    GameFixture game;
    AdVideoManager* adverts = nullptr;
    // Both counters are raised by the callbacks that Tap hands over, and they keep adding up until
    // a test resets them.
    int paid = 0;
    int failed = 0;

    void SetUp() override {
        game.StartGame();
        // The manager exists only once the game has started, so it is fetched after StartGame.
        adverts = AdVideoManager::Instance();
        // Analytics gets the same host as the adverts, so the events it sends can be read from
        // game.host.events.
        adverts->GetGameObject().AddComponent<AnalyticsManager>(&game.host, "key");
        // An event of a new user is sent with "_new" at its end; the tests start from the plain
        // names.
        GlobalData::SetIsNewUser(false);
        game.world.RunFrames(1);
    }

    // Every host message is delivered on the frame after it is sent.
    void Answer(const std::vector<std::string>& messages, const std::string& argument = {}) {
        // All messages go out before the one frame runs, so the manager gets no frame between
        // them. Each carries the same argument.
        for (const std::string& message : messages)
            game.host.Send(message, argument);
        game.world.RunFrames(1);
    }
    // Answers the load that is open; "false" reports that it failed.
    void Loaded(const std::string& result = "true") { Answer({LoadResult}, result); }
    void Tap(const std::string& eventId = "Ad_offline_triple") {
        adverts->ViewVideo([this] { ++paid; }, [this] { ++failed; }, eventId);
    }
};

} // namespace

TEST_F(AdVideoManagerTest, TheFirstFrameLoadsOneAdvertAndTheButtonsWaitForIt) {
    EXPECT_EQ(game.host.adLoads, std::vector<std::string>{GameFixture::AdUnitId});
    EXPECT_FALSE(AdVideoManager::RewardVideoIsLoaded());
    Loaded();
    EXPECT_TRUE(AdVideoManager::RewardVideoIsLoaded());
}

TEST_F(AdVideoManagerTest, AShowingPaysOnceWhicheverOfVerifyAndCloseComesLast) {
    // The third order repeats both messages: the reward is due at the first close, and the
    // verification and close after it must not pay again.
    const std::vector<std::vector<std::string>> orders = {
        {RewardVerify, VideoClose},
        {VideoClose, RewardVerify},
        {RewardVerify, RewardVerify, VideoClose, RewardVerify, VideoClose},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front() + " first, " + std::to_string(order.size()) + " messages");
        // Each close uses up the advert and asks for another, so each round has to answer a load
        // first.
        Loaded();
        paid = 0;
        const int shows = game.host.adShows;
        Tap();
        EXPECT_EQ(game.host.adShows, shows + 1);
        Answer({VideoComplete});
        Answer(order);
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(failed, 0);
        // One load comes from the start and one from each close: after the third round that is 1 +
        // 3 = 4, even though its order holds two closes.
        EXPECT_EQ(game.host.adLoads.size(), static_cast<std::size_t>(1 + game.host.adShows)) << "a close reloads";
    }
}

TEST_F(AdVideoManagerTest, ACloseWithoutTheRewardPaysNothingAndTheNextShowingStartsClean) {
    Loaded();
    Tap();
    // A close without verification runs neither callback: giving up the reward is not reported as
    // a failure.
    Answer({VideoClose});
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 0);
    Loaded();
    Tap();
    // If the close of the first showing were still remembered, this verification would complete
    // the pair and pay too early.
    Answer({RewardVerify});
    EXPECT_EQ(paid, 0) << "the earlier close is not this showing's close";
    Answer({VideoClose});
    EXPECT_EQ(paid, 1);
}

TEST_F(AdVideoManagerTest, RefusedTapsRunNeitherCallback) {
    // While loading: nothing is shown and nothing is loaded again.
    Tap();
    EXPECT_EQ(game.host.adShows, 0);
    EXPECT_EQ(game.host.adLoads.size(), 1u);

    // After a failed load: a silent reload, no show.
    Loaded("false");
    Tap();
    EXPECT_EQ(game.host.adShows, 0);
    EXPECT_EQ(game.host.adLoads.size(), 2u);
    // Neither counter can go below zero, so a sum of 0 shows that both callbacks stayed silent.
    EXPECT_EQ(paid + failed, 0);
}

TEST_F(AdVideoManagerTest, AVideoErrorFailsTheShowingAndTheNextTapShowsAnyway) {
    Loaded();
    Tap();
    Answer({VideoError}, "no fill");
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(AdVideoManager::RewardVideoIsLoaded());
    // The advert counts as not loaded here, yet this tap shows one, unlike a tap after a failed
    // load, which asks for a new load.
    Tap();
    EXPECT_EQ(game.host.adShows, 2);
    EXPECT_EQ(game.host.adLoads.size(), 1u) << "an error starts no load";
}

TEST_F(AdVideoManagerTest, ALoadFailureFailsTheCallbacksStillKept) {
    Loaded();
    Tap();
    Answer({VideoClose}); // no reward: the callbacks stay, the reload goes out
    // Answers the reload started by the close. Its failure reaches the callbacks of the showing
    // that ended without a reward.
    Loaded("false");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 0);
}

TEST_F(AdVideoManagerTest, APaidAdvertIsCountedAndSentUnderItsPlacement) {
    GameSceneData& scene = *GameManager::CurGameSceneData;
    // The counters may already hold values after the start, so the checks look at the increase
    // alone.
    const int ads = scene.AdsNum();
    const int shopAds = GlobalData::ShopDiamondNeedAdNum();
    const int today = GlobalData::DailyViewADNum();
    struct Case {
        bool firstDay;
        std::string placement;
        std::vector<std::string> sent;
    };
    // On a user's first day "_new" is added to the placement. An empty placement sends no event,
    // but the advert is still counted.
    const Case cases[] = {
        {false, "Ad_offline_triple", {"Ad_offline_triple"}},
        {true, "Ad_secretary_open", {"Ad_secretary_open_new"}},
        {false, "", {}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placement);
        GlobalData::SetIsNewUser(c.firstDay);
        game.host.events.clear();
        Loaded();
        Tap(c.placement);
        Answer({RewardVerify, VideoClose});
        ++n;
        EXPECT_EQ(game.host.events, c.sent);
        EXPECT_EQ(scene.AdsNum(), ads + n);
        EXPECT_EQ(GlobalData::ShopDiamondNeedAdNum(), shopAds + n);
        EXPECT_EQ(GlobalData::DailyViewADNum(), today + n);
    }
    const auto& sent = game.events.Events();
    // This list is not cleared between the rounds, so it has to hold one entry for each paid
    // advert, 3 in the end.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "34:26"), n) << "the advert achievement is checked";
}

TEST_F(AdVideoManagerTest, AnAnswerAfterItsPageClosedPaysNothing) {
    engine::GameObject& page = game.world.GetWorld().CreateGameObject(std::string(PageConfig::PageOfflineProfit));
    // The owner ties the callbacks to the page: they may run only while it is there and active.
    const engine::Component& owner = page.GetTransform();
    Loaded();
    adverts->ViewVideo(
        owner, [this] { ++paid; }, [this] { ++failed; }, "Ad_offline_triple");
    page.SetActive(false);
    Answer({RewardVerify, VideoClose});
    EXPECT_EQ(paid, 0);

    // Active again, so that in the second half the destruction alone can silence the callback.
    page.SetActive(true);
    Loaded();
    adverts->ViewVideo(
        owner, [this] { ++paid; }, [this] { ++failed; }, "Ad_offline_triple");
    // The owner reference is dead from here on, and the answer arrives after that, so the manager
    // has to notice the loss without help from the page.
    game.world.GetWorld().DestroyImmediate(page);
    Answer({VideoError});
    EXPECT_EQ(failed, 0);
}

TEST_F(AdVideoManagerTest, APageHearsItsAdvertOnlyUntilItsClosingBegins) {
    GlobalData::SetGuideStage(11);
    PageManager& pages = *PageManager::Instance();
    struct Case {
        const char* name;
        std::function<void(PageBase&)> meanwhile;
        // Counts both callbacks together, because each case is run with a paying answer and with
        // an error.
        int heard;
    };
    const Case cases[] = {
        {"still open", [](PageBase&) {}, 1},
        {"fading out", [](PageBase& page) { page.Close(true); }, 0},
        {"hidden",
         [this](PageBase& page) {
             page.Close(true);
             // Gives the fade time to end. Without these frames the case would be the same as
             // "fading out".
             game.world.RunFrames(30);
         },
         0},
    };
    for (const Case& c : cases) {
        for (const auto& answer : {std::vector<std::string>{RewardVerify, VideoClose}, {VideoError}}) {
            SCOPED_TRACE(std::string(c.name) + ", " + answer.front());
            pages.ShowPage(PageConfig::PageDouble, {});
            game.world.RunFrames(30);
            PageBase* page = pages.GetPage_name(PageConfig::PageDouble);
            ASSERT_TRUE(page && page->IsShown());
            Loaded();
            paid = failed = 0;
            AdVideoManager::ViewVideoFor(
                *page, [this] { ++paid; }, [this] { ++failed; }, "Ad_doubleprofit_open");
            // Has to happen after the advert is shown and before the answer arrives, the span in
            // which a player can close the page.
            c.meanwhile(*page);
            Answer(answer);
            EXPECT_EQ(paid + failed, c.heard);
            // Closes the page in the open case too, so that the next round starts by showing it
            // anew.
            page->Close(true);
            game.world.RunFrames(30);
        }
    }
}

TEST(AdVideoManagerAbsent, AnOfferIsRefusedWithALogLineAndNoAnswer) {
    // The game is not started, so there is no manager; the call below goes through a static
    // function, which works without one.
    GameFixture game;
    engine::GameObject& page = game.world.GetWorld().CreateGameObject(std::string(PageConfig::PageDouble));
    engine::LogCapture log;
    int answers = 0;
    AdVideoManager::ViewVideoFor(
        page.GetTransform(), [&] { ++answers; }, [&] { ++answers; }, "Ad_doubleprofit_open");
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(log.Contains("no advert service: Ad_doubleprofit_open not offered"));
}

TEST(AdVideoManagerWithoutHost, EveryAdvertIsRefusedUpToTheDailyCap) {
    GameFixture game;
    game.StartGame();
    engine::GameObject& global = game.world.GetWorld().CreateGameObject("Other");
    // A manager of its own with no host. It is called by reference, because Instance() may give
    // the one the started game made.
    AdVideoManager& adverts = global.AddComponent<AdVideoManager>(nullptr, "");
    adverts.Init();
    int paid = 0;
    int failed = 0;
    for (int today : {0, 100, 101}) {
        SCOPED_TRACE(today);
        GlobalData::SetDailyViewADNum(today);
        adverts.ViewVideo([&] { ++paid; }, [&] { ++failed; }, "Ad_sponsor_accept");
    }
    EXPECT_EQ(paid, 0);
    // A refusal for want of a host runs the failure callback, once for each of the three daily
    // counts, and not silently as for a tap during loading.
    EXPECT_EQ(failed, 3);
}

TEST(AdvertAgentsWithoutANetwork, KeepTheShowingThenFailItAtOnceAndCountNothing) {
    GameFixture game;
    game.StartGame();
    AdVideoAgentGoogle google;
    AdVideoAgentTencent tencent;
    // The list type is spelled out because the two pointers have different types and no common one
    // would be deduced.
    for (AdVideoAgentBase* agent : std::initializer_list<AdVideoAgentBase*>{&google, &tencent}) {
        const int counted = GlobalData::DailyViewADNum();
        int paid = 0;
        std::string failedFor;
        // The failure callback reads eventId while it runs, so the agent has to store the
        // placement before it fails the showing.
        agent->ViewVideo([&] { ++paid; }, [&] { failedFor = agent->eventId; }, "Ad_offline_triple");
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(failedFor, "Ad_offline_triple") << "the placement is kept when the failure runs";
        EXPECT_FALSE(agent->SuccessCallback || agent->FailCallback) << "the showing is over";
        EXPECT_EQ(GlobalData::DailyViewADNum(), counted);
    }
}
