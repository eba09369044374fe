/*
 * Checks when coroutines started on a Behaviour resume, and what ends them and frees their frames.
 * The small coroutines at the top report through references to counters and a log; a test starts
 * them through an Owner, steps the world with RunFrames and compares what they wrote. FrameGuard
 * makes the freeing of a frame countable, which tells a stopped coroutine from one that is merely
 * no longer resumed. Whatever a coroutine refers to has to outlive its frame.
 */
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using engine::Coroutine;
using engine::GameObject;

namespace {

struct Owner : engine::Behaviour {};

// Counts the coroutine frames that went away, finished or stopped.
struct FrameGuard {
    int& gone;
    ~FrameGuard() { ++gone; }
};

// makeWait is taken by value so that it lives in the coroutine's frame; time and resumedAt are
// references and must outlast the wait. The frame number is read only after resumption.
Coroutine WaitThenNote(std::function<engine::Wait()> makeWait, const engine::Time& time, std::int64_t& resumedAt) {
    co_await makeWait();
    resumedAt = time.FrameCount();
}

// Has no end of its own: only destroying the suspended frame runs the guard's destructor. The
// count goes up after the wait, so starting it leaves count at 0 and each resumption adds one.
Coroutine CountFrames(int& count, int& gone) {
    FrameGuard guard{gone};
    while (true) {
        co_await engine::NextFrame();
        ++count;
    }
}

Coroutine Note(CallLog& log, std::string what, std::function<engine::Wait()> makeWait) {
    log.push_back(what + " begins");
    co_await makeWait();
    log.push_back(what + " resumed");
}

Coroutine Child(CallLog& log, int& gone) {
    FrameGuard guard{gone};
    log.push_back("child begins");
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    log.push_back("child ends");
}

// The awaited Child is a temporary kept in this coroutine's frame until the co_await ends, so
// freeing the parent's frame while it waits frees the child's too.
Coroutine Parent(CallLog& log, int& gone, const engine::Time& time) {
    log.push_back("parent begins");
    co_await Child(log, gone);
    log.push_back("parent continues in frame " + std::to_string(time.FrameCount()));
}

class CoroutineTest : public ::testing::Test {
protected:
    // Declared before the world: frames still suspended when it ends write into these.
    CallLog log;
    int count = 0;
    int other = 0;
    int gone = 0;
    TestWorld test;
    // Each initializer from here on uses a member above it, so the order of declaration matters.
    engine::World& world = test.GetWorld();
    const engine::Time& time = world.GetTime();
    GameObject& object = world.CreateGameObject("owner");
    Owner& owner = object.AddComponent<Owner>();
};

} // namespace

