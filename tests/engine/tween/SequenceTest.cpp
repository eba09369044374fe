/*
 * Checks sequences, which place tweens, waits, callbacks and other sequences on one timeline and
 * play them from a single clock. A test builds the timeline before the first tick, since additions
 * are refused once the sequence has started, then steps the manager and reads boxed values or the
 * event log. The sequence owns its children's playback: loops, restarts and kills reach them
 * through it, while a child's own handle can no longer pause it. Quarter and half second steps
 * keep the sums exact in floating point.
 */
#include "TweenTestSupport.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::LoopType;
using engine::SequenceHandle;
using engine::TweenHandle;
using engine::TweenManager;
using tween_test::Box;
using tween_test::Events;
using tween_test::Step;

namespace {

// A linear tween of the box to `end` that notes its start and completion.
TweenHandle Noted(TweenManager& tweens, Box<float>& box, float end, float duration, Events& events,
                  const std::string& name) {
    // The name goes in front of both notes so that several tweens can share one log and still be
    // told apart.
    return tweens.To(box.Property(), end, duration)
        .SetEase(Ease::Linear)
        .OnStart(events.Note(name + " start"))
        .OnComplete(events.Note(name + " done"));
}

} // namespace

TEST(Sequence, PlacesAppendJoinInsertIntervalAndCallbacksOnOneTimeline) {
    TweenManager tweens;
    Box<float> a;
    Box<float> b;
    Box<float> c;
    Box<float> d;
    Events events;
    SequenceHandle sequence = tweens.CreateSequence();
    // Append places an item at the current end, and Join starts it together with the item appended
    // before. Insert takes an absolute time and leaves the other items where they are.
    sequence
        .Append(Noted(tweens, a, 1, 1.0f, events, "a"))         // 0..1
        .Join(Noted(tweens, b, 1, 0.5f, events, "b"))           // 0..0.5
        .AppendInterval(0.5f)                                   // 1..1.5
        .AppendCallback(events.Note("call"))                    // 1.5
        .Append(Noted(tweens, c, 1, 0.5f, events, "c"))         // 1.5..2
        .Insert(0.25f, Noted(tweens, d, 1, 0.5f, events, "d")); // 0.25..0.75
    sequence.OnComplete(events.Note("sequence done"));

    std::vector<std::string> at;
    // Each event is stamped with its frame, and the log is emptied so that no event is counted
    // twice. Frame 6 is 1.5 s, where the callback must come before the tween appended after it.
    // The timeline ends at 2 s in frame 8, and frame 9 shows that nothing follows.
    for (int frame = 1; frame <= 9; ++frame) {
        Step(tweens, 0.25f);
        for (const std::string& line : events.lines)
            at.push_back(std::to_string(frame) + " " + line);
        events.lines.clear();
    }
    EXPECT_EQ(at, (std::vector<std::string>{"1 a start", "1 b start", "1 d start", "2 b done", "3 d done", "4 a done",
                                            "6 call", "6 c start", "8 c done", "8 sequence done"}));
    EXPECT_FLOAT_EQ(a.value, 1.0f);
    EXPECT_FLOAT_EQ(c.value, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(Sequence, ChildrenFollowTheSequenceClock) {
    TweenManager tweens;
    Box<float> box;
    SequenceHandle sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(box.Property(), 10.0f, 1.0f).SetEase(Ease::Linear)).SetUpdate(true);
    // Only the second time, the unscaled one, advances. The child never asked for it itself, so
    // reaching 10 * 0.5 = 5 shows that it runs on its sequence's setting.
    tweens.Tick(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
}

TEST(Sequence, PrependIntervalDelaysEverythingPlaced) {
    TweenManager tweens;
    Box<float> box;
    Events events;
    SequenceHandle sequence = tweens.CreateSequence();
    // The interval is added last but shifts what is already placed: the callback moves from 0 to
    // 0.5 s and the tween from 0..0.5 to 0.5..1 s.
    sequence.AppendCallback(events.Note("call")).Append(tweens.To(box.Property(), 1.0f, 0.5f)).PrependInterval(0.5f);
    Step(tweens, 0.25f);
    EXPECT_TRUE(events.lines.empty());
    // A waiting child must not touch its property, not even to write the start value.
    EXPECT_EQ(box.writes, 0);
    Step(tweens, 0.25f);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"call"}));
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 1.0f);
}

