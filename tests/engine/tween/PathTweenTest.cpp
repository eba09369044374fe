/*
 * Checks movement along a path at two levels. The PathTween tests drive a boxed Vector3 through a
 * TweenManager with fixed time steps, then compare the position and the list of waypoint indices
 * reported so far. The PathGeometry tests build the curve directly and look points up by distance
 * travelled, not by time. Both rest on the same rule: the walk begins at the start value, which is
 * not itself a waypoint, so index 0 is the first listed point.
 */
#include "TweenTestSupport.h"

#include "engine/platform/Log.h"
#include "engine/tween/PathGeometry.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::PathGeometry;
using engine::PathType;
using engine::TweenManager;
using engine::Vector3;
using tween_test::Box;
using tween_test::Step;

namespace {

// Positions come from float arithmetic along the path, so each component gets a small tolerance
// instead of exact equality.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(PathTween, WaypointCallbacksFireInOrderEvenWhenOneFramePassesSeveral) {
    TweenManager tweens;
    Box<Vector3> box;
    std::vector<int> reached;
    tweens.Path(box.Property(), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 4.0f)
        .SetEase(Ease::Linear)
        .OnWaypoint([&](int i) { reached.push_back(i); });
    // The path is 4 units long and takes 4 s, so time equals distance. At 1.5 only waypoint 0 is
    // behind the box.
    Step(tweens, 1.5f);
    EXPECT_EQ(reached, (std::vector<int>{0}));
    // The frame goes from 1.5 to 3.5 and passes the points at 2 and 3 together. Both must be
    // reported, lowest index first.
    Step(tweens, 2.0f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
    Step(tweens, 1.0f);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    ExpectNear(box.value, {4, 0, 0});
}

TEST(PathTween, MovesAtAnEvenSpeedOverSegmentsOfDifferentLengths) {
    TweenManager tweens;
    Box<Vector3> box;
    // The segments are 1 and 3 units long. An even speed over 4 s gives 1 unit per second, so the
    // corner is reached after 1 s, not at half time as it would be with equal time per segment.
    tweens.Path(box.Property(), {{1, 0, 0}, {1, 3, 0}}, 4.0f).SetEase(Ease::Linear);
    Step(tweens, 1.0f);
    ExpectNear(box.value, {1, 0, 0});
    // At 3 s the box has walked 3 units: 1 along x, then 2 of the 3 along y.
    Step(tweens, 2.0f);
    ExpectNear(box.value, {1, 2, 0});
}

TEST(PathTween, AZeroLengthPathReachesEveryWaypointAndCompletesAtOnce) {
    TweenManager tweens;
    Box<Vector3> box;
    box.value = {5, 5, 0};
    std::vector<int> reached;
    int completes = 0;
    // Both waypoints equal the start and the duration is zero, so neither distance nor time can
    // show progress. The waypoints must still be reported before the tween ends.
    tweens.Path(box.Property(), {{5, 5, 0}, {5, 5, 0}}, 0.0f)
        .OnWaypoint([&](int i) { reached.push_back(i); })
        .OnComplete([&] { ++completes; });
    // The second frame shows that neither the waypoints nor the completion are reported again.
    Step(tweens, 0.016f, 2);
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    EXPECT_EQ(completes, 1);
}

TEST(PathTween, RestartLoopsReachTheWaypointsAgainEachLoop) {
    TweenManager tweens;
    Box<Vector3> box;
    std::vector<int> reached;
    tweens.Path(box.Property(), {{1, 0, 0}, {2, 0, 0}}, 1.0f).SetLoops(2).OnWaypoint([&](int i) {
        reached.push_back(i);
    });
    // Eight quarter seconds cover both 1 s loops. Each new loop starts before the first waypoint
    // again, so both indices come back.
    Step(tweens, 0.25f, 8);
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 0, 1}));
}

