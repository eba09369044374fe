#include "engine/backend/RunLoop.h"
#include "engine/coro/Wait.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

TEST(RunLoop, LosingFocusPausesFrameTimeWhileTheWallClockGoesOn) {
    CallLog log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    world.CreateGameObject("game").AddComponent<RecordingBehaviour>("game", log);
    test.Step(1.0);
    const std::int64_t frames = world.GetTime().FrameCount();
    log.clear();

    test.SetFocus(false);
    test.Step(2 * 3600.0, 1);
    EXPECT_EQ(world.GetTime().FrameCount(), frames);
    EXPECT_NEAR(world.GetTime().GameTime(), 1.0, 1e-6);
    EXPECT_NEAR(world.GetTime().UnscaledTime(), 1.0, 1e-6);
    EXPECT_EQ(test.Clock().Now().Format(), "2024/03/15 11:30:01");
    EXPECT_EQ(log, (CallLog{"game.Unfocus"}));

    test.SetFocus(true);
    test.RunFrames(1);
    EXPECT_EQ(world.GetTime().FrameCount(), frames + 1);
    EXPECT_NEAR(world.GetTime().UnscaledTime(), 1.0 + 1.0 / 60.0, 1e-6);
}

TEST(RunLoop, TheBackendsFocusReachesTheWorldAtTheNextFrame) {
    TestWorld test;
    test.Backend().SetFocus(false);
    test.RunFrames(3);
    EXPECT_FALSE(test.GetWorld().HasFocus());
    EXPECT_EQ(test.GetWorld().GetTime().FrameCount(), 0);
    EXPECT_EQ(test.Backend().PresentedFrames(), 3);
}

TEST(RunLoop, HeadlessRunPlaysTheGameTimeAskedThenQuits) {
    CallLog log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    world.GetTime().SetTimeScale(2.0);
    world.CreateGameObject("game").AddComponent<RecordingBehaviour>("game", log);
    engine::RunLoop loop(world, test.Backend());
    loop.RunHeadless(5.0);
    EXPECT_EQ(loop.FramesRun(), 150);
    EXPECT_GE(world.GetTime().GameTime(), 5.0);
    EXPECT_EQ(log.back(), "game.Quit");
}

TEST(RunLoop, AQuitRequestEndsTheRunBeforeTheNextFrame) {
    TestWorld test;
    struct Quitter : engine::Behaviour {
        engine::HeadlessBackend* backend = nullptr;
        void Update() override {
            if (GetWorld().GetTime().FrameCount() == 10) backend->RequestQuit();
        }
    };
    test.GetWorld().CreateGameObject("quitter").AddComponent<Quitter>().backend = &test.Backend();
    engine::RunLoop loop(test.GetWorld(), test.Backend());
    loop.RunHeadless(std::nullopt);
    EXPECT_EQ(loop.FramesRun(), 10);
}

TEST(RunLoop, FrameRunsItsPhasesInTheDocumentedOrder) {
    CallLog log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    world.GetTime().SetFixedDeltaTime(1.0 / 60.0);
    struct Phase : engine::System {
        CallLog& log;
        const char* name;
        Phase(CallLog& log, const char* name) : log(log), name(name) {}
        void Tick(const engine::Time&) override { log.push_back(name); }
    };
    using engine::SystemPhase;
    world.AddSystem<Phase>(SystemPhase::AfterLateUpdate, log, "AfterLateUpdate");
    world.AddSystem<Phase>(SystemPhase::AfterCoroutines, log, "AfterCoroutines");
    world.AddSystem<Phase>(SystemPhase::AfterUpdate, log, "AfterUpdate");
    world.AddSystem<Phase>(SystemPhase::FixedStep, log, "FixedStep");
    world.AddSystem<Phase>(SystemPhase::Input, log, "Input");
    auto& game = world.CreateGameObject("game").AddComponent<RecordingBehaviour>("game", log);
    auto note = [](CallLog& log, const char* what, engine::Wait wait) -> engine::Coroutine {
        co_await std::move(wait);
        log.push_back(what);
    };
    game.StartCoroutine(note(log, "coroutine", engine::NextFrame()));
    game.StartCoroutine(note(log, "end of frame", engine::EndOfFrame()));
    engine::MainThreadQueue::Instance().Post([&log] { log.push_back("queued work"); });
    log.clear();
    test.RunFrames(1);
    EXPECT_EQ(log, (CallLog{"Input", "queued work", "game.Start", "game.FixedUpdate", "FixedStep", "game.Update",
                            "AfterUpdate", "coroutine", "AfterCoroutines", "game.LateUpdate", "AfterLateUpdate",
                            "end of frame"}));
    EXPECT_NE(world.FindSystem<Phase>(), nullptr);
}