TEST(Sequence, RestartLoopsReplayChildrenAndCallbacksEachLoop) {
    TweenManager tweens;
    Box<float> x;
    Events events;
    SequenceHandle sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(x.Property(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.To(x.Property(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(events.Note("end of loop"));
    sequence.SetLoops(3);
    Step(tweens, 0.25f, 5); // 1.25 s: second loop, first child half way
    EXPECT_FLOAT_EQ(x.value, 0.5f);
    EXPECT_EQ(events.lines.size(), 1u);
    // Twelve frames make 3 s, the end of the third loop. The callback sits exactly on the loop end
    // and must still fire in the last one.
    Step(tweens, 0.25f, 7);
    EXPECT_FLOAT_EQ(x.value, 2.0f);
    EXPECT_EQ(events.lines.size(), 3u);
}

TEST(Sequence, YoyoLoopsPlayTheTimelineBackwards) {
    TweenManager tweens;
    Box<float> x;
    SequenceHandle sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(x.Property(), 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(tweens.To(x.Property(), 3.0f, 0.5f).SetEase(Ease::Linear));
    sequence.SetLoops(2, LoopType::Yoyo);
    // The second child takes its start when its turn comes, so it runs from 1 to 3 and shows 2 at
    // 0.75 s. On the way back it must be undone before the first child, which then goes from 1 to
    // 0.
    const float expected[] = {0.5f, 1.0f, 2.0f, 3.0f, 2.0f, 1.0f, 0.5f, 0.0f};
    for (float value : expected) {
        Step(tweens, 0.25f);
        EXPECT_FLOAT_EQ(x.value, value);
    }
}

TEST(Sequence, KillingTheSequenceSilencesItsChildren) {
    TweenManager tweens;
    Box<float> box;
    int childKills = 0;
    SequenceHandle sequence = tweens.CreateSequence();
    TweenHandle child = tweens.To(box.Property(), 1.0f, 1.0f).OnKill([&] { ++childKills; });
    sequence.Append(child);
    Step(tweens, 0.25f);
    sequence.Kill();
    // The count is taken after the kill, so any later write by the child shows up as a difference.
    const int writes = box.writes;
    Step(tweens, 0.25f, 4);
    EXPECT_EQ(box.writes, writes);
    EXPECT_EQ(childKills, 1);
    EXPECT_FALSE(child.IsActive());
}

TEST(Sequence, KillTargetStopsOnlyThatChildAndTheSequenceGoesOn) {
    TweenManager tweens;
    Box<float> gone;
    Box<float> kept;
    SequenceHandle sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(gone.Property(), 1.0f, 1.0f)).Join(tweens.To(kept.Property(), 1.0f, 1.0f));
    Step(tweens, 0.25f);
    // The box's address is the child's target, so the kill finds the child inside the sequence
    // without touching its neighbour.
    tweens.KillTarget(&gone);
    const int writes = gone.writes;
    // The total is 1.25 s, past the 1 s timeline: the other child finishes and the sequence ends
    // normally.
    Step(tweens, 0.25f, 4);
    EXPECT_EQ(gone.writes, writes);
    EXPECT_FLOAT_EQ(kept.value, 1.0f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST(Sequence, ACallbackThatKillsTheSequenceStopsTheRestOfTheTick) {
    TweenManager tweens;
    Box<float> box;
    SequenceHandle sequence = tweens.CreateSequence();
    // The callback sits at time 0 and runs in the same tick that would start the tween after it.
    // Zero writes show that the sequence stops right after the callback instead of finishing its
    // step.
    sequence.AppendCallback([&] { sequence.Kill(); }).Append(tweens.To(box.Property(), 1.0f, 1.0f));
    Step(tweens, 0.25f, 2);
    EXPECT_EQ(box.writes, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST(Sequence, ChildrenCannotBeControlledOrAddedTwice) {
    engine::LogCapture log;
    TweenManager tweens;
    Box<float> box;
    TweenHandle child = tweens.To(box.Property(), 1.0f, 1.0f).SetEase(Ease::Linear);
    SequenceHandle first = tweens.CreateSequence();
    SequenceHandle second = tweens.CreateSequence();
    first.Append(child);
    // The second sequence is refused and the child stays with the first. If both drove it, the
    // value at 0.5 s would not be a plain 0.5.
    second.Append(child);
    EXPECT_TRUE(log.Contains("already in a sequence"));
    // Pausing a child alone would put it out of step with the timeline, so the call is logged and
    // ignored.
    child.Pause();
    EXPECT_TRUE(log.Contains("Pause refused"));
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    // By now the sequence has ticked, which closes it to additions.
    first.Append(tweens.To(box.Property(), 0.0f, 1.0f));
    EXPECT_TRUE(log.Contains("the sequence has started"));
}

TEST(Sequence, AnEndlessChildPlaysOneLoop) {
    TweenManager tweens;
    Box<float> box;
    Events events;
    SequenceHandle sequence = tweens.CreateSequence();
    // An endless child would give the timeline no end. It counts as one loop of 0.5 s, so the
    // sequence is done after two frames.
    sequence.Append(tweens.To(box.Property(), 1.0f, 0.5f).SetLoops(-1)).OnComplete(events.Note("done"));
    Step(tweens, 0.25f, 2);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"done"}));
}

TEST(Sequence, AnEmptySequenceCompletesAtOnce) {
    TweenManager tweens;
    Events events;
    // A callback alone takes no time, so endless loops would never leave the first tick. The
    // sequence plays once and completes, whatever its loop count.
    tweens.CreateSequence().AppendCallback(events.Note("call")).SetLoops(-1).OnComplete(events.Note("done"));
    Step(tweens, 0.016f, 3);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"call", "done"}));
}

TEST(Sequence, NestedSequencesPlayInTheirParent) {
    TweenManager tweens;
    Box<float> box;
    SequenceHandle inner = tweens.CreateSequence();
    inner.AppendInterval(0.5f).Append(tweens.To(box.Property(), 4.0f, 0.5f).SetEase(Ease::Linear));
    SequenceHandle outer = tweens.CreateSequence();
    // The two waits add up: the inner tween runs from 1.0 to 1.5 s of the outer clock. At 1.25 s
    // it is half way to 4, which gives 2.
    outer.AppendInterval(0.5f).Append(inner);
    Step(tweens, 0.25f, 5);
    EXPECT_FLOAT_EQ(box.value, 2.0f);
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 4.0f);
    EXPECT_FALSE(outer.IsActive());
}

TEST(Sequence, RestartShowsTheFirstChildsStartOfASharedValue) {
    TweenManager tweens;
    Box<float> x;
    SequenceHandle sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(x.Property(), 1.0f, 0.5f)).Append(tweens.To(x.Property(), 2.0f, 0.5f));
    // Without this the sequence would be gone after its last frame and Restart would have nothing
    // to act on.
    sequence.SetAutoKill(false);
    Step(tweens, 0.5f, 2);
    EXPECT_FLOAT_EQ(x.value, 2.0f);
    // Both children write x, and the second one started from 1. Rewinding must let the first
    // child's start win, so x shows 0 before any further tick.
    sequence.Restart();
    EXPECT_FLOAT_EQ(x.value, 0.0f);
}

TEST(Sequence, ASequenceGivenATargetPausesAndDiesWithIt) {
    TweenManager tweens;
    Box<float> box;
    int owner = 0;
    SequenceHandle sequence = tweens.CreateSequence();
    // The child keeps the box as its target while the sequence gets its own. The address of owner
    // serves only as a key; its value plays no part.
    sequence.Append(tweens.To(box.Property(), 1.0f, 1.0f)).SetTarget(&owner);
    tweens.PauseTarget(&owner);
    Step(tweens, 0.5f);
    EXPECT_EQ(box.writes, 0);
    tweens.KillTarget(&owner);
    EXPECT_FALSE(sequence.IsActive());
}
