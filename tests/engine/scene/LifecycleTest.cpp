/*
 * Pins down which lifecycle hooks a behaviour gets, in what order and in which frame. Behaviours
 * write their hooks to a shared log, Frame adds "--" before it runs a frame, and the tests compare
 * the whole log, so an extra call fails as surely as a missing one. In the large table each case
 * acts on a new world and lists the log it expects. The remaining tests cover building from a
 * template, a fixed step that comes due and a hook that throws.
 */
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using engine::GameObject;

namespace {

struct LifecycleCase {
    const char* name;
    std::function<void(TestWorld&, CallLog&)> act;
    CallLog expected;
};

// The object is active, so Awake and OnEnable are already in the log when this returns. The label
// serves as both the object's name and the prefix of its log entries.
RecordingBehaviour& AddRecorder(engine::World& world, const char* label, CallLog& log) {
    return world.CreateGameObject(label).AddComponent<RecordingBehaviour>(label, log);
}

void Frame(TestWorld& world, CallLog& log) {
    // The marker goes in first, so hooks run by the frame come after it and those set off between
    // frames come before it.
    log.push_back("--");
    world.RunFrames(1);
}

// Runs `action` in the next Update of `actor`, once.
void InNextUpdate(RecordingBehaviour& actor, std::function<void()> action) {
    actor.onUpdate = [&actor, action = std::move(action)] {
        action();
        actor.onUpdate = nullptr;
    };
}

// After a first frame, switches `subject` off and runs a frame in whose Update `actor` switches it back on.
void SwitchOnFromUpdate(TestWorld& world, CallLog& log, RecordingBehaviour& actor, RecordingBehaviour& subject) {
    // This frame gets Start out of the way for both. The subject then returns as a started
    // behaviour, which may update in the same pass; one not yet started would have to wait for its
    // Start.
    Frame(world, log);
    subject.SetEnabled(false);
    InNextUpdate(actor, [&subject] { subject.SetEnabled(true); });
    // Drops the first frame and the OnDisable, so the expected log begins at the second frame's
    // marker.
    log.clear();
    Frame(world, log);
}

// A class with a LateUpdate and none of the other per-frame hooks.
class LateOnly : public engine::Behaviour {
public:
    LateOnly(std::string label, CallLog& log) : label(std::move(label)), log(&log) {}
    using Behaviour::SetResting;

private:
    void LateUpdate() override { log->push_back(label + ".LateUpdate"); }

    std::string label;
    CallLog* log;
};

} // namespace

