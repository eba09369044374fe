/*
 * Checks control of running tweens, through a handle or through the manager by target, by id or
 * for all at once. Tweens live in slots that are reused after a finished one has been swept, so a
 * handle must recognise that its tween is gone. Several tests call back into the manager in the
 * middle of a tick, where a kill has to take effect before the next tween gets its turn. Write
 * counts on the boxes reveal updates that a final value would hide.
 */
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::TweenManager;
using tween_test::Box;
using tween_test::Events;
using tween_test::Step;

TEST(TweenControl, AHandleOutlivesItsTweenAndNeverReachesTheNextOneInItsSlot) {
    TweenManager tweens;
    Box<float> first;
    Box<float> second;
    TweenHandle old = tweens.To(first.Property(), 1.0f, 0.25f);
    Step(tweens, 0.25f);
    EXPECT_FALSE(old.IsActive());
    Step(tweens, 0.1f); // swept: its slot is free for the next tween
    const TweenHandle fresh = tweens.To(second.Property(), 1.0f, 1.0f).SetEase(Ease::Linear);
    // These calls go through the stale handle. If one reached the new tween, it would be killed,
    // paused, finished or delayed by 5 s, and the value of 0.5 below would not come out.
    old.Kill();
    old.Pause();
    old.Complete();
    old.SetDelay(5).OnComplete([] { FAIL() << "a stale handle reached another tween"; });
    Step(tweens, 0.5f);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FLOAT_EQ(second.value, 0.5f);
    // A handle that was never given a tween counts as inactive too.
    EXPECT_FALSE(TweenHandle{}.IsActive());
}

TEST(TweenControl, PauseHoldsTheValueAndPlayGoesOnFromThere) {
    TweenManager tweens;
    Box<float> box;
    TweenHandle handle = tweens.To(box.Property(), 1.0f, 1.0f).SetEase(Ease::Linear);
    Step(tweens, 0.25f);
    handle.Pause();
    // A full second passes while paused. Play must not catch up on it: the next quarter second
    // goes from 0.25 to 0.5.
    Step(tweens, 0.25f, 4);
    EXPECT_FLOAT_EQ(box.value, 0.25f);
    EXPECT_FALSE(handle.IsPlaying());
    EXPECT_TRUE(handle.IsActive());
    handle.Play();
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
}

