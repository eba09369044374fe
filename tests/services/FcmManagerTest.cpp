/*
 * Plays the anti-addiction service's part to see when a player is let in and when the run ends.
 * Opening the gate hands the host a handler, which the test keeps and calls with result codes: 100
 * runs the clearance and 2005 leaves the service. The other store's agent takes another path,
 * calling the host directly and waiting for a text message. The last test posts such a message to
 * the first agent to show that the two paths stay apart.
 */
#include "services/FcmManager.h"

#include "core/GameContext.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ProgramExit.h"
#include "services/FcmAgentTaptap.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps the anti-addiction handler so the test can answer as the service would.
struct GateHost final : engine::HostBridge {
    // Stays callable after the first answer and after the manager is destroyed; the tests use
    // both.
    engine::FcmHandler answer;
    int requests = 0;
    int exits = 0;
    // What ExitFcm returns; the game requests its own exit only when this is true.
    bool launchScreen = true;

    void LoadAd(const std::string&) override {}
    void ShowRewardVideoAd() override {}
    void InitFcm(const engine::FcmParams&, engine::FcmHandler onResult) override {
        ++requests;
        answer = std::move(onResult);
    }
    bool ExitFcm() override {
        ++exits;
        return launchScreen;
    }
    void SetSharePrivacyConsent(bool) override {}
    void ShowShareMenu(const engine::ShareCard&, engine::ShareHandler) override {}
    void StartAnalytics(const std::string&, const std::string&) override {}
    std::string DeviceId() const override { return "test"; }
    void SetAnalyticsProfile(const std::string&) override {}
    void TrackEvent(const std::string&) override {}
    void EndAnalyticsSession() override {}
    void InitFCMSdk() override { calls.push_back("InitFCMSdk"); }
    void FCM(const std::string& userName) override { calls.push_back("FCM " + userName); }

    std::vector<std::string> calls;
    // Drains at once, so the message has been delivered when this returns.
    void Post(const std::string& result) {
        PostMessage(queue, engine::HostMessage::FcmResult, result);
        queue.Drain();
    }
    engine::MainThreadQueue queue;
};

struct FcmManagerTest : ::testing::Test {
    TestWorld world;
    GateHost host;
    FcmManager& fcm = world.GetWorld().CreateGameObject("Global").AddComponent<FcmManager>(&host);
    int cleared = 0;

    void Open() {
        fcm.OpenFcm([this] { ++cleared; });
    }
};

} // namespace

// The clearance is not used up by the first answer: two answers with 100 run it twice.
TEST_F(FcmManagerTest, EachMayPlayAnswerRunsTheClearance) {
    Open();
    ASSERT_EQ(host.requests, 1);
    EXPECT_EQ(cleared, 0);
    host.answer(100, "ok");
    host.answer(100, "ok");
    EXPECT_EQ(cleared, 2);
}

TEST_F(FcmManagerTest, MustStopLeavesTheServiceAndEndsTheRunAndOtherCodesChangeNothing) {
    Open();
    for (int code : {1, 0, -1}) {
        SCOPED_TRACE(code);
        host.answer(code, "no");
    }
    EXPECT_FALSE(engine::ProgramExit::Requested());
    // Without the service's launch screen the game does not quit by itself.
    host.launchScreen = false;
    // ExitFcm is called here too, but it returns false, so no exit is requested.
    host.answer(2005, "stop");
    EXPECT_FALSE(engine::ProgramExit::Requested());
    host.launchScreen = true;
    host.answer(2005, "stop");
    EXPECT_TRUE(engine::ProgramExit::Requested());
    EXPECT_EQ(engine::ProgramExit::ExitCode(), 0);
    EXPECT_FALSE(engine::ProgramExit::Refusal());
    // The request is process-wide and would otherwise still be set in later tests.
    engine::ProgramExit::Clear();
    EXPECT_EQ(cleared, 0);
    // One call for each 2005 answer, whether or not it led to an exit; 1, 0 and -1 add none.
    EXPECT_EQ(host.exits, 2);
}

TEST_F(FcmManagerTest, AnAnswerAfterTheManagerIsGoneDoesNothing) {
    Open();
    // The host still holds the handler, so the late answer is a real call into code whose manager
    // no longer exists.
    world.GetWorld().DestroyImmediate(fcm.GetGameObject());
    host.answer(100, "late");
    EXPECT_EQ(cleared, 0);
}

TEST(FcmManager, WithoutAHostThePlayerIsLetInAtOnce) {
    TestWorld world;
    // With a null host nobody could ever answer, so OpenFcm runs the clearance itself instead of
    // leaving the player waiting.
    FcmManager& fcm = world.GetWorld().CreateGameObject("Global").AddComponent<FcmManager>(nullptr);
    int cleared = 0;
    fcm.OpenFcm([&] { ++cleared; });
    EXPECT_EQ(cleared, 1);
}

TEST(FcmAgentBase, HasNoGate) {
    FcmAgentBase agent;
    int cleared = 0;
    agent.OpenFcm([&] { ++cleared; });
    agent.OnHandleFCMResult("true");
    // The one run comes from OpenFcm; the "true" message after it adds no second.
    EXPECT_EQ(cleared, 1);
}

// The other store's agent asks through the host activity and is cleared by the host's "true" message only.
TEST_F(FcmManagerTest, TheOtherStoresAgentAsksTheHostAndIsClearedByItsTrueMessage) {
    // Must outlive the context, which keeps a pointer to it, and supplies the name expected in the
    // FCM call.
    const engine::Settings settings = engine::Settings::FromJson({{"fcm", {{"userName", "cpsk58421"}}}});
    const GameContext context({.host = &host, .settings = &settings});
    FcmAgentTaptap agent(&host);
    agent.Init();
    agent.OpenFcm([this] { ++cleared; });
    EXPECT_EQ(host.calls, (std::vector<std::string>{"InitFCMSdk", "FCM cpsk58421"}));
    // The match is exact, so "TRUE" does not clear the player.
    for (const char* result : {"false", "", "TRUE"})
        agent.OnHandleFCMResult(result);
    EXPECT_EQ(cleared, 0);
    agent.OnHandleFCMResult("true");
    EXPECT_EQ(cleared, 1);
}

// Only the store's own service clears its agent: the other store's message is not its answer.
TEST_F(FcmManagerTest, TheStoresOwnAgentIgnoresTheOtherStoresResultMessage) {
    Open();
    host.Post("true");
    EXPECT_EQ(cleared, 0);
    host.answer(100, "ok");
    EXPECT_EQ(cleared, 1);
}
