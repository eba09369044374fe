/*
 * Checks how frame lengths become game time, real time and fixed steps. BeginFrame adds a frame,
 * and BeginFixedStep is then called until it returns false, carrying any remainder into the next
 * frame. Game time is scaled and capped; unscaled time is neither.
 */
#include "engine/time/Time.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::Time;

TEST(Time, FixedStepsSliceGameTimeAndCarryTheRest) {
    struct Case {
        const char* name;
        double timeScale;
        double frame;
        int frames;
        int steps;
    };
    // With the step of 0.02, a frame of 0.1 gives 5 steps, and four frames of 0.015 add up to
    // 0.06, so 3. The stall of 5.0 is cut to 1/3, which holds 16 whole steps (0.32).
    const Case cases[] = {
        {"a long frame runs several steps", 1, 0.1, 1, 5}, {"short frames carry their remainder", 1, 0.015, 4, 3},
        {"double speed doubles the steps", 2, 0.1, 1, 10}, {"a stall counts only as the maximum frame", 1, 5.0, 1, 16},
        {"time standing still runs none", 0, 0.1, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Time time;
        time.SetTimeScale(c.timeScale);
        int steps = 0;
        for (int i = 0; i < c.frames; ++i) {
            time.BeginFrame(c.frame);
            while (time.BeginFixedStep()) {
                // Inside a fixed step DeltaTime reports the step's length, whatever the frame
                // length or scale.
                EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.02);
                ++steps;
            }
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_FALSE(time.InFixedStep());
    }
}

TEST(Time, ScaleMovesGameTimeOnlyAndAStallIsCappedForGameTimeOnly) {
    Time time;
    time.SetTimeScale(2.0);
    time.BeginFrame(0.1);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.2);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.1);
    time.SetTimeScale(1.0);
    time.BeginFrame(10.0);
    EXPECT_NEAR(time.DeltaTime(), 1.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 10.0);
    // The first frame adds 0.1 * 2 = 0.2, the second its capped 1/3.
    EXPECT_NEAR(time.GameTime(), 0.2 + 1.0 / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 10.1);
    EXPECT_EQ(time.FrameCount(), 2);
}

TEST(Time, TimeAwayCountsOnlyAsRealTime) {
    Time time;
    time.BeginFrame(0.25);
    time.PassRealTime(3600.0);
    EXPECT_NEAR(time.RealtimeSinceStartup(), 3600.25, 1e-9);
    EXPECT_NEAR(time.UnscaledTime(), 0.25, 1e-9);
    EXPECT_NEAR(time.GameTime(), 0.25, 1e-9);
    EXPECT_EQ(time.FrameCount(), 1);
}

// 1/60 has no exact binary form, so a plain running sum can end just below 1.
TEST(Time, SixtyFramesOfASixtiethReachOneSecond) {
    Time time;
    for (int i = 0; i < 60; ++i)
        time.BeginFrame(1.0 / 60.0);
    EXPECT_GE(time.GameTime(), 1.0);
    EXPECT_GE(time.UnscaledTime(), 1.0);
}

TEST(Time, BadSettingsAreLoggedAndMadeSafe) {
    Time time;
    engine::LogCapture capture;
    time.SetTimeScale(-1.0);
    time.SetFixedDeltaTime(0.0);
    time.SetMaximumDeltaTime(-5.0);
    // A negative scale becomes 0, while the two lengths go back to 0.02 and 1/3; each bad call
    // logs one line.
    EXPECT_EQ(time.TimeScale(), 0.0);
    EXPECT_DOUBLE_EQ(time.FixedDeltaTime(), 0.02);
    EXPECT_NEAR(time.MaximumDeltaTime(), 1.0 / 3.0, 1e-9);
    EXPECT_EQ(capture.Lines().size(), 3u);
}
