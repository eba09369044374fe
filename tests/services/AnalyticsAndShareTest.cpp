/*
 * Runs the analytics and share services against the fixture's recording host, reading back what
 * they sent it. Analytics starts with the component, and a tracked event reaches the host's list
 * under a name that depends on the new-user flag. A share sends a card first and gets its outcome
 * later, when the test calls the answer handler held by the host. The services are added after
 * StartGame, on one object whose destruction stands for the services going away. The last two
 * tests share without a host.
 */
#include "core/GlobalData.h"
#include "services/AnalyticsManager.h"
#include "services/ShareAgentTencent.h"
#include "services/ShareManager.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct AnalyticsAndShareTest : ::testing::Test {
    GameFixture game;
    engine::GameObject* global = nullptr;

    void SetUp() override {
        game.StartGame();
        global = &game.world.GetWorld().CreateGameObject("Services");
        global->AddComponent<AnalyticsManager>(&game.host, "5A6B7C8D9E0F1A2B3C4D5E6F708192A3");
        // The flag is set before any event because it changes event names: with false "Story_end"
        // is sent as it is, with true it becomes "Story_end_new".
        GlobalData::SetIsNewUser(false);
    }
    // Adds a new component on each call, so a test calls it once and keeps the reference.
    ShareManager& Sharing() {
        return global->AddComponent<ShareManager>(
            &game.host, ShareCardTexts{"https://example.test/app", "https://img.test"}, false);
    }
};

} // namespace

TEST_F(AnalyticsAndShareTest, TheServiceStartsWithTheKeyAndEventsGetNewOnTheFirstDay) {
    EXPECT_EQ(game.host.analyticsKey, "5A6B7C8D9E0F1A2B3C4D5E6F708192A3");
    EXPECT_EQ(game.host.profile, "Usertest");
    AnalyticsManager::Track("Story_end");
    GlobalData::SetIsNewUser(true);
    AnalyticsManager::Track("Story_end");
    EXPECT_EQ(game.host.events, (std::vector<std::string>{"Story_end", "Story_end_new"}));
    // Destroying the object is what ends the session, so the flag is read after it.
    game.world.GetWorld().DestroyImmediate(*global);
    EXPECT_TRUE(game.host.sessionEnded);
}

TEST_F(AnalyticsAndShareTest, AShareShowsTheWeChatCardAndItsResultRunsOneCallback) {
    ShareManager& share = Sharing();
    EXPECT_FALSE(game.host.privacyConsent) << "the consent setting is reported as it stands";
    struct Case {
        engine::ShareState state;
        int paid, failed;
        std::vector<std::string> events;
    };
    // Cancel counts as a failure, while Upload is no final result: it runs neither callback and
    // leaves "Share_click" as the lone event.
    const Case cases[] = {
        {engine::ShareState::Success, 1, 0, {"Share_click", "Share_success"}},
        {engine::ShareState::Fail, 0, 1, {"Share_click", "Share_fail"}},
        {engine::ShareState::Cancel, 0, 1, {"Share_click", "Share_fail"}},
        {engine::ShareState::Upload, 0, 0, {"Share_click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        int paid = 0;
        int failed = 0;
        // Each row compares the whole event list, so events of the row before must go first.
        game.host.events.clear();
        share.Share([&] { ++paid; }, [&] { ++failed; });
        game.host.shareAnswer(engine::ShareResult{1, c.state, ShareAgentCSJ::PlatformWeChat, {}, {}});
        EXPECT_EQ(paid, c.paid);
        EXPECT_EQ(failed, c.failed);
        EXPECT_EQ(game.host.events, c.events);
    }
    const engine::ShareCard& card = game.host.shares.back();
    EXPECT_EQ(card.platforms, std::vector<int>{22});
    EXPECT_EQ(card.general.url, "https://example.test/app");
    EXPECT_EQ(card.general.contentType, 2);
    EXPECT_EQ(card.byPlatform.at(22).imageUrl, "https://img.test/kelmar2/share.png");
    EXPECT_EQ(card.byPlatform.at(22).contentType, 4);
    EXPECT_EQ(card.byPlatform.at(22).text, card.general.comment);
}

TEST_F(AnalyticsAndShareTest, AResultAfterTheShareServiceIsGoneDoesNothing) {
    int paid = 0;
    Sharing().Share([&] { ++paid; }, {});
    game.world.GetWorld().DestroyImmediate(*global);
    // A Success would raise the count to 1 if the destroyed service still ran its callback.
    game.host.shareAnswer(engine::ShareResult{1, engine::ShareState::Success, 22, {}, {}});
    EXPECT_EQ(paid, 0);
}

TEST(ShareWithoutHost, TheSecondShareServiceFailsAtOnceAndForgetsTheShare) {
    GameFixture game;
    game.StartGame();
    ShareAgentTencent agent;
    int paid = 0;
    int failed = 0;
    agent.Share([&] { ++paid; }, [&] { ++failed; });
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 1);
    // Both callbacks are dropped, including the success one that never ran, so nothing captured by
    // them is kept.
    EXPECT_FALSE(agent.SuccessCallback || agent.FailCallback);
}

TEST(ShareWithoutHost, AShareFailsAtOnce) {
    GameFixture game;
    game.StartGame();
    ShareManager& share =
        game.world.GetWorld().CreateGameObject("S").AddComponent<ShareManager>(nullptr, ShareCardTexts{}, true);
    int failed = 0;
    share.Share({}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
}
