/*
 * Checks how a tween repeats: the value shown by each loop type, the callbacks at loop ends, and
 * the limits for loops that take little or no time. The value checks share a table and a helper
 * that builds a fresh manager per case, so no case inherits time from another.
 */
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::LoopType;
using engine::TweenManager;
using tween_test::Box;
using tween_test::Step;

namespace {

struct LoopCase {
    LoopType type;
    int loops;
    float time;
    float expected;
};

// 0 → 10 over 1 s, linear, sampled by ticking in quarter seconds.
float ValueAt(const LoopCase& c) {
    TweenManager tweens;
    Box<float> box;
    tweens.To(box.Property(), 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    // Sample times are multiples of 0.25, which floats hold exactly, so the cast loses no frame:
    // 7.25 s gives 29.
    Step(tweens, 0.25f, static_cast<int>(c.time / 0.25f));
    return box.value;
}

} // namespace

TEST(TweenLoops, EachLoopTypeShowsItsValueAtSampleTimes) {
    // Worked samples: at 1.25 s Restart shows 2.5 and Yoyo, on its way back, 10 - 2.5 = 7.5.
    // Incremental adds 10 per finished loop, so 2.25 s gives 20 + 2.5. Past the end the last value
    // stays: an even number of Yoyo loops ends on 0, an odd one on 10.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 0.5f, 5.0f},        {LoopType::Restart, 3, 1.25f, 2.5f},
        {LoopType::Restart, 3, 2.75f, 7.5f},       {LoopType::Restart, 3, 3.0f, 10.0f},
        {LoopType::Restart, 3, 5.0f, 10.0f},       {LoopType::Yoyo, 2, 0.75f, 7.5f},
        {LoopType::Yoyo, 2, 1.25f, 7.5f},          {LoopType::Yoyo, 2, 1.75f, 2.5f},
        {LoopType::Yoyo, 2, 2.0f, 0.0f},           {LoopType::Yoyo, 3, 2.25f, 2.5f},
        {LoopType::Yoyo, 3, 3.0f, 10.0f},          {LoopType::Incremental, 3, 0.5f, 5.0f},
        {LoopType::Incremental, 3, 1.5f, 15.0f},   {LoopType::Incremental, 3, 2.25f, 22.5f},
        {LoopType::Incremental, 3, 3.0f, 30.0f},   {LoopType::Incremental, 3, 4.0f, 30.0f},
        {LoopType::Restart, -1, 7.25f, 2.5f},      {LoopType::Yoyo, -1, 7.25f, 7.5f},
        {LoopType::Incremental, -1, 7.25f, 72.5f},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << static_cast<int>(c.type) << " loops " << c.loops << " at " << c.time);
        EXPECT_FLOAT_EQ(ValueAt(c), c.expected);
    }
}

TEST(TweenLoops, StepCompleteFiresPerLoopAndCompleteOnceAtTheEnd) {
    TweenManager tweens;
    Box<float> box;
    int steps = 0;
    int completes = 0;
    tweens.To(box.Property(), 1.0f, 0.5f).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // At 1.25 s two loops of 0.5 s have ended. The third end, at 1.5 s, reports both the step and
    // the completion.
    Step(tweens, 0.25f, 5);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completes, 0);
    Step(tweens, 0.25f, 4);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

TEST(TweenLoops, OneLongFrameCrossesSeveralLoopsAndKeepsTheRemainder) {
    TweenManager tweens;
    Box<float> box;
    int steps = 0;
    tweens.To(box.Property(), 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // The frame ends three loops and leaves 0.5 s, which must carry over into the fourth.
    Step(tweens, 3.5f);
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(box.value, 5.0f);
}

TEST(TweenLoops, AnEndlessLoopOfZeroLengthCompletesInsteadOfSpinning) {
    TweenManager tweens;
    Box<float> box;
    int completes = 0;
    // No amount of time could use up loops of zero length, so the endless count is dropped and the
    // tween ends once on its end value.
    const auto handle = tweens.To(box.Property(), 4.0f, 0.0f).SetLoops(-1).OnComplete([&] { ++completes; });
    Step(tweens, 0.016f, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(box.value, 4.0f);
    EXPECT_FALSE(handle.IsActive());
}

TEST(TweenLoops, LoopsFarShorterThanAFrameStayBoundedPerTick) {
    TweenManager tweens;
    Box<float> box;
    int steps = 0;
    const auto handle = tweens.To(box.Property(), 1.0f, 1e-6f).SetLoops(-1).OnStepComplete([&] { ++steps; });
    // One second holds about a million of these loops. The tick stops early at a bounded number of
    // steps, yet the tween plays on.
    Step(tweens, 1.0f);
    EXPECT_GT(steps, 0);
    EXPECT_LE(steps, 1000);
    EXPECT_TRUE(handle.IsPlaying());
}

TEST(TweenLoops, ZeroLengthIncrementalLoopsLandOnTheirLastEnd) {
    TweenManager tweens;
    Box<float> box;
    // Three loops each add 2, so the value must be 6 even though no time passes between them.
    tweens.To(box.Property(), 2.0f, 0.0f).SetLoops(3, LoopType::Incremental);
    Step(tweens, 0.1f);
    EXPECT_FLOAT_EQ(box.value, 6.0f);
}
