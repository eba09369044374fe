/*
 * The frame loop is tested on a headless backend: what a frame does and in which order, how much
 * time it passes on, and what ends a run. Behaviours placed in the world count, log or ask for
 * things from inside Update, and the tests compare that with the loop's frame count and the
 * world's times. RunHeadless takes the seconds to play, or nothing for a run that only a quit
 * ends, and optionally a condition that makes it wait. Quits kept in ProgramExit last beyond a
 * test, so they have to be cleared.
 */
#include "engine/backend/RunLoop.h"
#include "engine/coro/Wait.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ProgramExit.h"
#include "engine/scene/World.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

TEST(RunLoop, LosingFocusPausesFrameTimeWhileTheWallClockGoesOn) {
    CallLog log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    world.CreateGameObject("game").AddComponent<RecordingBehaviour>("game", log);
    test.Step(1.0);
    const std::int64_t frames = world.GetTime().FrameCount();
    // Start and the updates of the first second are dropped, so the log compared below holds only
    // what losing focus causes.
    log.clear();

    test.SetFocus(false);
    test.Step(2 * 3600.0, 1);
    EXPECT_EQ(world.GetTime().FrameCount(), frames);
    EXPECT_NEAR(world.GetTime().GameTime(), 1.0, 1e-6);
    EXPECT_NEAR(world.GetTime().UnscaledTime(), 1.0, 1e-6);
    // The clock has moved by one second and then two hours from 09:30:00, although no frame was
    // counted.
    EXPECT_EQ(test.Clock().Now().Format(), "2024/03/15 11:30:01");
    EXPECT_EQ(log, (CallLog{"game.Unfocus"}));

    test.SetFocus(true);
    test.RunFrames(1);
    EXPECT_EQ(world.GetTime().FrameCount(), frames + 1);
    // The first frame after focus returns is an ordinary 1/60 s; the two hours away are not handed
    // to the game as one huge step.
    EXPECT_NEAR(world.GetTime().UnscaledTime(), 1.0 + 1.0 / 60.0, 1e-6);
}

TEST(RunLoop, TheBackendsFocusReachesTheWorldAtTheNextFrame) {
    TestWorld test;
    // Set on the backend and not on the world, which learns of it when the loop runs. The frames
    // are still presented while the world's frame count stands still.
    test.Backend().SetFocus(false);
    test.RunFrames(3);
    EXPECT_FALSE(test.GetWorld().HasFocus());
    EXPECT_EQ(test.GetWorld().GetTime().FrameCount(), 0);
    EXPECT_EQ(test.Backend().PresentedFrames(), 3);
}

