/*
 * Checks the order in which the engine's systems run within a frame, and that adding them twice
 * changes nothing. One object carries a recorder, an armature and a tween, which write to the same
 * list, so the order of the notes is the order of the systems. A first frame passes unrecorded to
 * get everything started.
 */
#include "engine/components/EngineSystems.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

using Notes = std::vector<std::string>;

// Notes what runs, once armed.
struct Recorder : Behaviour {
    explicit Recorder(Notes& notes) : notes(notes) {}
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void Note(const char* what) {
        if (armed) notes.push_back(what);
    }
    Coroutine EveryFrame() {
        for (;;) {
            // Waits before noting, so starting the coroutine leaves no note and the first one
            // comes from the frame's coroutine step.
            co_await NextFrame();
            Note("coroutine");
        }
    }
    Notes& notes;
    bool armed = false;
};

} // namespace

TEST(EngineSystems, CoroutinesThenAnimationThenTweensRunBetweenUpdateAndLateUpdate) {
    TestWorld test;
    AddEngineSystems(test.GetWorld());
    ArmatureSystem::Of(test.GetWorld())
        .Registry()
        .LoadFile(std::filesystem::path(KELMAR2_SOURCE_DIR) / "tests/support/fixtures/skeleton/guest.json");
    Notes notes;
    GameObject& object = test.GetWorld().CreateGameObject("recorded");
    auto& recorder = object.AddComponent<Recorder>(notes);
    auto& armature = object.AddComponent<ArmatureComponent>().GetArmature();
    armature.Build("guest");
    auto heard =
        armature.Subscribe(ArmatureEventType::Complete, [&](const ArmatureEvent&) { recorder.Note("armature"); });
    float value = 0;
    Tweens()
        .To(Property<float>{TweenKey(object), [&] { return value; }, [&](const float& v) { value = v; }}, 1.0f, 10.0f)
        .OnUpdate([&] { recorder.Note("tween"); });
    // Lets the object start and the tween begin while the recorder is still unarmed, so that
    // start-up order does not show in the notes.
    test.RunFrames(1);
    recorder.StartCoroutine(recorder.EveryFrame());
    // "pose" completes on its first advance, so the armature is heard exactly once in the recorded
    // frame.
    armature.Play("pose");
    recorder.armed = true;
    test.RunFrames(1);

    EXPECT_EQ(notes, (Notes{"Update", "coroutine", "armature", "tween", "LateUpdate"}));
}

TEST(EngineSystems, EachKindIsAddedOnce) {
    TestWorld test;
    AddEngineSystems(test.GetWorld());
    TweenSystem& tweens = TweenSystem::Of(test.GetWorld());
    AddEngineSystems(test.GetWorld());

    // The same address shows that the second call kept the existing system, along with the tweens
    // it runs. Tweens() must lead to that system's manager too.
    EXPECT_EQ(&TweenSystem::Of(test.GetWorld()), &tweens);
    EXPECT_EQ(&Tweens(), &tweens.Manager());
}