TEST(Lifecycle, HooksRunInTheirOrderForEachWayOfComingAndGoing) {
    const LifecycleCase cases[] = {
        {"created active, two frames",
         [](TestWorld& w, CallLog& log) {
             AddRecorder(w.GetWorld(), "a", log);
             Frame(w, log);
             Frame(w, log);
         },
         {"a.Awake", "a.OnEnable", "--", "a.Start", "a.Update", "a.LateUpdate", "--", "a.Update", "a.LateUpdate"}},
        {"two behaviours go in creation order",
         [](TestWorld& w, CallLog& log) {
             AddRecorder(w.GetWorld(), "a", log);
             AddRecorder(w.GetWorld(), "b", log);
             Frame(w, log);
         },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "--", "a.Start", "b.Start", "a.Update", "b.Update",
          "a.LateUpdate", "b.LateUpdate"}},
        {"added to an inactive object wakes on activation",
         [](TestWorld& w, CallLog& log) {
             GameObject& object = w.GetWorld().CreateGameObject("a");
             object.SetActive(false);
             object.AddComponent<RecordingBehaviour>("a", log);
             Frame(w, log);
             object.SetActive(true);
             Frame(w, log);
         },
         {"--", "a.Awake", "a.OnEnable", "--", "a.Start", "a.Update", "a.LateUpdate"}},
        {"disabled behaviour is awake but not started until enabled",
         [](TestWorld& w, CallLog& log) {
             GameObject& object = w.GetWorld().CreateGameObject("a");
             auto& a = object.AddComponent<RecordingBehaviour>("a", log);
             // Awake has run by now and is not repeated. Start waits for the first frame that
             // finds the behaviour enabled, which is the second one here.
             a.SetEnabled(false);
             Frame(w, log);
             a.SetEnabled(true);
             Frame(w, log);
         },
         {"a.Awake", "a.OnEnable", "a.OnDisable", "--", "a.OnEnable", "--", "a.Start", "a.Update", "a.LateUpdate"}},
        {"created during an Update starts before its first Update, next frame",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             a.onUpdate = [&w, &log, &a] {
                 // b wakes at once, in the middle of a's Update, but this frame's start point has
                 // passed. So b gets neither Update nor LateUpdate until it has started in the
                 // next frame.
                 AddRecorder(w.GetWorld(), "b", log);
                 a.onUpdate = nullptr;
             };
             Frame(w, log);
             Frame(w, log);
         },
         {"a.Awake", "a.OnEnable", "--", "a.Start", "a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate", "--",
          "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"created during a Start starts in the same start point",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             // The start point is still running, so it takes in b as well, and b has its first
             // Update in this same frame.
             a.onStart = [&w, &log] { AddRecorder(w.GetWorld(), "b", log); };
             Frame(w, log);
         },
         {"a.Awake", "a.OnEnable", "--", "a.Start", "b.Awake", "b.OnEnable", "b.Start", "a.Update", "b.Update",
          "a.LateUpdate", "b.LateUpdate"}},
        {"deactivating the parent disables the child, reactivating enables it",
         [](TestWorld& w, CallLog& log) {
             GameObject& parent = w.GetWorld().CreateGameObject("p");
             parent.AddComponent<RecordingBehaviour>("p", log);
             w.GetWorld().CreateGameObject("c", &parent.GetTransform()).AddComponent<RecordingBehaviour>("c", log);
             log.clear();
             parent.SetActive(false);
             Frame(w, log);
             parent.SetActive(true);
         },
         {"p.OnDisable", "c.OnDisable", "--", "p.OnEnable", "c.OnEnable"}},
        {"an inactive child stays disabled when its parent comes back",
         [](TestWorld& w, CallLog& log) {
             GameObject& parent = w.GetWorld().CreateGameObject("p");
             GameObject& child = w.GetWorld().CreateGameObject("c", &parent.GetTransform());
             child.AddComponent<RecordingBehaviour>("c", log);
             child.SetActive(false);
             log.clear();
             // The child's own switch is off, so toggling the parent doesn't change whether the
             // child is active, and the expected log stays empty.
             parent.SetActive(false);
             parent.SetActive(true);
         },
         {}},
        {"destroyed at the end of the frame, after LateUpdate",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             Frame(w, log);
             // Destroy leaves the object in place for now: a still gets this frame's LateUpdate,
             // then OnDisable and OnDestroy. The third frame logs nothing but its marker, which
             // shows that a has left the passes.
             a.onUpdate = [&w, &a] { w.GetWorld().Destroy(a.GetGameObject()); };
             Frame(w, log);
             Frame(w, log);
         },
         {"a.Awake", "a.OnEnable", "--", "a.Start", "a.Update", "a.LateUpdate", "--", "a.Update", "a.LateUpdate",
          "a.OnDisable", "a.OnDestroy", "--"}},
        {"never awake, never told of its destruction",
         [](TestWorld& w, CallLog& log) {
             GameObject& object = w.GetWorld().CreateGameObject("a");
             object.SetActive(false);
             object.AddComponent<RecordingBehaviour>("a", log);
             // A behaviour that had no Awake gets no OnDestroy either, so an OnDestroy hook can
             // count on Awake having run.
             w.GetWorld().Destroy(object);
             Frame(w, log);
         },
         {"--"}},
        {"a class with only LateUpdate gets it each frame, in creation order among the others",
         [](TestWorld& w, CallLog& log) {
             AddRecorder(w.GetWorld(), "a", log);
             w.GetWorld().CreateGameObject("b").AddComponent<LateOnly>("b", log);
             AddRecorder(w.GetWorld(), "c", log);
             log.clear();
             Frame(w, log);
             Frame(w, log);
         },
         {"--", "a.Start", "c.Start", "a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "--",
          "a.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        {"enabled by an earlier Update, a started behaviour updates in that same pass",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             // b comes after a in the pass, so it is back before its turn and updates in the same
             // frame.
             SwitchOnFromUpdate(w, log, a, AddRecorder(w.GetWorld(), "b", log));
         },
         {"--", "a.Update", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"enabled by a later Update, a started behaviour waits for the next pass",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             // The roles are swapped: a's turn has passed when b switches it on, so a misses this
             // Update. LateUpdate is a pass of its own and still includes it.
             SwitchOnFromUpdate(w, log, AddRecorder(w.GetWorld(), "b", log), a);
         },
         {"--", "b.Update", "a.OnEnable", "a.LateUpdate", "b.LateUpdate"}},
        {"disabled by an earlier Update, a behaviour misses the rest of the frame",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             auto& b = AddRecorder(w.GetWorld(), "b", log);
             Frame(w, log);
             InNextUpdate(a, [&b] { b.GetGameObject().SetActive(false); });
             log.clear();
             Frame(w, log);
         },
         {"--", "a.Update", "b.OnDisable", "a.LateUpdate"}},
        {"switched off and on by an earlier Update, a started behaviour keeps its place and is not started again",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             GameObject& sleeper = w.GetWorld().CreateGameObject("b");
             sleeper.AddComponent<RecordingBehaviour>("b", log);
             Frame(w, log);
             InNextUpdate(a, [&sleeper] {
                 // Going off and on during a pass must neither lose b nor list it twice, so
                 // b.Update is expected once in each frame.
                 sleeper.SetActive(false);
                 sleeper.SetActive(true);
             });
             log.clear();
             Frame(w, log);
             Frame(w, log);
         },
         {"--", "a.Update", "b.OnDisable", "b.OnEnable", "b.Update", "a.LateUpdate", "b.LateUpdate", "--", "a.Update",
          "b.Update", "a.LateUpdate", "b.LateUpdate"}},
        {"deactivated before its first frame, a behaviour starts when it comes back",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             GameObject& pooled = w.GetWorld().CreateGameObject("b");
             pooled.AddComponent<RecordingBehaviour>("b", log);
             pooled.SetActive(false);
             Frame(w, log);
             // b is back before its turn, but it has not been started, so unlike a started
             // behaviour it sits out this frame. Its Start and first Update come in the third.
             InNextUpdate(a, [&pooled] { pooled.SetActive(true); });
             Frame(w, log);
             Frame(w, log);
         },
         {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "b.OnDisable", "--", "a.Start", "a.Update", "a.LateUpdate",
          "--", "a.Update", "b.OnEnable", "a.LateUpdate", "--", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
          "b.LateUpdate"}},
        {"a resting behaviour misses the per-frame passes but still starts, and woken keeps its place",
         [](TestWorld& w, CallLog& log) {
             AddRecorder(w.GetWorld(), "a", log);
             auto& b = AddRecorder(w.GetWorld(), "b", log);
             AddRecorder(w.GetWorld(), "c", log);
             b.SetResting(true);
             log.clear();
             Frame(w, log);
             // Waking is not enabling: no OnEnable is logged. b returns to its place between a and
             // c, not to the end.
             b.SetResting(false);
             Frame(w, log);
         },
         {"--", "a.Start", "b.Start", "c.Start", "a.Update", "c.Update", "a.LateUpdate", "c.LateUpdate", "--",
          "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
        {"woken by an earlier Update, a behaviour updates in that pass; resting from its Update, it leaves the rest",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             auto& b = AddRecorder(w.GetWorld(), "b", log);
             Frame(w, log);
             b.SetResting(true);
             // a wakes b before its turn, so b updates in this pass and then puts itself to rest
             // again. That takes effect at once: b already misses this frame's LateUpdate.
             InNextUpdate(a, [&b] { b.SetResting(false); });
             InNextUpdate(b, [&b] { b.SetResting(true); });
             log.clear();
             Frame(w, log);
             Frame(w, log);
         },
         {"--", "a.Update", "b.Update", "a.LateUpdate", "--", "a.Update", "a.LateUpdate"}},
        {"woken by a later Update, a resting behaviour waits for the next Update; the ones after the waker update once",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             AddRecorder(w.GetWorld(), "b", log);
             auto& c = AddRecorder(w.GetWorld(), "c", log);
             AddRecorder(w.GetWorld(), "d", log);
             Frame(w, log);
             a.SetResting(true);
             Frame(w, log);
             // When c wakes a, the Update pass is already beyond a's place, so the first hook a
             // gets is LateUpdate. Putting a back ahead of the running position must not make the
             // pass repeat c or skip d, so both are expected once.
             InNextUpdate(c, [&a] { a.SetResting(false); });
             log.clear();
             Frame(w, log);
             Frame(w, log);
         },
         {"--", "b.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate",
          "--", "a.Update", "b.Update", "c.Update", "d.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
          "d.LateUpdate"}},
        {"a disabled resting behaviour comes back enabled still resting",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             Frame(w, log);
             a.SetResting(true);
             a.SetEnabled(false);
             // Rest is separate from the enabled switch and outlasts it, so the frame logs nothing
             // but its marker.
             a.SetEnabled(true);
             log.clear();
             Frame(w, log);
         },
         {"--"}},
        {"woken after older behaviours left and came back, a resting behaviour updates once, in its place",
         [](TestWorld& w, CallLog& log) {
             auto& a = AddRecorder(w.GetWorld(), "a", log);
             auto& b = AddRecorder(w.GetWorld(), "b", log);
             AddRecorder(w.GetWorld(), "c", log);
             auto& d = AddRecorder(w.GetWorld(), "d", log);
             Frame(w, log);
             d.SetResting(true);
             b.SetEnabled(false);
             w.GetWorld().Destroy(a.GetGameObject());
             // This frame carries out the destruction of a and runs without b and d. With b back
             // afterwards, the behaviours ahead of d have changed twice by the time d wakes, and d
             // must still land behind c.
             Frame(w, log);
             b.SetEnabled(true);
             log.clear();
             d.SetResting(false);
             Frame(w, log);
         },
         {"--", "b.Update", "c.Update", "d.Update", "b.LateUpdate", "c.LateUpdate", "d.LateUpdate"}},
        {"a hook one behaviour lacks is dropped for its class alone; the others still get theirs after a rest",
         [](TestWorld& w, CallLog& log) {
             w.GetWorld().CreateGameObject("x").AddComponent<LateOnly>("x", log);
             AddRecorder(w.GetWorld(), "r", log);
             auto& y = w.GetWorld().CreateGameObject("y").AddComponent<LateOnly>("y", log);
             // x and y share a class that has no Update, while r has both hooks. y's rest must not
             // cost x its LateUpdate, and once woken y gets its own back, after r.
             y.SetResting(true);
             log.clear();
             Frame(w, log);
             y.SetResting(false);
             Frame(w, log);
             // Resting and waking between two frames cancel out: y gets one LateUpdate in the next
             // frame, not two.
             y.SetResting(true);
             y.SetResting(false);
             Frame(w, log);
         },
         {"--", "r.Start", "r.Update", "x.LateUpdate", "r.LateUpdate", "--", "r.Update", "x.LateUpdate", "r.LateUpdate",
          "y.LateUpdate", "--", "r.Update", "x.LateUpdate", "r.LateUpdate", "y.LateUpdate"}},
        {"focus and quit reach every awake behaviour, enabled or not",
         [](TestWorld& w, CallLog& log) {
             // Disabled after its Awake, a still hears of focus and quit. b was added to an
             // inactive object, so it has had no Awake and hears nothing.
             AddRecorder(w.GetWorld(), "a", log).SetEnabled(false);
             GameObject& sleeping = w.GetWorld().CreateGameObject("b");
             sleeping.SetActive(false);
             sleeping.AddComponent<RecordingBehaviour>("b", log);
             log.clear();
             w.SetFocus(false);
             w.SetFocus(true);
             w.GetWorld().Quit();
         },
         {"a.Unfocus", "a.Focus", "a.Quit"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog log; // outlives the world, which records its last OnDestroy calls
        TestWorld world;
        // Keeps FixedUpdate out of the expected lists: a step this long doesn't come due in the
        // few frames a case runs.
        world.GetWorld().GetTime().SetFixedDeltaTime(1000.0);
        c.act(world, log);
        // The log is compared while the world is still alive, so the OnDestroy calls made at its
        // end are not part of the expected lists.
        EXPECT_EQ(log, c.expected);
    }
}

