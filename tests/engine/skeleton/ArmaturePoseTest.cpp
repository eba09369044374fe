/*
 * Checks the drawn parts an armature gives for a moment in time. A small skeleton is loaded from
 * text into a registry, the armature is built from it, and each test plays, advances and then
 * reads the pose. Slot places add up from parent to child, while the drawing order follows z. The
 * last group tests the blending between two keys directly, without an armature.
 */
#include "engine/skeleton/ArmaturePose.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// An upper arm at (10, 0) that an animation turns a quarter round, a hand hanging 20 px out along it and drawn
// behind it, and a badge on the root.
constexpr const char* kArm = R"({ "name": "arm", "armatures": [ { "name": "arm",
  "slots": [ { "name": "upper", "x": 10, "displays": [ { "name": "upper", "sprite": "arm_sprite", "x": 5 } ] },
             { "name": "hand", "parent": "upper", "x": 20, "alpha": 0.5, "z": -1, "displays": [ "hand_sprite" ] },
             { "name": "badge", "y": 30, "scaleX": 2, "displays": [ "badge_sprite" ] } ],
  "animations": [ { "name": "swing", "duration": 1, "playTimes": 1, "timelines": [
      { "slot": "upper", "keys": [ { "time": 0, "ease": "linear" }, { "time": 1, "rotation": 90 } ] },
      { "slot": "badge", "keys": [ { "time": 0, "alpha": 0.2 } ] } ] } ] } ] })";

struct Point {
    double x, y;
};

Point Origin(const PartPose& part) {
    return {part.matrix.tx, part.matrix.ty};
}

class ArmaturePoseTest : public testing::Test {
protected:
    ArmaturePoseTest() {
        registry.LoadText(kArm, "arm.json");
        EXPECT_TRUE(armature.Build("arm"));
    }

    // Gives a reference into the list passed in. A caller that passes a temporary has to copy what
    // it needs within the same expression, as Origin does. A missing slot fails the test but still
    // returns a part, so the list must not be empty.
    const PartPose& Part(const std::vector<PartPose>& parts, const std::string& slot) {
        for (const PartPose& part : parts)
            if (part.slot == slot) return part;
        ADD_FAILURE() << "no part for " << slot;
        return parts.front();
    }

    // Declared before the armature, which is constructed from it and destroyed first.
    SkeletonRegistry registry;
    Armature armature{registry};
};

TEST_F(ArmaturePoseTest, TheSetupPoseStandsUntilSomethingPlays) {
    const auto parts = armature.Pose();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].slot, "hand") << "its z puts it behind the arm";
    EXPECT_EQ(parts[1].slot, "upper");
    EXPECT_EQ(parts[0].sprite, "hand_sprite");
    EXPECT_EQ(parts[1].sprite, "arm_sprite");
    EXPECT_DOUBLE_EQ(Origin(parts[1]).x, 15.0) << "the display sits 5 px along the slot";
    // The hand hangs from the slot, not from its picture: 10 + 20 = 30, without the display's 5.
    EXPECT_DOUBLE_EQ(Origin(parts[0]).x, 30.0);
    EXPECT_DOUBLE_EQ(parts[0].alpha, 0.5);
    EXPECT_DOUBLE_EQ(Part(parts, "badge").matrix.a, 2.0);
}

TEST_F(ArmaturePoseTest, AChildFollowsItsTurningParent) {
    armature.Play("swing");
    // Half of a linear quarter turn is 45 degrees, which puts the hand at about (24.14, 14.14).
    armature.Advance(0.5);
    const auto parts = armature.Pose();
    const Point hand = Origin(Part(parts, "hand"));
    EXPECT_NEAR(hand.x, 10.0 + 20.0 * std::cos(M_PI / 4), 1e-9);
    EXPECT_NEAR(hand.y, 20.0 * std::sin(M_PI / 4), 1e-9);
    EXPECT_DOUBLE_EQ(Part(parts, "badge").alpha, 0.2) << "a single key holds for the whole animation";

    armature.Advance(1.0); // the last repeat ends: the pose stays at the end
    EXPECT_FALSE(armature.IsPlaying());
    // At 90 degrees the arm points along y, so the hand is straight over its pivot at (10, 0 +
    // 20).
    const Point end = Origin(Part(armature.Pose(), "hand"));
    EXPECT_NEAR(end.x, 10.0, 1e-9);
    EXPECT_NEAR(end.y, 20.0, 1e-9);
}

TEST_F(ArmaturePoseTest, AStoppedArmatureHoldsItsPose) {
    armature.Play("swing");
    armature.Advance(0.25);
    armature.Stop();
    const Point before = Origin(Part(armature.Pose(), "hand"));
    // Time passed while stopped must not count: another half second would have turned the arm from
    // 22.5 to 67.5 degrees.
    armature.Advance(0.5);
    const Point after = Origin(Part(armature.Pose(), "hand"));
    EXPECT_DOUBLE_EQ(before.x, after.x);
    EXPECT_DOUBLE_EQ(before.y, after.y);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and has to be unique.
struct EaseCase {
    const char* name;
    KeyEase ease;
    double time;
    double y;
};

class KeyEasing : public testing::TestWithParam<EaseCase> {};

TEST_P(KeyEasing, OffsetsMoveFromKeyToKeyByTheFirstKeysEase) {
    AnimationData animation;
    animation.duration = 3.0;
    TimelineData timeline;
    timeline.slot = "s";
    // The two keys differ in ease where a row uses Linear or Step, so using the second key's by
    // mistake would show: a quarter of the way on, Linear gives 2.5 but Smooth about 1.46.
    timeline.keys = {{1.0, {}, GetParam().ease}, {2.0, {.y = 10.0}, KeyEase::Smooth}};
    animation.timelines.push_back(timeline);
    EXPECT_NEAR(OffsetAt(&animation, "s", GetParam().time).y, GetParam().y, 1e-9);
    // A slot that no timeline names is not moved.
    EXPECT_DOUBLE_EQ(OffsetAt(&animation, "other", GetParam().time).y, 0.0);
}

// The rows cover both sides of each border. Step holds the old value up to the next key and takes
// the new one exactly at it, and times outside the keys give the value of the nearest key.
INSTANTIATE_TEST_SUITE_P(ArmaturePose, KeyEasing,
                         testing::Values(EaseCase{"LinearAQuarterOn", KeyEase::Linear, 1.25, 2.5},
                                         EaseCase{"SmoothHalfWay", KeyEase::Smooth, 1.5, 5.0},
                                         EaseCase{"SmoothAQuarterOn", KeyEase::Smooth, 1.25,
                                                  10.0 * (1.0 - std::cos(M_PI / 4)) / 2.0},
                                         EaseCase{"StepJustBeforeTheNextKey", KeyEase::Step, 1.9, 0.0},
                                         EaseCase{"StepAtTheNextKey", KeyEase::Step, 2.0, 10.0},
                                         EaseCase{"BeforeTheFirstKey", KeyEase::Linear, 0.0, 0.0},
                                         EaseCase{"AfterTheLastKey", KeyEase::Linear, 3.0, 10.0}),
                         [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

} // namespace
