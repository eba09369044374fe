/*
 * Checks that repeated SmoothDamp steps close in on a target from either side without passing it,
 * with the velocity carried between calls through a reference.
 */
#include "engine/math/SmoothDamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SmoothDamp, ApproachesTheTargetWithoutPassingIt) {
    struct Case {
        float from, to;
    };
    for (const Case c : {Case{0, 10}, Case{34.13f, 11.38f}}) {
        SCOPED_TRACE(c.from);
        float value = c.from;
        float velocity = 0;
        int steps = 0;
        float before = std::abs(c.to - value);
        // The cap of 1000 steps ends the loop even if the value never settles; the check on steps
        // then fails.
        while (std::abs(c.to - value) >= 0.01f && steps < 1000) {
            value = engine::SmoothDamp(value, c.to, velocity, 0.2f, 0.02f);
            const float left = std::abs(c.to - value);
            EXPECT_LE(left, before);
            EXPECT_EQ(c.to > c.from ? value <= c.to : value >= c.to, true);
            before = left;
            ++steps;
        }
        // A 0.2 s spring settles within a second and a half of 50 Hz steps.
        EXPECT_LT(steps, 75);
    }
}

TEST(SmoothDamp, AStepThatWouldOvershootLandsOnTheTargetAndStops) {
    // At 500 units a second a 0.02 s step could cover 10 units, with only 0.1 left to go.
    float velocity = 500;
    EXPECT_FLOAT_EQ(engine::SmoothDamp(9.9f, 10.0f, velocity, 0.2f, 0.02f), 10.0f);
    EXPECT_FLOAT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, NoTimeMeansNoStep) {
    float velocity = 3;
    EXPECT_FLOAT_EQ(engine::SmoothDamp(1.0f, 5.0f, velocity, 0.2f, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(velocity, 3.0f);
}

} // namespace
