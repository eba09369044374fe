/*
 * Checks a behaviour tree engine by comparing the exact order of task calls, written into a shared
 * Trace, with an expected string. Scripted tasks answer from a string of letters, and their hooks
 * stop, pause or destroy the running tree from inside a tick. Further tests put trees into a
 * BehaviorTreeSystem and count updates per phase while trees are added, removed, paused and
 * restarted. The last groups cover shared variables, memory ranges fetched ahead, build errors,
 * task storage and Wait. The tests enable a tree before they tick it.
 */
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/BehaviorTreeSystem.h"
#include "engine/bt/Shared.h"
#include "engine/bt/TreeBuilder.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

// Every task call, in order: "A+" OnStart, "A?" OnUpdate, "A-" OnEnd; "|" closes a tick.
struct Trace {
    std::string text;
    // Entries are parted by a space, except at the very start and right after a tick's bar, so the
    // expected strings have no stray blanks.
    void Add(const std::string& entry) { text += text.empty() || text.back() == '|' ? entry : " " + entry; }
};

// Answers its OnUpdate calls from a script such as "RRS" (Running, Running, Success); the last
// letter repeats. An optional hook runs inside OnUpdate, before it answers.
class ScriptedTask : public Action {
public:
    ScriptedTask(std::string name, Trace& trace, std::string script, std::function<void(BehaviorTree&)> hook = {})
        : name(std::move(name)), trace(trace), script(std::move(script)), hook(std::move(hook)) {}

    void OnStart() override { trace.Add(name + "+"); }
    TaskStatus OnUpdate() override {
        trace.Add(name + "?");
        // The step is not reset by OnStart, so a restarted task goes on where its script was. With
        // "RS" the answers are R, S, S and so on, and a second start gets S at once.
        const char letter = script[std::min(step++, script.size() - 1)];
        // The hook may destroy the tree, so the letter is read before it and nothing but that
        // local copy is used after it.
        if (hook) hook(Tree());
        return letter == 'R' ? TaskStatus::Running : letter == 'S' ? TaskStatus::Success : TaskStatus::Failure;
    }
    void OnEnd() override { trace.Add(name + "-"); }

private:
    std::string name;
    Trace& trace;
    std::string script;
    std::function<void(BehaviorTree&)> hook;
    std::size_t step = 0;
};

std::unique_ptr<BehaviorTree> Build(TreeBuilder& builder, TreeVariables variables = {}) {
    TreeBuildResult result = builder.Build(TreeOwner{}, std::move(variables));
    // A gtest ASSERT needs a function returning void, so a failed build is reported here and the
    // result is handed on all the same.
    EXPECT_TRUE(result) << result.error;
    return std::move(result.tree);
}

// Ticks the tree once per game second and returns the trace, one "|" per tick.
std::string EnableAndTick(BehaviorTree& tree, Trace& trace, int ticks) {
    // Enable starts a stopped tree at its root and resumes a disabled one. The trace is not
    // cleared, so a second call returns the text of both runs, and its game time starts from 0
    // again.
    tree.Enable();
    for (int i = 0; i < ticks; ++i) {
        tree.Tick(i);
        trace.text += '|';
    }
    return trace.text;
}

// One table row: shape adds nodes to the builder, and the tree is then ticked the given number of
// times and its whole trace compared with expected.
struct ShapeCase {
    const char* name;
    std::function<void(TreeBuilder&, Trace&)> shape;
    int ticks;
    const char* expected;
};

class TreeShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(TreeShapes, TickCallsTasksInOrder) {
    Trace trace;
    TreeBuilder builder("shape");
    GetParam().shape(builder, trace);
    auto tree = Build(builder);
    EXPECT_EQ(EnableAndTick(*tree, trace, GetParam().ticks), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    BehaviorTree, TreeShapes,
    testing::Values(
        ShapeCase{"SequenceGoesOnWithinATickAndStopsWhenTheRootFinishes",
                  [](TreeBuilder& b, Trace& t) {
                      // B starts in the tick in which A succeeds. The third tick finds the tree
                      // finished and adds nothing but its bar.
                      b.Sequence().Leaf<ScriptedTask>("A", t, "S").Leaf<ScriptedTask>("B", t, "RS").End();
                  },
                  3, "A+ A? A- B+ B?|B? B-||"},
        ShapeCase{"SequenceStopsAtTheFirstFailure",
                  [](TreeBuilder& b, Trace& t) {
                      // B is missing from the trace because the failure of A ends the sequence.
                      b.Sequence().Leaf<ScriptedTask>("A", t, "F").Leaf<ScriptedTask>("B", t, "S").End();
                  },
                  1, "A+ A? A-|"},
        ShapeCase{"SelectorTriesTheNextChildAfterAFailure",
                  [](TreeBuilder& b, Trace& t) {
                      // The failure of A leads on to B, whose success ends the selector before C
                      // starts. The second tick is empty because the root has finished.
                      b.Selector()
                          .Leaf<ScriptedTask>("A", t, "F")
                          .Leaf<ScriptedTask>("B", t, "S")
                          .Leaf<ScriptedTask>("C", t, "S")
                          .End();
                  },
                  2, "A+ A? A- B+ B? B-||"},
        ShapeCase{
            "RepeaterRestartsItsChildOnTheNextTickOnly",
            [](TreeBuilder& b, Trace& t) {
                // The selector fails in every pass and is repeated all the same. Each tick holds
                // exactly one pass, so a child that finishes at once cannot loop forever within a
                // tick.
                b.Repeater().Selector().Leaf<ScriptedTask>("A", t, "F").Leaf<ScriptedTask>("B", t, "F").End().End();
            },
            3, "A+ A? A- B+ B? B-|A+ A? A- B+ B? B-|A+ A? A- B+ B? B-|"},
        ShapeCase{
            "InverterTurnsFailureIntoSuccess",
            [](TreeBuilder& b, Trace& t) {
                // Without the inverter the failure of A would end the sequence, and B would not
                // run.
                b.Sequence().Inverter().Leaf<ScriptedTask>("A", t, "F").End().Leaf<ScriptedTask>("B", t, "S").End();
            },
            1, "A+ A? A- B+ B? B-|"},
        ShapeCase{"RunningBranchIsResumedNotReentered",
                  [](TreeBuilder& b, Trace& t) {
                      // While Y is running, ticks two and three call Y alone and do not test C1 or
                      // C2 again. The fourth tick starts over from C1, and Y answers Success at
                      // once because its script is already at the last letter.
                      b.Repeater()
                          .Selector()
                          .Sequence()
                          .Leaf<ScriptedTask>("C1", t, "F")
                          .Leaf<ScriptedTask>("X", t, "S")
                          .End()
                          .Sequence()
                          .Leaf<ScriptedTask>("C2", t, "S")
                          .Leaf<ScriptedTask>("Y", t, "RRS")
                          .End()
                          .End()
                          .End();
                  },
                  4, "C1+ C1? C1- C2+ C2? C2- Y+ Y?|Y?|Y? Y-|C1+ C1? C1- C2+ C2? C2- Y+ Y? Y-|"},
        ShapeCase{"DeepTreeResumesAndRestartsThroughItsWholePath",
                  [](TreeBuilder& b, Trace& t) {
                      constexpr int kDepth = 12;
                      b.Repeater();
                      for (int i = 0; i < kDepth; ++i)
                          b.Sequence();
                      b.Leaf<ScriptedTask>("A", t, "S").Leaf<ScriptedTask>("B", t, "RS");
                      // One End more than there are sequences: twelve close the sequences and the
                      // thirteenth closes the repeater.
                      for (int i = 0; i <= kDepth; ++i)
                          b.End();
                  },
                  3, "A+ A? A- B+ B?|B? B-|A+ A? A- B+ B? B-|"}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

// The result is empty until the root finishes, stays readable while the tree is stopped, and is
// cleared by the next Enable.
TEST(BehaviorTree, RootResultIsKeptAfterItFinishes) {
    Trace trace;
    TreeBuilder builder("result");
    builder.Inverter().Leaf<ScriptedTask>("A", trace, "S").End();
    auto tree = Build(builder);
    tree->Enable();
    EXPECT_EQ(tree->Result(), std::nullopt);
    tree->Tick(0);
    EXPECT_EQ(tree->State(), TreeState::Stopped);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    tree->Enable();
    EXPECT_EQ(tree->Result(), std::nullopt);
}

// Repeat( Sequence( A, B ) ) with B running for a while.
std::unique_ptr<BehaviorTree> LongRunningSequence(Trace& trace) {
    TreeBuilder builder("pause");
    // B's single letter repeats, so B stays Running until something stops the tree.
    builder.Repeater().Sequence().Leaf<ScriptedTask>("A", trace, "S").Leaf<ScriptedTask>("B", trace, "R").End().End();
    return Build(builder);
}

TEST(BehaviorTree, DisabledTreeResumesItsRunningTaskWithoutANewStart) {
    Trace trace;
    auto tree = LongRunningSequence(trace);
    EnableAndTick(*tree, trace, 1);
    tree->Disable();
    // Ticking a disabled tree calls no task, which gives the empty tick between the two bars. The
    // resumed tick then shows "B?" without a new "B+".
    tree->Tick(1);
    trace.text += '|';
    EXPECT_EQ(EnableAndTick(*tree, trace, 1), "A+ A? A- B+ B?||B?|");
}

TEST(BehaviorTree, StoppedTreeEndsItsRunningTaskAndRestartsAtTheRoot) {
    Trace trace;
    auto tree = LongRunningSequence(trace);
    EnableAndTick(*tree, trace, 1);
    // Stop itself calls OnEnd on the running task, so "B-" stands before the next bar although no
    // tick took place.
    tree->Stop();
    trace.text += '|';
    tree->Tick(1);
    EXPECT_EQ(tree->State(), TreeState::Stopped);
    EXPECT_EQ(EnableAndTick(*tree, trace, 1), "A+ A? A- B+ B?|B-|A+ A? A- B+ B?|");
}

TEST(BehaviorTree, EnablingAnEnabledTreeChangesNothing) {
    Trace trace;
    auto tree = LongRunningSequence(trace);
    // The helper enables the tree again on its second call. B just gets its next update, so that
    // Enable neither restarted nor ended it.
    EnableAndTick(*tree, trace, 1);
    EXPECT_EQ(EnableAndTick(*tree, trace, 1), "A+ A? A- B+ B?|B?|");
}

// Repeat( Selector( Sequence( HasReceivedEvent("paid"), Paid ), Sequence( HasReceivedEvent("boarded"), Boarded ),
//                  Idle ) )
struct EventTree {
    // The trace is declared before the tree because the tasks hold a reference to it and must be
    // destroyed first.
    Trace trace;
    std::unique_ptr<BehaviorTree> tree;
    EventTree() {
        TreeBuilder builder("events");
        builder.Repeater()
            .Selector()
            .Sequence()
            .HasReceivedEvent("paid")
            .Leaf<ScriptedTask>("Paid", trace, "S")
            .End()
            .Sequence()
            .HasReceivedEvent("boarded")
            .Leaf<ScriptedTask>("Boarded", trace, "S")
            .End()
            .Leaf<ScriptedTask>("Idle", trace, "S")
            .End()
            .End();
        tree = Build(builder);
    }
    std::string Tick(double time) {
        // The text is cleared first, so the returned trace covers this tick alone.
        trace.text.clear();
        tree->Tick(time);
        return trace.text;
    }
};

TEST(BehaviorTree, LatchedEventIsConsumedOnce) {
    EventTree t;
    t.tree->Enable();
    EXPECT_EQ(t.Tick(0), "Idle+ Idle? Idle-");
    // Sending the same name twice before a tick latches it once: the next tick runs Paid and the
    // one after falls back to Idle.
    t.tree->SendEvent("paid");
    t.tree->SendEvent("paid");
    EXPECT_EQ(t.Tick(1), "Paid+ Paid? Paid-");
    EXPECT_EQ(t.Tick(2), "Idle+ Idle? Idle-");
}

TEST(BehaviorTree, EventSentWhileDisabledWaitsButStopClearsIt) {
    EventTree t;
    t.tree->Enable();
    t.tree->Disable();
    t.tree->SendEvent("paid");
    t.tree->Enable();
    EXPECT_EQ(t.Tick(0), "Paid+ Paid? Paid-");

    t.tree->SendEvent("paid");
    // Stop clears the event latched just before it, and the one sent afterwards is not kept
    // either, so the restarted tree finds nothing and runs Idle.
    t.tree->Stop();
    t.tree->SendEvent("paid"); // dropped: the tree is stopped
    t.tree->Enable();
    EXPECT_EQ(t.Tick(1), "Idle+ Idle? Idle-");
}

// Each name latches on its own: the tree takes them in its own order, whatever order they came in.
TEST(BehaviorTree, EventsLatchPerName) {
    // The last two orders expect the same trace, because the selector tries the "paid" branch
    // first whichever event came first.
    const std::vector<std::vector<std::string>> sendOrders{{"boarded"}, {"paid", "boarded"}, {"boarded", "paid"}};
    for (const auto& sends : sendOrders) {
        EventTree t;
        t.tree->Enable();
        for (const std::string& name : sends)
            t.tree->SendEvent(name);
        std::string ticks;
        // There is one tick more than there are events. That last tick must run Idle, which shows
        // that every latch was used up.
        for (std::size_t i = 0; i <= sends.size(); ++i)
            ticks += t.Tick(static_cast<double>(i)) + "|";
        const std::string expected = sends.size() == 1
                                         ? "Boarded+ Boarded? Boarded-|Idle+ Idle? Idle-|"
                                         : "Paid+ Paid? Paid-|Boarded+ Boarded? Boarded-|Idle+ Idle? Idle-|";
        EXPECT_EQ(ticks, expected) << sends.front();
    }
}

TEST(BehaviorTree, TaskStoppingItsOwnTreeEndsTheTickAtOnce) {
    Trace trace;
    TreeBuilder builder("self-stop");
    builder.Repeater()
        .Sequence()
        .Leaf<ScriptedTask>("Leave", trace, "S", [](BehaviorTree& tree) { tree.Stop(); })
        .Leaf<ScriptedTask>("Next", trace, "S")
        .End()
        .End();
    auto tree = Build(builder);
    // The Success returned after the stop is dropped: OnEnd runs once (from Stop), Next never.
    EXPECT_EQ(EnableAndTick(*tree, trace, 2), "Leave+ Leave? Leave-||");
    EXPECT_EQ(tree->State(), TreeState::Stopped);
    // The first run left two bars, the second of them for a tick on the stopped tree. Enabling it
    // again starts at the root, so Leave gets a new OnStart.
    EXPECT_EQ(EnableAndTick(*tree, trace, 1), "Leave+ Leave? Leave-||Leave+ Leave? Leave-|");
}

TEST(BehaviorTree, TaskRestartingItsOwnTreeStartsAtTheRootNextTick) {
    Trace trace;
    TreeBuilder builder("recycle");
    builder.Sequence()
        .Leaf<ScriptedTask>("A", trace, "S",
                            [](BehaviorTree& tree) {
                                // Stop ends A at once, and Enable makes the tree ready again
                                // before OnUpdate has returned. The Success that A then returns
                                // belongs to the run that was stopped, so it must not lead on to
                                // B. Each tick therefore shows A starting afresh.
                                tree.Stop();
                                tree.Enable();
                            })
        .Leaf<ScriptedTask>("B", trace, "S")
        .End();
    auto tree = Build(builder);
    EXPECT_EQ(EnableAndTick(*tree, trace, 2), "A+ A? A-|A+ A? A-|");
}

TEST(BehaviorTree, TaskDisablingItsOwnTreeIsUpdatedAgainOnResume) {
    Trace trace;
    TreeBuilder builder("self-pause");
    builder.Sequence()
        .Leaf<ScriptedTask>("A", trace, "S",
                            [paused = false](BehaviorTree& tree) mutable {
                                // The exchange returns the old flag and sets it, so the tree is
                                // disabled on the first update and left alone on the second.
                                if (!std::exchange(paused, true)) tree.Disable();
                            })
        .Leaf<ScriptedTask>("B", trace, "S")
        .End();
    auto tree = Build(builder);
    EnableAndTick(*tree, trace, 1);
    // The Success from the pausing update is not acted on: the first tick has no "A-", and after
    // the resume A is asked again without a new start.
    EXPECT_EQ(EnableAndTick(*tree, trace, 1), "A+ A?|A? A- B+ B? B-|");
}

// Succeeds at once and disables its tree from OnEnd, when its status is already decided but not
// yet passed to the parent.
class PausingOnEnd : public Action {
public:
    explicit PausingOnEnd(Trace& trace) : trace(trace) {}
    TaskStatus OnUpdate() override { return TaskStatus::Success; }
    void OnEnd() override {
        trace.Add("P-");
        Tree().Disable();
    }

private:
    Trace& trace;
};

TEST(BehaviorTree, TaskDisablingItsTreeFromOnEndHandsItsStatusOnWhenResumed) {
    Trace trace;
    TreeBuilder builder("end-pause");
    builder.Sequence().Leaf<PausingOnEnd>(trace).Leaf<ScriptedTask>("B", trace, "S").End();
    auto tree = Build(builder);
    EnableAndTick(*tree, trace, 1);
    // On resume the sequence goes straight on to B. A second "P-" would mean that the finished
    // task had been run again.
    EXPECT_EQ(EnableAndTick(*tree, trace, 1), "P-|B+ B? B-|");
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
}

TEST(BehaviorTree, TaskDestroyingItsOwnTreeEndsTheTickSafely) {
    Trace trace;
    std::unique_ptr<BehaviorTree> tree;
    TreeBuilder builder("destroy");
    builder.Sequence()
        .Leaf<ScriptedTask>("A", trace, "S", [&tree](BehaviorTree&) { tree.reset(); })
        .Leaf<ScriptedTask>("B", trace, "S")
        .End();
    tree = Build(builder);
    BehaviorTreeSystem system;
    system.Add(*tree);
    tree->Enable();
    system.Tick(0);
    EXPECT_EQ(tree, nullptr);
    EXPECT_EQ(system.Count(), 0u);
    // There is no "A-": destroying a tree, unlike stopping it, does not call OnEnd on the running
    // task.
    EXPECT_EQ(trace.text, "A+ A?");
}

// Stays Running for ever, so the count goes up by one for each tick that reaches the tree, and an
// unchanged count means that the tree was not ticked.
class Counter : public Action {
public:
    explicit Counter(int& updates) : updates(updates) {}
    TaskStatus OnUpdate() override {
        ++updates;
        return TaskStatus::Running;
    }

private:
    int& updates;
};

std::unique_ptr<BehaviorTree> CountingTree(int& updates) {
    TreeBuilder builder("count");
    builder.Leaf<Counter>(updates);
    return Build(builder);
}

TEST(BehaviorTreeSystem, EnabledTreeFirstTicksInTheNextPhase) {
    int updates = 0;
    BehaviorTreeSystem system;
    auto tree = CountingTree(updates);
    system.Add(*tree);
    tree->Enable();
    // Enable alone runs no task; the first update comes with the system's next Tick.
    EXPECT_EQ(updates, 0);
    system.Tick(0);
    EXPECT_EQ(updates, 1);
    tree->Disable();
    system.Tick(1);
    EXPECT_EQ(updates, 1);
}

// Calls its function on every tick and stays Running, so a function meant to act once has to guard
// itself.
class Hook : public Action {
public:
    explicit Hook(std::function<void()> hook) : hook(std::move(hook)) {}
    TaskStatus OnUpdate() override {
        hook();
        return TaskStatus::Running;
    }

private:
    std::function<void()> hook;
};

TEST(BehaviorTreeSystem, TreesAddedEnabledOrRestartedDuringThePhaseWaitForTheNextOne) {
    int added = 0, enabledLater = 0;
    BehaviorTreeSystem system;
    auto late = CountingTree(enabledLater);
    system.Add(*late);
    int restartedUpdates = 0;
    auto restarted = CountingTree(restartedUpdates); // ticks after the spawner, which restarts it
    std::unique_ptr<BehaviorTree> spawned;
    TreeBuilder builder("spawner");
    builder.Leaf<Hook>([&] {
        // The hook runs again in the second phase, and this guard limits the changes to the first
        // one.
        if (spawned) return;
        spawned = CountingTree(added);
        system.Add(*spawned);
        spawned->Enable();
        late->Enable();
        // This tree was enabled before the phase and its turn is still to come. The restart must
        // push its first update to the next phase, so its count is 0 after the first Tick and 1
        // after the second.
        restarted->Stop();
        restarted->Enable();
    });
    auto spawner = Build(builder);
    system.Add(*spawner);
    spawner->Enable();
    system.Add(*restarted);
    restarted->Enable();

    system.Tick(0);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(enabledLater, 0);
    EXPECT_EQ(restartedUpdates, 0);
    system.Tick(1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(enabledLater, 1);
    EXPECT_EQ(restartedUpdates, 1);
}

TEST(BehaviorTreeSystem, TreeRemovedDuringThePhaseIsNotTicked) {
    int removedUpdates = 0, destroyedUpdates = 0;
    BehaviorTreeSystem system;
    auto removed = CountingTree(removedUpdates);
    auto destroyed = CountingTree(destroyedUpdates);
    TreeBuilder builder("remover");
    builder.Leaf<Hook>([&] {
        // Remove leaves the tree alive, so the pointer stays set and the second phase calls Remove
        // again for a tree that is already out of the system.
        if (removed) system.Remove(*removed);
        destroyed.reset();
    });
    auto remover = Build(builder);
    // The remover is added first so that it acts before the other two have had their turn in the
    // phase.
    for (BehaviorTree* tree : {remover.get(), removed.get(), destroyed.get()}) {
        system.Add(*tree);
        tree->Enable();
    }
    system.Tick(0);
    system.Tick(1);
    EXPECT_EQ(removedUpdates, 0);
    EXPECT_EQ(destroyedUpdates, 0);
    // The remover alone is left: one tree was removed and the other left the system when it was
    // destroyed.
    EXPECT_EQ(system.Count(), 1u);
}

// The phase reads readiness from the system's list: after removals reorder it, each tree's pause, resume
// and stop must still land on its own entry.
TEST(BehaviorTreeSystem, PauseResumeAndStopFollowTheTreeAfterRemovals) {
    struct Step {
        const char* what;
        std::function<void(std::vector<std::unique_ptr<BehaviorTree>>&, BehaviorTreeSystem&)> act;
        std::vector<int> updates; // of trees 0..3 after one more phase
    };
    // The counts add up from step to step, so a number that does not change means that the tree
    // was not ticked. Tree 3 stays at 1 while paused, even when tree 1 is removed in between, and
    // goes to 2 once it is resumed.
    const std::vector<Step> steps = {
        {"all run", [](auto&, auto&) {}, {1, 1, 1, 1}},
        {"tree 3 paused", [](auto& t, auto&) { t[3]->Disable(); }, {2, 2, 2, 1}},
        {"tree 1 removed", [](auto& t, auto& s) { s.Remove(*t[1]); }, {3, 2, 3, 1}},
        {"tree 3 resumed", [](auto& t, auto&) { t[3]->Enable(); }, {4, 2, 4, 2}},
        {"tree 2 stopped", [](auto& t, auto&) { t[2]->Stop(); }, {5, 2, 4, 3}},
        {"tree 0 destroyed", [](auto& t, auto&) { t[0].reset(); }, {5, 2, 4, 4}},
        {"tree 1 back, 2 restarted",
         [](auto& t, auto& s) { s.Add(*t[1]), t[1]->Enable(), t[2]->Enable(); },
         {5, 3, 5, 5}},
    };
    // The vector has its full size from the start because each tree keeps a reference to its
    // element, which growing the vector would break.
    std::vector<int> updates(4, 0);
    std::vector<std::unique_ptr<BehaviorTree>> trees;
    BehaviorTreeSystem system;
    for (int& count : updates) {
        trees.push_back(CountingTree(count));
        system.Add(*trees.back());
        trees.back()->Enable();
    }
    double now = 0;
    for (const Step& step : steps) {
        step.act(trees, system);
        system.Tick(now++);
        EXPECT_EQ(updates, step.updates) << step.what;
    }
}

TEST(BehaviorTreeSystem, TreePausedInAPhaseThatDropsAnotherResumesOnItsOwnEntry) {
    int victimUpdates = 0, laterUpdates = 0;
    std::unique_ptr<BehaviorTree> victim = CountingTree(victimUpdates);
    auto later = CountingTree(laterUpdates);
    BehaviorTreeSystem system;
    TreeBuilder builder("remover");
    builder.Leaf<Hook>([&] {
        // Without this guard the second phase would disable the later tree again after the test
        // had resumed it.
        if (!victim) return;
        victim.reset();
        later->Disable();
    });
    auto remover = Build(builder);
    // The victim stands between the other two, so dropping its entry moves the later tree's entry.
    for (BehaviorTree* tree : {remover.get(), victim.get(), later.get()}) {
        system.Add(*tree);
        tree->Enable();
    }
    system.Tick(0);
    later->Enable(); // its entry moved up when the phase dropped the victim's
    system.Tick(1);
    EXPECT_EQ(victimUpdates, 0);
    // The single update comes from the second phase; in the first one the tree was paused before
    // its turn.
    EXPECT_EQ(laterUpdates, 1);
    EXPECT_EQ(system.Count(), 2u);
}

TEST(BehaviorTreeSystem, TreeOutlivingItsSystemIsDetached) {
    int updates = 0;
    auto tree = CountingTree(updates);
    {
        BehaviorTreeSystem system;
        system.Add(*tree);
    }
    tree.reset(); // must not reach the system that is gone
    EXPECT_EQ(updates, 0);
}

// Writes the owner's name into a shared variable; reads a shared number.
struct Guest {
    std::string name;
};

class NameWriter : public Action {
public:
    TaskStatus OnUpdate() override {
        // As returns null when the tree has no owner or one of another type, and the task then
        // writes "nobody".
        const Guest* guest = Owner().As<Guest>();
        target.Set(guest != nullptr ? guest->name : "nobody");
        return TaskStatus::Success;
    }

private:
    // The field is bound by this name to a variable declared for the tree. A missing variable, or
    // one of another type, makes the build fail.
    Shared<std::string> target{*this, "target"};
};

class NameReader : public Conditional {
public:
    // Copies what it reads into a string owned by the test, where it can be checked after the
    // tick.
    explicit NameReader(std::string& seen) : seen(seen) {}
    TaskStatus OnUpdate() override {
        seen = target.Get();
        return TaskStatus::Success;
    }

private:
    std::string& seen;
    Shared<std::string> target{*this, "target"};
};

TEST(BehaviorTree, TasksShareVariablesBoundByNameAndSeeTheirOwner) {
    std::string seen;
    Guest guest{"guest-7"};
    TreeVariables variables;
    variables.Declare<std::string>("target", "none");
    TreeBuilder builder("shared");
    // The writer stands first in the sequence, so the reader sees the new name within the same
    // tick instead of the declared "none".
    builder.Sequence().Leaf<NameWriter>().Leaf<NameReader>(seen).End();
    TreeBuildResult built = builder.Build(TreeOwner(&guest), std::move(variables));
    ASSERT_TRUE(built) << built.error;
    built.tree->Enable();
    built.tree->Tick(0);
    EXPECT_EQ(seen, "guest-7");
    EXPECT_EQ(*built.tree->Variables().Find<std::string>("target"), "guest-7");
    // Asking for the variable under another type gives null, not a converted value.
    EXPECT_EQ(built.tree->Variables().Find<int>("target"), nullptr);
}

// Builds and runs a tree of its own, made while the outer tree's builder makes this task; declares its shared
// field after that inner build.
class SubTreeRunner : public Action {
public:
    SubTreeRunner(std::string& innerSeen, std::string& outerSeen)
        : inner(BuildInner(innerSeen)), outerSeen(outerSeen) {}
    TaskStatus OnUpdate() override {
        inner->Tick(Now());
        outerSeen = target.Get();
        return TaskStatus::Success;
    }

private:
    // Static because it runs from the initialiser list, before the object is complete. The inner
    // variable has the same name as the outer one, so a field bound to the wrong tree would show
    // the wrong text.
    static std::unique_ptr<BehaviorTree> BuildInner(std::string& seen) {
        TreeVariables variables;
        variables.Declare<std::string>("target", "inner");
        TreeBuilder builder("inner");
        builder.Leaf<NameReader>(seen);
        auto tree = builder.Build(TreeOwner{}, std::move(variables)).tree;
        tree->Enable();
        return tree;
    }

    // The order of the members matters: inner is built first and target is made after it, so the
    // outer field is declared once a whole other build has come and gone.
    std::unique_ptr<BehaviorTree> inner;
    std::string& outerSeen;
    Shared<std::string> target{*this, "target"};
};

TEST(BehaviorTree, TreeBuiltWhileATaskIsMadeBindsItsOwnFieldsAndLeavesTheOuterOnes) {
    std::string innerSeen, outerSeen;
    TreeVariables variables;
    variables.Declare<std::string>("target", "outer");
    TreeBuilder builder("outer");
    builder.Leaf<SubTreeRunner>(innerSeen, outerSeen);
    TreeBuildResult built = builder.Build(TreeOwner{}, std::move(variables));
    ASSERT_TRUE(built) << built.error;
    built.tree->Enable();
    built.tree->Tick(0);
    EXPECT_EQ(innerSeen, "inner");
    EXPECT_EQ(outerSeen, "outer");
}

// A scripted task that tells where it lies.
class PlacedTask : public ScriptedTask {
public:
    // Writes its address into the test's pointer while the builder makes it, so the test can look
    // for the task in the tree's memory ranges.
    PlacedTask(const void*& at, std::string name, Trace& trace, std::string script)
        : ScriptedTask(std::move(name), trace, std::move(script)) {
        at = this;
    }
};

bool Holds(const BehaviorTree::Lines::Range& range, const void* at) {
    const auto* first = static_cast<const std::byte*>(range.at);
    const auto* where = static_cast<const std::byte*>(at);
    // The range is half open: 64 bytes from address 100 hold 163 but not 164. A null range holds
    // nothing.
    return range.at != nullptr && where >= first && where < first + range.bytes;
}

TEST(BehaviorTree, FetchedAheadAreTheFirstTestsUntilALeafRunsThenThatLeaf) {
    Trace trace;
    const void* testA = nullptr;
    const void* actB = nullptr;
    const void* testC = nullptr;
    const void* actD = nullptr;
    TreeBuilder builder("lines");
    // A and C come first in their sequences, so they are the tests a fresh pass looks at. B and D
    // lie behind them and must stay out of the walked range.
    builder.Repeater()
        .Selector()
        .Sequence()
        .Leaf<PlacedTask>(testA, "A", trace, "F")
        .Leaf<PlacedTask>(actB, "B", trace, "S")
        .End()
        .Sequence()
        .Leaf<PlacedTask>(testC, "C", trace, "S")
        .Leaf<PlacedTask>(actD, "D", trace, "RS")
        .End()
        .End()
        .End();
    auto tree = Build(builder);
    const struct { int first, last; } owner{};
    tree->FetchAheadFields(owner.first, owner.last);
    const BehaviorTree::Lines before = tree->HotLines();
    for (const void* test : {testA, testC})
        EXPECT_TRUE(Holds(before.walked, test));
    for (const void* action : {actB, actD})
        EXPECT_FALSE(Holds(before.walked, action));
    EXPECT_EQ(before.leaf, nullptr);
    EXPECT_TRUE(Holds(before.owner, &owner.first));
    EXPECT_TRUE(Holds(before.owner, &owner.last));

    EXPECT_EQ(EnableAndTick(*tree, trace, 1), "A+ A? A- C+ C? C- D+ D?|");
    // D answered Running, so the next tick goes straight to it, and it takes the place of the
    // first tests as what to fetch.
    EXPECT_EQ(tree->HotLines().leafTask, actD);
    tree->Tick(1);
    EXPECT_EQ(trace.text, "A+ A? A- C+ C? C- D+ D?|D? D-");
    EXPECT_EQ(tree->HotLines().leaf, nullptr); // the repeater starts again from its first test
}

TEST(TreeOwner, YieldsNothingForAnotherType) {
    Guest guest;
    TreeOwner owner(&guest);
    EXPECT_EQ(owner.As<Guest>(), &guest);
    // A request for another type gives null although an owner is set.
    EXPECT_EQ(owner.As<int>(), nullptr);
    EXPECT_TRUE(TreeOwner{}.IsEmpty());
}

// One faulty tree: shape builds it, declare fills its variables, and message is the exact error
// expected in the result and, after a prefix, in the log.
struct BuildFailure {
    const char* name;
    std::function<void(TreeBuilder&)> shape;
    std::function<void(TreeVariables&)> declare;
    const char* message;
};

class TreeBuildFailures : public testing::TestWithParam<BuildFailure> {};

TEST_P(TreeBuildFailures, ReportAndLogTheReasonWithoutATree) {
    // The capture must exist before Build, which writes the log line that is checked at the end.
    LogCapture capture;
    TreeVariables variables;
    GetParam().declare(variables);
    TreeBuilder builder("broken");
    GetParam().shape(builder);
    TreeBuildResult result = builder.Build(TreeOwner{}, std::move(variables));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, GetParam().message);
    EXPECT_TRUE(capture.Contains(std::string("behaviour tree \"broken\" not built: ") + GetParam().message));
}

void Reader(TreeBuilder& b) {
    // Static because the task keeps a reference to the string after this function has returned.
    static std::string seen;
    b.Leaf<NameReader>(seen);
}
void None(TreeVariables&) {}

INSTANTIATE_TEST_SUITE_P(
    TreeBuilder, TreeBuildFailures,
    testing::Values(
        BuildFailure{"MissingSharedVariable", Reader, None, "shared variable \"target\" is missing"},
        BuildFailure{"SharedVariableOfAnotherType", Reader, [](TreeVariables& v) { v.Declare<int>("target", 3); },
                     "shared variable \"target\" has another type"},
        BuildFailure{"EmptyTree", [](TreeBuilder&) {}, None, "the tree is empty"},
        BuildFailure{"NodeLeftOpen", [](TreeBuilder& b) { b.Repeater().Wait(1); }, None, "Repeater left open"},
        BuildFailure{"CompositeWithoutChildren", [](TreeBuilder& b) { b.Selector().End(); }, None,
                     "Selector with 0 children"},
        BuildFailure{"DecoratorWithTwoChildren", [](TreeBuilder& b) { b.Inverter().Wait(1).Wait(2).End(); }, None,
                     "Inverter with more than one child"},
        BuildFailure{"EndWithoutOpenNode", [](TreeBuilder& b) { b.Wait(1).End(); }, None, "End() without an open node"},
        BuildFailure{"TwoRoots", [](TreeBuilder& b) { b.Wait(1).Wait(2); }, None, "more than one root"},
        BuildFailure{"TooManyNodes",
                     [](TreeBuilder& b) {
                         b.Selector();
                         // The 65535 leaves and the selector make 65536 nodes, one more than the
                         // limit named in the message.
                         for (int i = 0; i < 0xFFFF; ++i)
                             b.HasReceivedEvent("e");
                         b.End();
                     },
                     None, "more than 65535 nodes"}),
    [](const testing::TestParamInfo<BuildFailure>& info) { return info.param.name; });

// Counts its lives and its updates; over-aligned and larger than a third of a storage block, so that a few of
// them spill into further blocks.
class alignas(64) Bulky : public Action {
public:
    Bulky(int& alive, int& updates) : alive(alive), updates(updates) { ++alive; }
    ~Bulky() override { --alive; }
    TaskStatus OnUpdate() override {
        // The class asks for 64-byte alignment, so the tree's storage has to place every task on
        // such a boundary, in later blocks too.
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(this) % 64, 0u);
        ++updates;
        // Failure makes the selector try the next leaf, so a single tick updates them all.
        return TaskStatus::Failure;
    }

private:
    int& alive;
    int& updates;
    // With the alignment this brings the object to at least 1536 bytes, as its size must be a
    // multiple of 64.
    std::array<std::byte, 1500> padding{};
};

struct StorageCase {
    const char* name;
    int leaves;
    bool built;
};

class TreeStorageCases : public testing::TestWithParam<StorageCase> {};

TEST_P(TreeStorageCases, EachTaskRunsAndGoesWithItsTreeOrItsFailedBuild) {
    // The counters live outside the inner block because the task destructors write to them as the
    // block ends.
    int alive = 0, updates = 0;
    {
        TreeBuilder builder("storage");
        builder.Selector();
        for (int i = 0; i < GetParam().leaves; ++i)
            builder.Leaf<Bulky>(alive, updates);
        // Leaving the selector open makes the build fail, to show that tasks already made are
        // destroyed in that case as well.
        if (GetParam().built) builder.End();
        // Leaf makes its task at once, so they all exist before Build is called.
        EXPECT_EQ(alive, GetParam().leaves);
        TreeBuildResult result = builder.Build(TreeOwner{}, {});
        ASSERT_EQ(static_cast<bool>(result), GetParam().built);
        if (result) {
            result.tree->Enable();
            result.tree->Tick(0);
            EXPECT_EQ(updates, GetParam().leaves);
            EXPECT_EQ(result.tree->Result(), TaskStatus::Failure);
        }
    }
    // The builder, the result and any tree have gone by now, so a count other than 0 means a task
    // leaked or was destroyed twice.
    EXPECT_EQ(alive, 0);
}

INSTANTIATE_TEST_SUITE_P(TreeBuilder, TreeStorageCases,
                         testing::Values(StorageCase{"OneBlock", 2, true}, StorageCase{"ManyBlocks", 12, true},
                                         StorageCase{"FailedBuild", 12, false}),
                         [](const testing::TestParamInfo<StorageCase>& info) { return info.param.name; });

// The caller passes a builder with one node still open; the End here closes it after adding Mark.
std::unique_ptr<BehaviorTree> WaitThenMark(TreeBuilder& builder, Trace& trace) {
    builder.Leaf<ScriptedTask>("Mark", trace, "S").End();
    return Build(builder);
}

TEST(Wait, SucceedsOnceItsGameTimeHasPassed) {
    Trace trace;
    TreeBuilder builder("wait");
    builder.Sequence().Wait(2.0);
    auto tree = WaitThenMark(builder, trace);
    tree->Enable();
    // The wait starts at this tick, not at Enable. Two seconds from 10.0 end at 12.0, so 11.9 is
    // too early and exactly 12.0 is enough.
    tree->Tick(10.0);
    tree->Tick(11.9);
    EXPECT_EQ(trace.text, "");
    tree->Tick(12.0);
    EXPECT_EQ(trace.text, "Mark+ Mark? Mark-");
}

TEST(Wait, RangeIsDrawnAtEachStartAndPausedTimeCounts) {
    Trace trace;
    std::vector<std::pair<double, double>> draws;
    TreeBuilder builder("ranged");
    // The bounds are given the wrong way round on purpose of the check below: the draw function
    // must get them in order, as 3 and 5. It returns 4.0, so the wait is over at time 4.
    builder.Repeater().Sequence().Wait(5.0, 3.0, [&draws](double min, double max) {
        draws.emplace_back(min, max);
        return 4.0;
    });
    builder.Leaf<ScriptedTask>("Mark", trace, "S").End();
    // The sequence was closed after Mark, and this End closes the repeater.
    auto tree = Build(builder.End());
    tree->Enable();
    tree->Tick(0.0);
    tree->Disable();
    tree->Enable();
    tree->Tick(4.0); // the 4 s passed while disabled
    EXPECT_EQ(trace.text, "Mark+ Mark? Mark-");
    // The repeater restarts its child on this tick, so the wait starts again and draws a second
    // time.
    tree->Tick(5.0);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0], std::make_pair(3.0, 5.0));
}

} // namespace