// The cases share one world, so frames are counted from each case's own start. Needing 6 frames
// for 0.1 s implies a step of at least 0.1/6 s and under 0.02 s; at double speed each frame counts
// twice, hence 3.
TEST_F(CoroutineTest, EachWaitEndsInTheFrameItsClockSays) {
    struct Case {
        const char* name;
        double timeScale;
        std::function<engine::Wait(std::int64_t started)> makeWait;
        std::int64_t frame; // 0: not within 20 frames
    };
    const Case cases[] = {
        {"next frame", 1, [](std::int64_t) { return engine::NextFrame(); }, 1},
        {"zero seconds still waits a frame", 1, [](std::int64_t) { return engine::WaitForSeconds(0); }, 1},
        {"game seconds", 1, [](std::int64_t) { return engine::WaitForSeconds(0.1); }, 6},
        {"game seconds at double speed", 2, [](std::int64_t) { return engine::WaitForSeconds(0.1); }, 3},
        {"game seconds while time stands", 0, [](std::int64_t) { return engine::WaitForSeconds(0.1); }, 0},
        {"real seconds at double speed", 2, [](std::int64_t) { return engine::WaitForSecondsRealtime(0.1); }, 6},
        {"real seconds while time stands", 0, [](std::int64_t) { return engine::WaitForSecondsRealtime(0.1); }, 6},
        {"until a condition", 1,
         [this](std::int64_t started) {
             // The condition is polled after this lambda has returned, so it must copy started; a
             // reference to the parameter would dangle.
             return engine::WaitUntil([=, this] { return time.FrameCount() >= started + 4; });
         },
         4},
        {"while a condition", 1,
         [this](std::int64_t started) {
             return engine::WaitWhile([=, this] { return time.FrameCount() < started + 4; });
         },
         4},
        {"end of frame", 1, [](std::int64_t) { return engine::EndOfFrame(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world.GetTime().SetTimeScale(c.timeScale);
        const std::int64_t started = time.FrameCount();
        std::int64_t resumedAt = -1;
        owner.StartCoroutine(WaitThenNote([&] { return c.makeWait(started); }, time, resumedAt));
        for (int i = 0; i < 20 && resumedAt < 0; ++i)
            test.RunFrames(1);
        EXPECT_EQ(resumedAt < 0 ? 0 : resumedAt - started, c.frame);
        // The case that never resumes is still suspended here and refers to resumedAt, which goes
        // out of scope with this iteration.
        owner.StopAllCoroutines();
    }
}

TEST_F(CoroutineTest, StartRunsAtOnceToTheFirstWaitAndEndOfFrameComesAfterLateUpdate) {
    owner.StartCoroutine(Note(log, "next", [] { return engine::NextFrame(); }));
    owner.StartCoroutine(Note(log, "end", [] { return engine::EndOfFrame(); }));
    EXPECT_EQ(log, (CallLog{"next begins", "end begins"}));
    test.RunFrames(1);
    EXPECT_EQ(log, (CallLog{"next begins", "end begins", "next resumed", "end resumed"}));
}

TEST_F(CoroutineTest, EndOfFrameAwaitedAtTheEndOfAFrameWaitsForTheNextOne) {
    int ends = 0;
    // The counter is passed as a parameter, not captured: a coroutine lambda's captures stay in
    // the closure object, while its parameters are kept in the coroutine's frame.
    auto twice = [](int& ends) -> Coroutine {
        co_await engine::EndOfFrame();
        ++ends;
        // This wait begins while the end of a frame is being handled. If that same frame could
        // satisfy it, ends would already be 2 after one RunFrames.
        co_await engine::EndOfFrame();
        ++ends;
    };
    owner.StartCoroutine(twice(ends));
    test.RunFrames(1);
    EXPECT_EQ(ends, 1);
    test.RunFrames(1);
    EXPECT_EQ(ends, 2);
}

TEST_F(CoroutineTest, DeactivatingAParentStopsTheChildsCoroutinesAndFreesTheirFrames) {
    GameObject& child = world.CreateGameObject("child", &object.GetTransform());
    Owner& childOwner = child.AddComponent<Owner>();
    childOwner.StartCoroutine(CountFrames(count, gone));
    test.RunFrames(2);
    EXPECT_EQ(count, 2);

    // The frame is freed inside this call, before any further frame runs. Activating the object
    // again does not bring the coroutine back, so count stays at 2.
    object.SetActive(false);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(world.Coroutines().RunningCount(), 0u);
    object.SetActive(true);
    test.RunFrames(2);
    EXPECT_EQ(count, 2);
}

// Unlike deactivating the object, disabling only the behaviour leaves its coroutines being
// resumed: two frames still give a count of 2.
TEST_F(CoroutineTest, DisablingTheBehaviourAloneKeepsItsCoroutines) {
    owner.StartCoroutine(CountFrames(count, gone));
    owner.SetEnabled(false);
    test.RunFrames(2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(gone, 0);
}

TEST_F(CoroutineTest, DestroyingTheOwnerStopsItsCoroutinesAtTheEndOfTheFrame) {
    owner.StartCoroutine(CountFrames(count, gone));
    // Destruction is deferred: the coroutine is still resumed once in the next frame, making count
    // 1, and its frame is freed before that RunFrames returns.
    world.Destroy(object);
    EXPECT_EQ(gone, 0);
    test.RunFrames(1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(gone, 1);
    test.RunFrames(1);
    EXPECT_EQ(count, 1);
}

TEST_F(CoroutineTest, StartingOnAnInactiveObjectDoesNothingAndWarns) {
    object.SetActive(false);
    engine::LogCapture capture;
    // An id of 0 reports that nothing was started.
    EXPECT_EQ(owner.StartCoroutine(CountFrames(count, gone)), 0u);
    EXPECT_TRUE(capture.Contains("coroutine not started: object 'owner' is inactive"));
    EXPECT_EQ(world.Coroutines().RunningCount(), 0u);
}

TEST_F(CoroutineTest, StopCoroutineEndsOnlyTheOneNamed) {
    const engine::CoroutineId id = owner.StartCoroutine(CountFrames(count, gone));
    owner.StartCoroutine(CountFrames(other, gone));
    test.RunFrames(1);
    // Both counters stand at 1 here. The second frame reaches only the other coroutine, so it ends
    // at 2 while count stays at 1, and one frame has been freed.
    owner.StopCoroutine(id);
    test.RunFrames(1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(gone, 1);
}

TEST_F(CoroutineTest, ACoroutineThatStopsItselfEndsAtItsNextWait) {
    auto selfStopping = [](Owner& owner, CallLog& log) -> Coroutine {
        co_await engine::NextFrame();
        // The coroutine is executing here, so its frame cannot be freed under it. It runs on to
        // the next co_await and is not resumed from there, which is why "after stop" is logged and
        // "never" is not.
        owner.StopAllCoroutines();
        log.push_back("after stop");
        co_await engine::NextFrame();
        log.push_back("never");
    };
    owner.StartCoroutine(selfStopping(owner, log));
    test.RunFrames(3);
    EXPECT_EQ(log, (CallLog{"after stop"}));
    EXPECT_EQ(world.Coroutines().RunningCount(), 0u);
}

// The child waits twice and so ends in frame 2; the parent goes on in that same frame, without
// losing another one to the handover.
TEST_F(CoroutineTest, AnAwaitedCoroutineRunsAtOnceAndItsCallerContinuesWhenItEnds) {
    owner.StartCoroutine(Parent(log, gone, time));
    EXPECT_EQ(log, (CallLog{"parent begins", "child begins"}));
    test.RunFrames(3);
    EXPECT_EQ(log, (CallLog{"parent begins", "child begins", "child ends", "parent continues in frame 2"}));
    EXPECT_EQ(gone, 1);
}

TEST_F(CoroutineTest, StoppingACallerFreesTheCoroutineItAwaits) {
    owner.StartCoroutine(Parent(log, gone, time));
    // Only the parent was started on the owner, yet the child's guard has run as soon as this
    // returns.
    owner.StopAllCoroutines();
    EXPECT_EQ(gone, 1);
    test.RunFrames(3);
    EXPECT_EQ(log, (CallLog{"parent begins", "child begins"}));
}

TEST_F(CoroutineTest, AwaitingASceneLoadResumesOnceItIsDone) {
    world.Scenes().Register("MainScene", [](engine::Scene&) {});
    GameObject& keeper = world.CreateGameObject("keeper");
    // The waiting coroutine belongs to an object kept across the load, so the change of scene does
    // not stop it before it can resume.
    world.DontDestroyOnLoad(keeper);
    Owner& keeperOwner = keeper.AddComponent<Owner>();
    auto operation = world.Scenes().LoadSceneAsync("MainScene");
    std::string seen;
    // Taking the shared_ptr by value lets the coroutine's frame share ownership of the operation
    // while it waits.
    auto awaitLoad = [](std::shared_ptr<engine::AsyncOperation> operation, engine::World& world,
                        std::string& seen) -> Coroutine {
        co_await operation;
        seen = world.Scenes().ActiveSceneName();
    };
    keeperOwner.StartCoroutine(awaitLoad(operation, world, seen));
    test.RunFrames(3);
    EXPECT_TRUE(seen.empty());
    test.RunFrames(1);
    EXPECT_EQ(seen, "MainScene");
}

TEST_F(CoroutineTest, AnExceptionEndsTheCoroutineAndIsLogged) {
    auto throwing = []() -> Coroutine {
        co_await engine::NextFrame();
        // Thrown after the first wait, so the exception arises while the world resumes the
        // coroutine, and RunFrames must still return normally.
        throw std::runtime_error("bad row");
    };
    engine::LogCapture capture;
    owner.StartCoroutine(throwing());
    test.RunFrames(2);
    EXPECT_TRUE(capture.Contains("a coroutine stopped on an exception: bad row"));
    EXPECT_EQ(world.Coroutines().RunningCount(), 0u);
}

// Uses no fixture, because the world has to end inside the test. The counters sit outside the
// inner block so that the guards can still write to them while the world is torn down.
TEST(Coroutine, EndingTheWorldFreesEverySuspendedFrame) {
    int count = 0, gone = 0;
    {
        TestWorld test;
        Owner& owner = test.GetWorld().CreateGameObject("owner").AddComponent<Owner>();
        owner.StartCoroutine(CountFrames(count, gone));
        owner.StartCoroutine(CountFrames(count, gone));
        test.RunFrames(1);
    }
    EXPECT_EQ(gone, 2);
}
