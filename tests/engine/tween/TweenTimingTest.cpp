/*
 * Checks when a tween reads its start value, how much of a frame's time reaches it, where it ends
 * and in what order its callbacks run. A test builds its own TweenManager, aims a tween at a Box
 * that counts reads and writes, and moves time by hand with Step or Tick, so no real clock is
 * involved. Linear easing is set wherever a midpoint is checked, so the expected value is the
 * start plus the elapsed fraction of the distance.
 */
#include "TweenTestSupport.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Ease;
using engine::TweenManager;
using engine::Vector2;
using engine::Vector3;
using tween_test::Box;
using tween_test::Events;
using tween_test::Step;

TEST(TweenTiming, DelayLeavesTheTargetAloneAndReadsTheStartWhenItEnds) {
    TweenManager tweens;
    Box<float> box;
    tweens.To(box.Property(), 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(tweens, 0.25f);
    EXPECT_EQ(box.writes, 0);
    box.value = 2.0f; // moved by someone else while waiting
    // This step uses up the delay. The start is read no earlier than here, so it is 2, and half of
    // the way from 2 to 10 is 6.
    Step(tweens, 0.25f);
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 6.0f);
    EXPECT_EQ(box.reads, 1);
}

TEST(TweenTiming, AFrameLongerThanTheDelayCarriesItsRestIntoTheTween) {
    TweenManager tweens;
    Box<float> box;
    tweens.To(box.Property(), 10.0f, 1.0f).SetDelay(0.25f).SetEase(Ease::Linear);
    // The delay takes 0.25 of the 0.75 and the remaining 0.5 plays. Dropping that rest would leave
    // the box at 0.
    Step(tweens, 0.75f);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
}

TEST(TweenTiming, UnscaledTweensFollowUnscaledTimeOnly) {
    TweenManager tweens;
    Box<float> scaled;
    Box<float> unscaled;
    tweens.To(scaled.Property(), 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.To(unscaled.Property(), 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    // Tick takes scaled time first and unscaled time second; SetUpdate(true) picks the second.
    tweens.Tick(0.5f, 0.25f); // time scale 2
    EXPECT_FLOAT_EQ(scaled.value, 0.5f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.25f);
    tweens.Tick(0.0f, 0.25f); // time scale 0
    EXPECT_FLOAT_EQ(scaled.value, 0.5f);
    EXPECT_FLOAT_EQ(unscaled.value, 0.5f);
}

TEST(TweenTiming, RelativeGoesByTheAmountFromWhereItStarts) {
    TweenManager tweens;
    Box<Vector2> box;
    box.value = {100, 50};
    tweens.To(box.Property(), Vector2{0, 60}, 1.0f).SetRelative();
    // No easing is set because only the end is checked: 50 + 60 = 110, and x moves by 0.
    Step(tweens, 1.0f);
    EXPECT_EQ(box.value, (Vector2{100, 110}));
}

TEST(TweenTiming, FromPlaysFromTheGivenValueBackToTheCurrentOne) {
    TweenManager tweens;
    Box<Vector3> box;
    box.value = {1, 1, 1};
    tweens.From(box.Property(), Vector3{0, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(box.value.x, 0.25f);
    Step(tweens, 0.75f);
    EXPECT_EQ(box.value, (Vector3{1, 1, 1}));
}

TEST(TweenTiming, RelativeFromStartsOffsetFromTheCurrentValue) {
    TweenManager tweens;
    Box<float> box;
    box.value = 10;
    // The offset gives the start, 10 - 4 = 6, and the end stays 10, so halfway is 8.
    tweens.From(box.Property(), -4.0f, 1.0f).SetRelative().SetEase(Ease::Linear);
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 8.0f);
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 10.0f);
}

TEST(TweenTiming, ColoursTweenEveryChannel) {
    TweenManager tweens;
    Box<Color> box;
    box.value = {1, 1, 1, 1};
    // Blue starts and ends at 1 and must hold still while the others move.
    tweens.To(box.Property(), Color{0, 0.5f, 1, 0}, 1.0f).SetEase(Ease::Linear);
    Step(tweens, 0.5f);
    EXPECT_FLOAT_EQ(box.value.r, 0.5f);
    EXPECT_FLOAT_EQ(box.value.g, 0.75f);
    EXPECT_FLOAT_EQ(box.value.b, 1.0f);
    EXPECT_FLOAT_EQ(box.value.a, 0.5f);
}

TEST(TweenTiming, ZeroLengthTweenCompletesOnItsFirstTickExactlyOnce) {
    // A negative duration must behave just like zero.
    for (float duration : {0.0f, -3.0f}) {
        SCOPED_TRACE(duration);
        TweenManager tweens;
        Box<float> box;
        Events events;
        tweens.To(box.Property(), 7.0f, duration)
            .OnStart(events.Note("start"))
            .OnUpdate(events.Note("update"))
            .OnStepComplete(events.Note("step"))
            .OnComplete(events.Note("complete"))
            .OnKill(events.Note("kill"));
        // The two extra ticks would show up as repeated lines if the finished tween were still
        // running.
        Step(tweens, 0.016f, 3);
        EXPECT_EQ(box.value, 7.0f);
        EXPECT_EQ(events.lines, (std::vector<std::string>{"start", "update", "step", "complete", "kill"}));
        EXPECT_EQ(tweens.ActiveCount(), 0);
    }
}

TEST(TweenTiming, CallbacksRunInTheirOrderOverARun) {
    TweenManager tweens;
    Box<float> box;
    Events events;
    tweens.To(box.Property(), 1.0f, 0.5f)
        .OnStart(events.Note("start"))
        .OnUpdate(events.Note("update"))
        .OnComplete(events.Note("complete"))
        .OnKill(events.Note("kill"));
    // The second tick reaches 0.5, so it updates, completes and kills; the third adds nothing.
    Step(tweens, 0.25f, 3);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"start", "update", "update", "complete", "kill"}));
}

TEST(TweenTiming, ATweenMadeInsideACallbackStartsOnTheNextTick) {
    TweenManager tweens;
    Box<float> first;
    Box<float> second;
    tweens.To(first.Property(), 1.0f, 0.25f).OnComplete([&] {
        tweens.To(second.Property(), 1.0f, 1.0f).SetEase(Ease::Linear);
    });
    // This tick completes the first tween, and the one made in its callback must not share the
    // same 0.25.
    Step(tweens, 0.25f);
    EXPECT_EQ(second.writes, 0);
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(second.value, 0.25f);
}

TEST(TweenTiming, APropertyWithoutASetterMakesNoTween) {
    engine::LogCapture log;
    TweenManager tweens;
    // The getter is there but the setter is empty, so To logs the problem and returns an inactive
    // handle.
    engine::Property<float> broken{nullptr, [] { return 0.0f; }, {}};
    const auto handle = tweens.To(broken, 1.0f, 1.0f);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_TRUE(log.Contains("needs a getter and a setter"));
}