TEST(PathTween, WaypointsFireAgainOnlyOnceTheWalkHasGoneBackBeforeThem) {
    struct Case {
        const char* what;
        int loops;
        engine::LoopType loopType;
        std::function<void(TweenManager&, engine::TweenHandle&)> drive;
        std::vector<int> expected;
    };
    // A waypoint is reported when the walk passes it going forward, and can be reported again
    // after the walk has returned to before it. In the yoyo case 24 half seconds make 12 s, which
    // is forward, back, forward, so the four indices appear twice and not three times. In the last
    // case the frames end at 2.5, 5, 7.5 and 10 s, so the second frame crosses the loop end at 4 s
    // and must finish the old loop's waypoints before it begins the next loop's.
    const std::vector<Case> cases = {
        {"yoyo: the way back reaches none",
         3,
         engine::LoopType::Yoyo,
         [](TweenManager& tweens, engine::TweenHandle&) { Step(tweens, 0.5f, 24); },
         {0, 1, 2, 3, 0, 1, 2, 3}},
        {"restarted halfway",
         1,
         engine::LoopType::Restart,
         [](TweenManager& tweens, engine::TweenHandle& handle) {
             // 2.5 s passes waypoints 0 and 1. After the restart, 4 s walks the whole path from
             // the beginning.
             Step(tweens, 0.5f, 5);
             handle.Restart();
             Step(tweens, 0.5f, 8);
         },
         {0, 1, 0, 1, 2, 3}},
        {"completed early",
         1,
         engine::LoopType::Restart,
         [](TweenManager& tweens, engine::TweenHandle& handle) {
             // Only waypoint 0 has been passed at 1.5 s. Complete must report the three that the
             // jump skips.
             Step(tweens, 1.5f);
             handle.Complete();
         },
         {0, 1, 2, 3}},
        {"several passed in one frame of each loop",
         2,
         engine::LoopType::Restart,
         [](TweenManager& tweens, engine::TweenHandle&) { Step(tweens, 2.5f, 4); },
         {0, 1, 2, 3, 0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        TweenManager tweens;
        Box<Vector3> box;
        std::vector<int> reached;
        engine::TweenHandle handle = tweens.Path(box.Property(), {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 4.0f)
                                         .SetEase(Ease::Linear)
                                         .SetLoops(c.loops, c.loopType)
                                         .SetAutoKill(false)
                                         .OnWaypoint([&](int i) { reached.push_back(i); });
        // Handle and manager are both passed, since some cases only tick while others also steer
        // the tween.
        c.drive(tweens, handle);
        EXPECT_EQ(reached, c.expected) << c.what;
    }
}

TEST(PathTween, RelativeWaypointsAreOffsetsFromTheStart) {
    TweenManager tweens;
    Box<Vector3> box;
    box.value = {10, 10, 0};
    // The single waypoint is added to the start: {10, 10, 0} + {0, 5, 0} = {10, 15, 0}.
    tweens.Path(box.Property(), {{0, 5, 0}}, 1.0f).SetRelative();
    Step(tweens, 1.0f);
    ExpectNear(box.value, {10, 15, 0});
}

TEST(PathGeometry, CatmullRomPassesThroughEveryWaypointAndBulgesBetween) {
    const PathGeometry path({0, 0, 0}, {{1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom, 10);
    const auto& marks = path.WaypointDistances();
    ASSERT_EQ(marks.size(), 2u);
    ExpectNear(path.PointAt(marks[0]), {1, 1, 0});
    ExpectNear(path.PointAt(marks[1]), {2, 0, 0});
    // The straight lines between the points measure sqrt(2) each. A longer path proves that the
    // curve leaves them.
    EXPECT_GT(path.Length(), 2.0f * std::sqrt(2.0f));
}

TEST(PathGeometry, CubicBezierEndsOnItsEndPointsAndFollowsItsControls) {
    // Three points make one Bezier segment: two controls, then the end point. Only the end point
    // counts as a waypoint, hence the single distance.
    const PathGeometry path({0, 0, 0}, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, PathType::CubicBezier, 10);
    ASSERT_EQ(path.WaypointDistances().size(), 1u);
    ExpectNear(path.PointAt(path.Length()), {1, 0, 0});
    // The curve is symmetric, so half its length is also its middle parameter. There y is 3/8 +
    // 3/8 = 0.75 and x is 3/8 + 1/8 = 0.5.
    ExpectNear(path.PointAt(path.Length() / 2), {0.5f, 0.75f, 0});
}

TEST(PathGeometry, ABezierWithLoosePointsWalksStraightLines) {
    // The capture has to exist before the path, because the message is logged while the path is
    // being constructed.
    engine::LogCapture log;
    // Two points do not fill a group of three. The path falls back to straight lines of 3 and 4
    // units, and both points count as waypoints.
    const PathGeometry path({0, 0, 0}, {{3, 0, 0}, {3, 4, 0}}, PathType::CubicBezier, 10);
    EXPECT_TRUE(log.Contains("in threes"));
    EXPECT_FLOAT_EQ(path.Length(), 7.0f);
    EXPECT_EQ(path.WaypointDistances().size(), 2u);
}

TEST(PathGeometry, AKeptSpanGivesTheSamePointsAsFreshLookUpsWhereverTheWalkGoes) {
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        // The repeated waypoint makes a segment of length zero, where a look-up that divides by
        // segment length would go wrong.
        const PathGeometry path({0, 0, 0}, {{1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {3, 3, 0}}, type, 4);
        const float length = path.Length();
        // Forward in small steps, across a zero-length segment, back, jumps and both ends and past them.
        std::vector<float> walk;
        for (int i = 0; i <= 40; ++i)
            walk.push_back(length * static_cast<float>(i) / 40.0f);
        for (const float d : {length * 0.7f, length * 0.1f, 0.0f, -1.0f, length, length + 1.0f, 1.0f, 1.0f, 0.5f})
            walk.push_back(d);
        // One span serves the whole walk, so each look-up begins with what the previous one left
        // in it. A fresh span per distance would not test that.
        PathGeometry::Span near;
        for (const float d : walk) {
            const Vector3 fresh = path.PointAt(d);
            const Vector3 kept = path.PointAt(d, near);
            // Equality is exact on purpose: the kept span may only shorten the search, not change
            // the arithmetic.
            EXPECT_EQ(kept.x, fresh.x) << d;
            EXPECT_EQ(kept.y, fresh.y) << d;
            EXPECT_EQ(kept.z, fresh.z) << d;
        }
    }
}
