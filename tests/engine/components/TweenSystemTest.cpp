/*
 * Checks that tweens die with what they are keyed on, follow game or real time as asked, and that
 * the transform shortcuts end where they should. Tests start a tween, step a world past or partway
 * through its duration and read the value it drives. The two table-driven tests make a new world
 * for each case, so neither the time scale nor a moved transform carries over to the next.
 */
#include "engine/components/TweenSystem.h"
#include "engine/components/TransformTweens.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;

namespace {

class TweenSystemTest : public testing::Test {
protected:
    Transform& Make(const char* name) { return test.GetWorld().CreateGameObject(name).GetTransform(); }

    TestWorld test;
};

} // namespace

TEST_F(TweenSystemTest, DestroyingAnObjectKillsTheTweensOnItsTransformAndNoOthers) {
    Transform& doomed = Make("doomed");
    Transform& kept = Make("kept");
    bool doomedCompleted = false;
    // Destroyed halfway through its 1 s, so the tween must neither go on nor count as completed.
    DOMove(doomed, {10, 0, 0}, 1.0f).OnComplete([&] { doomedCompleted = true; });
    DOMove(kept, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    test.Step(0.5);
    test.GetWorld().Destroy(doomed.GetGameObject());
    test.Step(1.0);

    EXPECT_FALSE(doomedCompleted);
    EXPECT_FLOAT_EQ(kept.Position().x, 10.0f);
    // One tween was killed and the other has run its full second, so none may be left.
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenSystemTest, DestroyingAComponentKillsTweensKeyedOnIt) {
    GameObject& object = test.GetWorld().CreateGameObject("holder");
    auto& keyed = object.AddComponent<Behaviour>();
    float value = 0;
    Tweens().To(Property<float>{TweenKey(keyed), [&] { return value; }, [&](const float& v) { value = v; }}, 1.0f,
                1.0f);
    test.Step(0.25);
    test.GetWorld().Destroy(keyed); // it goes at the end of this frame
    // The component still exists during this frame and the tween may move once more, so the value
    // to compare with is read only afterwards.
    test.RunFrames(1);
    const float reached = value;
    test.Step(1.0);

    // Shows that the tween did run before it was killed; without this, a tween that never started
    // would pass as well.
    EXPECT_GT(reached, 0.0f);
    EXPECT_FLOAT_EQ(value, reached);
}

// The tween goes from 0 to 10 in 1 s and gets 0.5 s of real time. At double speed a scaled one
// sees 1 s and arrives at 10, while an unscaled one is at 5 whatever the scale.
TEST_F(TweenSystemTest, ScaledTweensFollowTheGameSpeedAndUnscaledOnesRealTime) {
    struct Case {
        const char* name;
        double timeScale;
        bool unscaled;
        float expectedX; // after 0.5 s of real time, linear 0 → 10 over 1 s
    };
    const Case cases[] = {
        {"scaled at normal speed", 1.0, false, 5.0f}, {"scaled at double speed", 2.0, false, 10.0f},
        {"scaled while paused", 0.0, false, 0.0f},    {"unscaled at double speed", 2.0, true, 5.0f},
        {"unscaled while paused", 0.0, true, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Transform& t = world.GetWorld().CreateGameObject("mover").GetTransform();
        world.GetWorld().GetTime().SetTimeScale(c.timeScale);
        // SetUpdate(true) puts the tween on real time. The linear ease makes the expected position
        // proportional to the time passed.
        DOMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(c.unscaled);
        world.Step(0.5, 50);
        EXPECT_NEAR(t.Position().x, c.expectedX, 1e-3f);
    }
}

// The child starts at its parent's origin, (100, 2) in world space, so a local move to x = 1 ends
// at world x = 101, and a move along one axis must leave the other at 100 or 2. The comparisons
// are exact because a finished tween has to land on its end value, not merely near it.
TEST_F(TweenSystemTest, TransformShortcutsReachTheirEnds) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform&)> start;
        std::function<bool(const Transform&)> reached;
    };
    const Case cases[] = {
        {"move",
         [](Transform& t) {
             return DOMove(t, {3, 4, 0}, 0.5f);
         },
         [](const Transform& t) { return t.Position().x == 3 && t.Position().y == 4; }},
        {"local move under a moved parent",
         [](Transform& t) {
             return DOLocalMove(t, {1, 0, 0}, 0.5f);
         },
         [](const Transform& t) { return t.LocalPosition().x == 1 && t.Position().x == 101; }},
        {"move x keeps y", [](Transform& t) { return DOMoveX(t, 7, 0.5f); },
         [](const Transform& t) { return t.Position().x == 7 && t.Position().y == 2; }},
        {"move y keeps x", [](Transform& t) { return DOMoveY(t, 7, 0.5f); },
         [](const Transform& t) { return t.Position().x == 100 && t.Position().y == 7; }},
        {"uniform scale", [](Transform& t) { return DOScale(t, 2.0f, 0.5f); },
         [](const Transform& t) { return t.LocalScale().x == 2 && t.LocalScale().y == 2; }},
        {"rotate z", [](Transform& t) { return DORotateZ(t, 90, 0.5f); },
         [](const Transform& t) { return t.RotationZ() == 90; }},
        {"path ends at its last point",
         [](Transform& t) {
             return DOPath(t, {{100, 2, 0}, {0, 0, 0}, {5, 5, 0}}, 0.5f);
         },
         [](const Transform& t) { return t.Position().x == 5 && t.Position().y == 5; }},
        {"jump lands on its end",
         [](Transform& t) {
             return DOJump(t, {110, 2, 0}, 3, 2, 0.5f);
         },
         [](const Transform& t) { return t.Position().x == 110 && t.Position().y == 2; }},
        {"shake comes back", [](Transform& t) { return DOShakePosition(t, 0.5f); },
         [](const Transform& t) { return t.Position().x == 100 && t.Position().y == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Transform& parent = world.GetWorld().CreateGameObject("parent").GetTransform();
        parent.SetPosition({100, 2, 0});
        Transform& t = world.GetWorld().CreateGameObject("child", &parent).GetTransform();
        const TweenHandle tween = c.start(t);
        // Longer than the 0.5 s that each tween lasts, so all of them have finished and their
        // handles are no longer active.
        world.Step(0.6);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(c.reached(t)) << t.Position().x << ", " << t.Position().y;
    }
}