TEST(Lifecycle, InstantiatedTreeIsWholeWhenAwakeRuns) {
    CallLog log;
    TestWorld world;
    std::size_t childrenSeen = 99;
    const engine::Template build = [&](GameObject& root) {
        auto& recorder = root.AddComponent<RecordingBehaviour>("root", log);
        // Setting onAwake after AddComponent works because Awake is held back until the template
        // has returned. On an active object outside a template, Awake would already have run
        // inside AddComponent.
        recorder.onAwake = [&] { childrenSeen = root.GetTransform().ChildCount(); };
        world.GetWorld().CreateGameObject("child", &root.GetTransform()).AddComponent<RecordingBehaviour>("child", log);
        log.push_back("built");
    };
    world.GetWorld().Instantiate(build);
    EXPECT_EQ(childrenSeen, 1u);
    EXPECT_EQ(log, (CallLog{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, FixedUpdateRunsBeforeUpdateAndStartBeforeBoth) {
    CallLog log;
    TestWorld world;
    // The step has to be short enough to come due within the single frame, unlike the 1000 used
    // for the table.
    world.GetWorld().GetTime().SetFixedDeltaTime(1.0 / 60.0);
    AddRecorder(world.GetWorld(), "a", log);
    log.clear();
    world.RunFrames(1);
    EXPECT_EQ(log, (CallLog{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    CallLog log;
    TestWorld world;
    auto& a = AddRecorder(world.GetWorld(), "a", log);
    AddRecorder(world.GetWorld(), "b", log);
    // The exception must not spread. The log message names the hook, the object and the error
    // text, b still updates, and a itself still gets its LateUpdate.
    a.onUpdate = [] { throw std::runtime_error("boom"); };
    engine::LogCapture capture;
    world.GetWorld().GetTime().SetFixedDeltaTime(1000.0);
    log.clear();
    world.RunFrames(1);
    EXPECT_TRUE(capture.Contains("Update of 'a' failed: boom"));
    EXPECT_EQ(log, (CallLog{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}
