/*
 * Checks that a behaviour tree lives and ticks with the component that holds it. Tests hand the
 * component a factory instead of a tree, and the factory is called with the owner once the object
 * is awake, so each clone builds its own tree. The leaf tasks never finish: they return Running
 * and write to counters or notes owned by the test, which shows whether a tree was paused,
 * restarted or ended. The last test uses notes to pin the place of the tree phase within a frame.
 */
#include "engine/components/BehaviorTreeComponent.h"
#include "engine/bt/TreeBuilder.h"
#include "engine/components/BehaviorTreePhase.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/TweenSystem.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Counts {
    int starts = 0;
    int updates = 0;
    int ends = 0;
    GameObject* owner = nullptr;
};

// Runs for ever, counting its calls and noting whom the tree acts for.
class CountingTask : public Action {
public:
    explicit CountingTask(Counts& counts) : counts(counts) {}
    void OnStart() override {
        ++counts.starts;
        // Taken from the tree's owner at the start of the task, so a test can tell which object's
        // tree is running.
        counts.owner = Owner().As<GameObject>();
    }
    TaskStatus OnUpdate() override {
        ++counts.updates;
        return TaskStatus::Running;
    }
    void OnEnd() override { ++counts.ends; }

private:
    Counts& counts;
};

// The factory keeps a reference to counts, so trees built for an object and for its clone add to
// the same totals.
TreeFactory Counting(Counts& counts) {
    return
        [&counts](TreeOwner owner) { return TreeBuilder("counting").Leaf<CountingTask>(counts).Build(owner, {}).tree; };
}

class BehaviorTreeComponentTest : public testing::Test {
protected:
    // The world is declared before the reference, so it exists when the object is created in it.
    BehaviorTreeComponentTest() : object(test.GetWorld().CreateGameObject("guest")) {}

    TestWorld test;
    GameObject& object;
    Counts counts;
};

} // namespace

TEST_F(BehaviorTreeComponentTest, TreeTicksOncePerFrameForItsObject) {
    object.AddComponent<BehaviorTreeComponent>(Counting(counts));
    test.RunFrames(3);

    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.updates, 3);
    EXPECT_EQ(counts.owner, &object);
}

// Two updates before the pause and two after it make 4, with the five inactive frames adding none.
// One start and no end show that the task was held, not aborted and run afresh.
TEST_F(BehaviorTreeComponentTest, DeactivationPausesTheTreeAndItResumesWithoutANewStart) {
    object.AddComponent<BehaviorTreeComponent>(Counting(counts));
    test.RunFrames(2);
    object.SetActive(false);
    test.RunFrames(5);
    EXPECT_EQ(counts.updates, 2);

    object.SetActive(true);
    test.RunFrames(2);
    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.ends, 0);
    EXPECT_EQ(counts.updates, 4);
}

TEST_F(BehaviorTreeComponentTest, DisablingTheComponentPausesTheTreeToo) {
    auto& component = object.AddComponent<BehaviorTreeComponent>(Counting(counts));
    test.RunFrames(1);
    // The object stays active here, so it is the component's own switch that stops the ticks: one
    // update before and one after make 2.
    component.SetEnabled(false);
    test.RunFrames(3);
    component.SetEnabled(true);
    test.RunFrames(1);

    EXPECT_EQ(counts.starts, 1);
    EXPECT_EQ(counts.updates, 2);
}

TEST_F(BehaviorTreeComponentTest, DestroyingTheObjectEndsTheRunningTaskAndLeavesThePhase) {
    object.AddComponent<BehaviorTreeComponent>(Counting(counts));
    test.RunFrames(1);
    // The object is removed only at the end of the next frame, so two frames are run: the first
    // still ticks the tree, the second no longer does.
    test.GetWorld().Destroy(object);
    test.RunFrames(2);

    EXPECT_EQ(counts.ends, 1);
    EXPECT_EQ(counts.updates, 2); // the frame of the Destroy still ticks
    EXPECT_EQ(BehaviorTreePhase::Of(test.GetWorld()).Trees().Count(), 0u);
}

TEST_F(BehaviorTreeComponentTest, AClonedObjectRunsATreeOfItsOwn) {
    // Inactive before the component is added, so the object never wakes and its factory is not
    // called.
    object.SetActive(false); // a template that never runs
    object.AddComponent<BehaviorTreeComponent>(Counting(counts));
    GameObject& clone = test.GetWorld().Instantiate(object);
    clone.SetActive(true);
    test.RunFrames(1);

    EXPECT_EQ(counts.updates, 1); // the clone's tree, built by the same factory
    EXPECT_EQ(counts.owner, &clone);
    EXPECT_NE(clone.GetComponent<BehaviorTreeComponent>()->Tree(), nullptr);
    EXPECT_EQ(object.GetComponent<BehaviorTreeComponent>()->Tree(), nullptr); // never awake
}

// A builder without a single node yields a null tree. The component must accept that and not
// register with the phase, or there would be a null tree to tick.
TEST_F(BehaviorTreeComponentTest, AFailedBuildLeavesNoTreeAndTheObjectWorks) {
    object.AddComponent<BehaviorTreeComponent>(
        [](TreeOwner owner) { return TreeBuilder("empty").Build(owner, {}).tree; });
    test.RunFrames(2);

    EXPECT_EQ(object.GetComponent<BehaviorTreeComponent>()->Tree(), nullptr);
    EXPECT_EQ(BehaviorTreePhase::Of(test.GetWorld()).Trees().Count(), 0u);
}

namespace {

using Notes = std::vector<std::string>;

// Marks both ends of the frame, so the tree's and the tween's notes can be placed between them.
struct NotingBehaviour : Behaviour {
    explicit NotingBehaviour(Notes& notes) : notes(notes) {}
    void Update() override { notes.push_back("Update"); }
    void LateUpdate() override { notes.push_back("LateUpdate"); }
    Notes& notes;
};

class NoteTask : public Action {
public:
    explicit NoteTask(Notes& notes) : notes(notes) {}
    TaskStatus OnUpdate() override {
        notes.push_back("tree");
        return TaskStatus::Running;
    }

private:
    Notes& notes;
};

} // namespace

TEST(BehaviorTreePhase, TreesTickAfterUpdateAndBeforeAnimationAndTweens) {
    TestWorld test;
    AddEngineSystems(test.GetWorld());
    Notes notes;
    GameObject& object = test.GetWorld().CreateGameObject("noted");
    object.AddComponent<NotingBehaviour>(notes);
    object.AddComponent<BehaviorTreeComponent>(
        [&](TreeOwner owner) { return TreeBuilder("note").Leaf<NoteTask>(notes).Build(owner, {}).tree; });
    float value = 0;
    // The tween lasts 10 s, so it is certain to be still running, and to report an update, in the
    // single frame of the test.
    Tweens()
        .To(Property<float>{TweenKey(object), [&] { return value; }, [&](const float& v) { value = v; }}, 1.0f, 10.0f)
        .OnUpdate([&] { notes.push_back("tween"); });
    test.RunFrames(1);

    EXPECT_EQ(notes, (Notes{"Update", "tree", "tween", "LateUpdate"}));
}