TEST(TweenControl, CompleteJumpsToTheEndAndFiresCompletionOnce) {
    TweenManager tweens;
    Box<float> box;
    int completes = 0;
    TweenHandle handle = tweens.To(box.Property(), 8.0f, 2.0f).OnComplete([&] { ++completes; });
    // No tick has run yet, so Complete has to start the tween and end it within the same call.
    handle.Complete();
    EXPECT_EQ(box.value, 8.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(handle.IsActive());
    // The handle is dead by now, so neither this call nor the tick may report completion again.
    handle.Complete();
    Step(tweens, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST(TweenControl, CompletingAnEndlessLoopEndsItsCurrentLoop) {
    TweenManager tweens;
    Box<float> box;
    int completes = 0;
    TweenHandle handle = tweens.To(box.Property(), 10.0f, 1.0f)
                             .SetEase(Ease::Linear)
                             .SetLoops(-1, LoopType::Incremental)
                             .OnComplete([&] { ++completes; });
    Step(tweens, 0.25f, 9); // loop 2
    // At 2.25 s the tween is in its third loop, which runs from 20 to 30. An endless tween has no
    // last loop, so Complete takes the end of the current one.
    handle.Complete();
    EXPECT_FLOAT_EQ(box.value, 30.0f);
    EXPECT_EQ(completes, 1);
}

TEST(TweenControl, KillCanCompleteFirstOrLeaveTheValueWhereItIs) {
    TweenManager tweens;
    Box<float> kept;
    Box<float> completed;
    Events events;
    TweenHandle a = tweens.To(kept.Property(), 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(events.Note("a done"));
    TweenHandle b = tweens.To(completed.Property(), 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete(events.Note("b done"));
    Step(tweens, 0.5f);
    a.Kill();
    // Passing true completes the tween first: it lands on its end value and reports completion. A
    // plain Kill does neither.
    b.Kill(true);
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(kept.value, 0.5f);
    EXPECT_FLOAT_EQ(completed.value, 1.0f);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"b done"}));
}

TEST(TweenControl, RestartPlaysAgainFromTheCapturedStart) {
    TweenManager tweens;
    Box<float> box;
    int starts = 0;
    TweenHandle handle =
        tweens.To(box.Property(), 4.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnStart([&] { ++starts; });
    Step(tweens, 1.0f);
    EXPECT_TRUE(handle.IsComplete());
    EXPECT_TRUE(handle.IsActive());
    // Restart shows the start value at once, without waiting for a tick.
    handle.Restart();
    EXPECT_FLOAT_EQ(box.value, 0.0f);
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 2.0f);
    EXPECT_EQ(starts, 2);
    // The getter ran once. Reading again on restart would take the finished value 4 as the new
    // start, and the tween would stand still.
    EXPECT_EQ(box.reads, 1);
}

TEST(TweenControl, KillByIdFromACallbackStopsTheOthersInTheSameTick) {
    TweenManager tweens;
    Box<float> trigger;
    Box<float> later;
    // This tween is made first and so updates first. It finishes in the very first tick and kills
    // the other before that one has written anything.
    tweens.To(trigger.Property(), 1.0f, 0.25f).OnComplete([&] { tweens.KillById("chef"); });
    tweens.To(later.Property(), 1.0f, 1.0f).SetId("chef");
    Step(tweens, 0.25f, 4);
    EXPECT_EQ(later.writes, 0);
    EXPECT_FALSE(tweens.IsTweening("chef"));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(TweenControl, KillTargetFromInsideItsOwnUpdateIsSafe) {
    TweenManager tweens;
    Box<float> box;
    Box<float> other;
    int killed = 0;
    // The first update kills the running tween itself and the second one on the same box, which
    // has not had its turn. Each must report its kill once, and the unrelated tween must still
    // finish.
    tweens.To(box.Property(), 1.0f, 1.0f).OnUpdate([&] { tweens.KillTarget(&box); }).OnKill([&] { ++killed; });
    tweens.To(box.Property(), 5.0f, 1.0f).OnKill([&] { ++killed; });
    tweens.To(other.Property(), 1.0f, 1.0f);
    Step(tweens, 0.25f);
    const int writes = box.writes;
    Step(tweens, 0.25f, 4);
    EXPECT_EQ(box.writes, writes);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(other.value, 1.0f);
}

// KillTarget finds tweens by target: the lookup must follow a changed target and a reused slot, and kill in
// the order the tweens were made.
TEST(TweenControl, KillTargetFollowsChangedTargetsAndReusedSlots) {
    TweenManager tweens;
    Box<float> moved;
    Box<float> reused;
    Box<float> kept;
    Events events;
    // A tween starts out with its property's box as target. After SetTarget, only the new target
    // may find it.
    tweens.To(moved.Property(), 1.0f, 1.0f).SetTarget(&kept).OnKill(events.Note("moved"));
    tweens.To(reused.Property(), 1.0f, 0.25f);
    Step(tweens, 0.25f, 2); // done and swept: its slot is free for the next tween
    tweens.To(kept.Property(), 1.0f, 1.0f).OnKill(events.Note("kept"));
    // Neither address owns a tween any more: one was exchanged for another target, the other
    // belonged to the finished tween. Both kills must leave the count at 2.
    tweens.KillTarget(&moved);
    tweens.KillTarget(&reused);
    EXPECT_EQ(tweens.ActiveCount(), 2);
    tweens.KillTarget(&kept);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"moved", "kept"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(TweenControl, ATweenMayKillOrRestartItselfInItsCallbacks) {
    TweenManager tweens;
    Box<float> box;
    TweenHandle self;
    int updates = 0;
    // The callback captures the handle by reference, so it sees the tween assigned to it after the
    // lambda is built.
    self = tweens.To(box.Property(), 1.0f, 1.0f).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    Step(tweens, 0.25f, 3);
    EXPECT_EQ(updates, 1);

    Box<float> looped;
    int completes = 0;
    TweenHandle again;
    again = tweens.To(looped.Property(), 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        // Restarting from the completion callback must win over the automatic kill that follows
        // completion. Three runs of 0.5 s fit into the 2 s ticked, and the third is left to end.
        if (++completes < 3) again.Restart();
    });
    Step(tweens, 0.25f, 8);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST(TweenControl, PauseAndPlayByTargetAndId) {
    TweenManager tweens;
    Box<float> a;
    Box<float> b;
    tweens.To(a.Property(), 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.To(b.Property(), 1.0f, 1.0f).SetEase(Ease::Linear).SetId("ring");
    tweens.PauseTarget(&a);
    tweens.PauseById("ring");
    Step(tweens, 0.5f);
    // A paused tween that has not started writes nothing, so both counts stay at zero.
    EXPECT_EQ(a.writes + b.writes, 0);
    tweens.PlayTarget(&a);
    // Only the tween found by target resumes. The one found by id keeps waiting and later starts
    // from its beginning, despite the time gone by.
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_EQ(b.writes, 0);
    EXPECT_TRUE(tweens.IsTweening("ring"));
    tweens.PlayById("ring");
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
}

// A caller whose id is not set yet asks with the empty one: the tweens made without an id (a page's fade, say)
// must not be paused, resumed, killed or reported by it.
TEST(TweenControl, TheEmptyIdNamesNoTween) {
    TweenManager tweens;
    Box<float> fade;
    Box<float> named;
    const TweenHandle plain = tweens.To(fade.Property(), 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.To(named.Property(), 1.0f, 1.0f).SetEase(Ease::Linear).SetId("ring");
    tweens.PauseById("");
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(fade.value, 0.5f);
    EXPECT_FLOAT_EQ(named.value, 0.5f);
    EXPECT_FALSE(tweens.IsTweening(""));
    // With true, a match would also complete the tween, so the value would jump to 1 as well as
    // the handle going dead.
    tweens.KillById("", true);
    EXPECT_TRUE(plain.IsPlaying());
    EXPECT_FLOAT_EQ(fade.value, 0.5f);
    tweens.PauseById("ring");
    tweens.PlayById("");
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(fade.value, 1.0f);
    EXPECT_FLOAT_EQ(named.value, 0.5f) << "the named tween stays paused";
}

TEST(TweenControl, KillAllCanCompleteEveryTween) {
    TweenManager tweens;
    Box<float> a;
    Box<float> b;
    tweens.To(a.Property(), 3.0f, 1.0f);
    // This tween is still waiting out its delay, and neither has ticked. Completing must skip the
    // delay and still land on the end value.
    tweens.To(b.Property(), 4.0f, 1.0f).SetDelay(2);
    tweens.KillAll(true);
    EXPECT_EQ(a.value, 3.0f);
    EXPECT_EQ(b.value, 4.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}
