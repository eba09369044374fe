/*
 * Checks the tweens that leave their start and come back or hop on the way: shake, punch and jump.
 * Values are sampled from OnUpdate or after chosen steps, then held against the limits set by
 * strength, punch or height. Linear easing keeps time and progress equal where points in between
 * are checked.
 */
#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;
using engine::ShakeSettings;
using engine::TweenManager;
using engine::Vector2;
using engine::Vector3;
using tween_test::Box;
using tween_test::Step;

namespace {

std::vector<Vector3> ShakeSamples(std::uint64_t seed, const ShakeSettings& shake) {
    TweenManager tweens;
    // The seed is set before the shake is made, so that the shake draws from it.
    tweens.SetSeed(seed);
    Box<Vector3> box;
    box.value = {10, 20, 0};
    std::vector<Vector3> samples;
    tweens.Shake(box.Property(), 1.0f, shake).SetEase(Ease::Linear).OnUpdate([&] { samples.push_back(box.value); });
    // Twenty steps fill the 1 s duration. The extra one would add a sample if the tween kept
    // updating after its end.
    Step(tweens, 0.05f, 21);
    return samples;
}

} // namespace

TEST(ShakeTween, StaysWithinItsStrengthAndEndsWhereItStarted) {
    ShakeSettings shake;
    shake.strength = {3, 3, 0};
    const std::vector<Vector3> samples = ShakeSamples(7, shake);
    ASSERT_EQ(samples.size(), 20u);
    float largest = 0;
    for (const Vector3& v : samples) {
        EXPECT_LE(std::fabs(v.x - 10), 3.0f + 1e-4f);
        EXPECT_LE(std::fabs(v.y - 20), 3.0f + 1e-4f);
        EXPECT_EQ(v.z, 0.0f);
        largest = std::max(largest, std::fabs(v.x - 10) + std::fabs(v.y - 20));
    }
    // Guards against a shake that passes the limits above by hardly moving.
    EXPECT_GT(largest, 1.0f);
    EXPECT_EQ(samples.back(), (Vector3{10, 20, 0}));
}

TEST(ShakeTween, TheSameSeedReplaysTheSameShake) {
    ShakeSettings shake;
    shake.strength = {0, 0, 60};
    EXPECT_EQ(ShakeSamples(42, shake), ShakeSamples(42, shake));
    // A different seed must give a different motion, or the equality above would prove nothing.
    EXPECT_NE(ShakeSamples(42, shake), ShakeSamples(43, shake));
}

TEST(ShakeTween, SnappingShowsWholeNumbers) {
    ShakeSettings shake;
    shake.strength = {5, 5, 5};
    shake.snapping = true;
    for (const Vector3& v : ShakeSamples(3, shake)) {
        EXPECT_EQ(v.x, std::round(v.x));
        EXPECT_EQ(v.z, std::round(v.z));
    }
}

TEST(PunchTween, SwingsOutByThePunchAndSettlesBack) {
    TweenManager tweens;
    Box<Vector3> scale;
    scale.value = {1, 1, 1};
    float peak = 0;
    // The last argument, 0.5, scales the swing back: 0.5 * 0.5 = 0.25 below the start, so x stays
    // within 0.75..1.5.
    tweens.Punch(scale.Property(), {0.5f, 0.5f, 0}, 1.0f, 4, 0.5f).SetEase(Ease::Linear).OnUpdate([&] {
        peak = std::max(peak, scale.value.x);
        EXPECT_GE(scale.value.x, 1.0f - 0.25f - 1e-4f); // swings back by half as much
    });
    Step(tweens, 0.02f, 51);
    EXPECT_GT(peak, 1.3f);
    EXPECT_LE(peak, 1.5f);
    EXPECT_EQ(scale.value, (Vector3{1, 1, 1}));
}

TEST(JumpTween, HopsToTheEndLandingBetweenHops) {
    TweenManager tweens;
    Box<Vector2> box;
    // Two hops share 1 s and 40 units, so each takes 0.5 s and covers 20. The top comes at 0.25 s
    // with x at 10.
    tweens.Jump(box.Property(), Vector2{40, 0}, 10.0f, 2, 1.0f).SetEase(Ease::Linear);
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(box.value.x, 10.0f);
    EXPECT_FLOAT_EQ(box.value.y, 10.0f); // top of the first hop
    Step(tweens, 0.25f);
    EXPECT_FLOAT_EQ(box.value.x, 20.0f);
    EXPECT_FLOAT_EQ(box.value.y, 0.0f); // landed
    Step(tweens, 0.5f);
    EXPECT_EQ(box.value, (Vector2{40, 0}));
}

TEST(JumpTween, RelativeEndIsAnOffsetFromTheStart) {
    TweenManager tweens;
    Box<Vector3> box;
    box.value = {1, 2, 3};
    // The offset is added to the start: {1, 2 + 5, 3}.
    tweens.Jump(box.Property(), Vector3{0, 5, 0}, 2.0f, 1, 1.0f).SetRelative();
    Step(tweens, 1.0f);
    EXPECT_EQ(box.value, (Vector3{1, 7, 3}));
}