TEST(RunLoop, HeadlessRunPlaysTheSecondsAskedAtItsSpeedThenQuits) {
    CallLog log;
    TestWorld test;
    engine::World& world = test.GetWorld();
    world.GetTime().SetTimeScale(2.0);
    world.CreateGameObject("game").AddComponent<RecordingBehaviour>("game", log);
    engine::RunLoop loop(world, test.Backend());
    loop.RunHeadless(5.0);
    // 5 s at double speed are 10 s of game time, so 600 steps of 1/60 s. Each takes 1/120 s of
    // real time, which is 8333333 whole nanoseconds; 600 of them fall 200 ns short of 5 s, and
    // that rest is the 601st frame.
    EXPECT_EQ(loop.FramesRun(), 601); // game steps of 1/60 s, the last one shorter
    EXPECT_EQ(world.GetTime().UnscaledNanos(), 5'000'000'000);
    EXPECT_EQ(world.GetTime().GameNanos(), 10'000'000'000);
    EXPECT_EQ(log.back(), "game.Quit");
}

namespace {

// Notes the longest game step of a frame.
struct StepWatch : engine::Behaviour {
    double longest = 0;
    void Update() override { longest = std::max(longest, GetWorld().GetTime().DeltaTime()); }
};

} // namespace

TEST(RunLoop, HeadlessFramesKeepTheirGameStepSmallAndTheLastEndsAtTheTimeAsked) {
    const struct {
        double timeScale, runSpeed;
        double seconds;
        std::int64_t frames;
    } cases[] = {
        {1, 1, 0.05, 3},       // three whole frames of 1/60 s
        {1, 1, 1.01, 61},      // the last frame is shorter
        {0.5, 1, 1, 60},       // slower than real time
        {8, 1, 1, 481},        // 8/60 s would pass the step's bound: game steps of 1/60 s, the last shorter
        {1, 1000, 0.03, 1800}, // the highest speed the command line takes: 30 s of game time
        {2, 1000, 0.03, 3601}, // the frenzy's double speed on top of it
        {1, 1000, 0.00001, 1}, // less than one bounded step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " x " << c.runSpeed << ", " << c.seconds << " s");
        TestWorld test;
        engine::World& world = test.GetWorld();
        world.GetTime().SetTimeScale(c.timeScale);
        world.GetTime().SetRunSpeed(c.runSpeed);
        // Both factors speed up the game, so it is their product that decides how far a real step
        // has to shrink to keep the game step within its bound.
        const double speed = c.timeScale * c.runSpeed;
        auto& watch = world.CreateGameObject("watch").AddComponent<StepWatch>();
        engine::RunLoop loop(world, test.Backend());
        loop.RunHeadless(c.seconds);
        EXPECT_EQ(loop.FramesRun(), c.frames);
        // The run's frames round to whole nanoseconds, which the speed multiplies.
        const double rounding = c.runSpeed * static_cast<double>(c.frames);
        // Unscaled time follows the run speed but not the time scale, and game time follows both.
        // For scale 2 and speed 1000, 0.03 s come to 30 s unscaled and 60 s of game time.
        EXPECT_NEAR(static_cast<double>(world.GetTime().UnscaledNanos()), c.seconds * c.runSpeed * 1e9, rounding);
        EXPECT_NEAR(static_cast<double>(world.GetTime().GameNanos()), c.seconds * speed * 1e9, rounding);
        // A real step rounds to whole nanoseconds, which the speed multiplies.
        EXPECT_LE(watch.longest, engine::RunLoop::MaxHeadlessGameStep + speed * 1e-9);
    }
}

// Game frames run far faster than real time, so without waiting an answer would arrive many frames
// late, and how many would depend on the server. The loop is held while a request is in flight, so
// a quick answer and both timeouts of 300 ms reach the game in the frame after the one that asked.
TEST(RunLoop, HeadlessGameTimeWaitsForAnAnswerDueWhateverTheServerDoes) {
    using namespace std::chrono_literals;
    testsupport::LoopbackHttpServer server;
    server.Reply("/at-once", 200, "{}");
    server.SlowDrip("/drip", 20ms);
    server.NeverAnswer("/silent");
    const struct {
        const char* path;
        engine::HttpError error;
    } cases[] = {
        {"/at-once", engine::HttpError::None},
        {"/drip", engine::HttpError::Timeout},
        {"/silent", engine::HttpError::Timeout},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TestWorld test;
        engine::HttpClient client(engine::MainThreadQueue::Instance());
        // A late answer (the fault this pins) must not reach a later case's world.
        const auto alive = std::make_shared<int>(0);
        engine::World& world = test.GetWorld();
        struct Asker : engine::Behaviour {
            std::function<void()> ask;
            std::int64_t askedIn = 0;
            void Update() override {
                // Asks once, in the third frame, so that frames pass both before the request and
                // after it.
                if (GetWorld().GetTime().FrameCount() != 3) return;
                askedIn = GetWorld().GetTime().FrameCount();
                ask();
            }
        };
        auto& asker = world.CreateGameObject("asker").AddComponent<Asker>();
        std::int64_t answeredIn = 0;
        // Starts at a value that no case expects, so a callback that never ran cannot pass for an
        // answer.
        engine::HttpError error = engine::HttpError::Canceled;
        asker.ask = [&] {
            client.Get(
                server.Url(c.path), 300ms,
                [&](const engine::HttpResponse& response) {
                    answeredIn = world.GetTime().FrameCount();
                    error = response.error;
                },
                alive);
        };
        engine::RunLoop loop(world, test.Backend());
        // The second argument is the condition to wait on: while it returns true, game time does
        // not go on.
        loop.RunHeadless(5.0, [&client] { return client.InFlight() > 0; });
        EXPECT_EQ(asker.askedIn, 3);
        EXPECT_EQ(answeredIn, 4);
        EXPECT_EQ(error, c.error);
    }
}

TEST(RunLoop, AQuitAskedByTheGameEndsTheRunBeforeTheNextFrame) {
    TestWorld test;
    struct Quitter : engine::Behaviour {
        void Update() override {
            // The frame that asks to quit is still completed and counted, hence exactly ten
            // frames, and the number given becomes the exit code.
            if (GetWorld().GetTime().FrameCount() == 10) engine::ProgramExit::Quit(3);
        }
    };
    test.GetWorld().CreateGameObject("quitter").AddComponent<Quitter>();
    engine::RunLoop loop(test.GetWorld(), test.Backend());
    // No length is given, so the quit is the only thing that ends this run.
    loop.RunHeadless(std::nullopt);
    EXPECT_EQ(loop.FramesRun(), 10);
    EXPECT_EQ(engine::ProgramExit::ExitCode(), 3);
    engine::ProgramExit::Clear();
}

TEST(RunLoop, AQuitRequestEndsTheRunBeforeTheNextFrame) {
    TestWorld test;
    struct Quitter : engine::Behaviour {
        // Filled in after the component is added and before the loop starts; Update uses it
        // without a check.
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
    // With a fixed step as long as a frame, the one frame run below holds exactly one fixed step.
    world.GetTime().SetFixedDeltaTime(1.0 / 60.0);
    struct Phase : engine::System {
        CallLog& log;
        const char* name;
        Phase(CallLog& log, const char* name) : log(log), name(name) {}
        void Tick(const engine::Time&) override { log.push_back(name); }
    };
    using engine::SystemPhase;
    // Registered in the reverse of the order they run in, so the log can come out right only if
    // the phase decides and not the order of registration.
    world.AddSystem<Phase>(SystemPhase::AfterLateUpdate, log, "AfterLateUpdate");
    world.AddSystem<Phase>(SystemPhase::AfterCoroutines, log, "AfterCoroutines");
    world.AddSystem<Phase>(SystemPhase::AfterUpdate, log, "AfterUpdate");
    world.AddSystem<Phase>(SystemPhase::FixedStep, log, "FixedStep");
    world.AddSystem<Phase>(SystemPhase::Input, log, "Input");
    auto& game = world.CreateGameObject("game").AddComponent<RecordingBehaviour>("game", log);
    // The lambda captures nothing: the log and the text are parameters, which the coroutine keeps
    // for itself after the call has returned. The log is held by reference and has to outlive the
    // coroutine.
    auto note = [](CallLog& log, const char* what, engine::Wait wait) -> engine::Coroutine {
        co_await std::move(wait);
        log.push_back(what);
    };
    game.StartCoroutine(note(log, "coroutine", engine::NextFrame()));
    game.StartCoroutine(note(log, "end of frame", engine::EndOfFrame()));
    engine::MainThreadQueue::Instance().Post([&log] { log.push_back("queued work"); });
    // Whatever was logged while the objects were set up is dropped, so the comparison covers a
    // single frame.
    log.clear();
    test.RunFrames(1);
    // Queued work runs before Start and the updates, so an answer posted to the main thread is
    // there for the same frame's Update. Each system phase follows the behaviours' step it is
    // named after, and a wait for the end of the frame resumes last of all.
    EXPECT_EQ(log, (CallLog{"Input", "queued work", "game.Start", "game.FixedUpdate", "FixedStep", "game.Update",
                            "AfterUpdate", "coroutine", "AfterCoroutines", "game.LateUpdate", "AfterLateUpdate",
                            "end of frame"}));
    EXPECT_NE(world.FindSystem<Phase>(), nullptr);
}
