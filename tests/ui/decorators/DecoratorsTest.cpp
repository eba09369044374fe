/*
 * Plays the small visual effects on bare objects and samples angle, position, scale or colour at
 * chosen moments. A test attaches an effect to an object made by Object, moves time on with
 * Advance or the world's own stepping, and compares the state with the value that leg of the
 * animation should have reached. Settings that an effect reads when it starts are given before the
 * first frame; a frame of zero length then starts it without using up any time. The blink test has
 * its own fixture, because blinking depends on whether the figure is on screen.
 */
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleInScreen.h"
#include "tests/floor/ScreenTestFixture.h"
#include "tests/support/TestWorld.h"
#include "ui/decorators/Blink.h"
#include "ui/decorators/BreatheEffec.h"
#include "ui/decorators/FlashLightEffect.h"
#include "ui/decorators/HuangDongTiaoEffect.h"
#include "ui/decorators/ImageFlashEffect.h"
#include "ui/decorators/ImageGrayEffect.h"
#include "ui/decorators/PingPongEffect.h"
#include "ui/decorators/Ripple.h"
#include "ui/decorators/RotateEffect.h"
#include "ui/decorators/ScaleEffect.h"
#include "ui/decorators/ShakeEffect.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct DecoratorsTest : ::testing::Test {
    TestWorld world;
    // Makes an object with the RectTransform and Image that the effects work on. The parent is set
    // before the components are added. The world owns the object, so the reference lasts only as
    // long as the object does.
    engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world.GetWorld().CreateGameObject(name);
        if (parent) object.GetTransform().SetParent(&parent->GetTransform());
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Image>();
        return object;
    }
    // Frames of exactly `seconds` each, so a leg's end lands on a frame.
    void Advance(double seconds, int frames = 1) {
        // Advance(0.2, 4) runs four frames of 0.05 s. Advance(0) runs one frame in which no time
        // passes.
        for (int i = 0; i < frames; ++i)
            world.GetWorld().Frame(seconds / frames);
    }
};

} // namespace

TEST_F(DecoratorsTest, GreyReachesTheActiveImagesBeneathOnly) {
    engine::GameObject& button = Object("button");
    engine::GameObject& icon = Object("icon", &button);
    engine::GameObject& hidden = Object("hidden", &button);
    // Hidden before the grey is applied, since it is the state at that moment that decides which
    // images are reached.
    hidden.SetActive(false);
    auto& grey = button.AddComponent<ImageGrayEffect>();
    grey.SetIsGrey(true);
    EXPECT_TRUE(button.GetComponent<engine::Image>()->Gray());
    EXPECT_TRUE(icon.GetComponent<engine::Image>()->Gray());
    EXPECT_FALSE(hidden.GetComponent<engine::Image>()->Gray());
    grey.SetIsGrey(false);
    EXPECT_FALSE(icon.GetComponent<engine::Image>()->Gray());
}

TEST_F(DecoratorsTest, AFlashRisesForASecondFallsForASecondAndStopsTransparent) {
    engine::GameObject& light = Object("light");
    auto& flash = light.AddComponent<ImageFlashEffect>();
    // The effect works on the image it is given here, so the link must be set before it plays.
    flash.img_flash = light.GetComponent<engine::Image>();
    flash.PlayEffect();
    world.GetWorld().GetTime().SetTimeScale(2); // unscaled: the double speed of a hot sale changes nothing
    // 0.505 is halfway between 0.01 and 1. The samples fall at 0.5, 1 and 1.5 s: rising, at the
    // peak and falling.
    for (const auto& [after, alpha] : {std::pair{0.5, 0.505f}, {0.5, 1.0f}, {0.5, 0.505f}}) {
        world.GetWorld().Frame(after);
        EXPECT_NEAR(flash.img_flash->GetColor().a, alpha, 0.01);
    }
    // Stopped halfway down, the light must go out at once and not stay at half strength.
    flash.StopEffect();
    EXPECT_FLOAT_EQ(flash.img_flash->GetColor().a, 0);
}

TEST_F(DecoratorsTest, ABreathDisabledMidwayIsBackAtScaleOne) {
    engine::GameObject& badge = Object("badge");
    badge.AddComponent<BreatheEffec>();
    world.Step(0.25);
    EXPECT_GT(badge.GetTransform().LocalScale().x, 1.0f);
    // Disabling has to restore the scale, or the badge would stay enlarged while its effect no
    // longer runs.
    badge.SetActive(false);
    EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 1.0f);
    badge.SetActive(true);
    // After being enabled again the breath starts from scale 1 and reaches its peak of 1.1 half a
    // second later.
    world.Step(0.5);
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 1.1f, 0.01);
}

TEST_F(DecoratorsTest, ARotationTurnsForEverAndStopsWhereItIs) {
    engine::GameObject& ring = Object("ring");
    auto& rotate = ring.AddComponent<RotateEffect>();
    rotate.speed = 4;
    world.Step(1);
    // At speed 4 one second makes about a quarter turn; the two degrees of tolerance allow for
    // frame rounding.
    EXPECT_NEAR(ring.GetTransform().LocalRotationZ(), 90, 2);
    rotate.Stop();
    const float stopped = ring.GetTransform().LocalRotationZ();
    world.Step(1);
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalRotationZ(), stopped);
}

TEST_F(DecoratorsTest, ASwayRocksThenHopsThenRestsAndStartsAgainOnRealTime) {
    engine::GameObject& logo = Object("logo");
    // Placed before the effect is added, because the effect takes its resting height, old_y, from
    // the object at that point.
    logo.GetComponent<engine::RectTransform>()->SetAnchoredPosition({5, 100});
    auto& sway = logo.AddComponent<HuangDongTiaoEffect>();
    EXPECT_FLOAT_EQ(sway.old_y, 100);
    sway.PlayEffect();
    world.GetWorld().GetTime().SetTimeScale(2); // the hot sale's double speed does not hurry it
    struct Step {
        // Time since the previous step, not since the start; the running total is kept in at for
        // the failure message.
        double after;
        float angle;
        float y;
    };
    // Each leg ends on its target; the rest keeps it still until the next round.
    const Step steps[] = {{0.1, 30, 100}, {0.2, -30, 100}, {0.2, 30, 100}, {0.2, -30, 100},
                          {0.1, 0, 100},  {0.1, 0, 120},   {0.1, 0, 100},  {0.1, 0, 120},
                          {0.1, 0, 100},  {1.9, 0, 100},   {0.1, 0, 100},  {0.1, 30, 100}};
    double at = 0;
    for (const Step& step : steps) {
        at += step.after;
        SCOPED_TRACE(at);
        Advance(step.after, 4);
        EXPECT_NEAR(logo.GetTransform().LocalRotationZ(), step.angle, 0.5);
        EXPECT_NEAR(logo.GetComponent<engine::RectTransform>()->AnchoredPosition().y, step.y, 0.5);
        // Only the height may move; the horizontal place stays as it was set.
        EXPECT_FLOAT_EQ(logo.GetComponent<engine::RectTransform>()->AnchoredPosition().x, 5);
    }
}

TEST_F(DecoratorsTest, ASwayPlayedAgainStartsOverAndStoppedStaysPut) {
    engine::GameObject& button = Object("button");
    auto& sway = button.AddComponent<HuangDongTiaoEffect>();
    auto& rect = *button.GetComponent<engine::RectTransform>();
    sway.PlayEffect();
    // The rocking ends at 0.8 s and the first hop rises until 0.9 s, so this stops halfway up.
    Advance(0.85, 5); // mid hop, tilted
    EXPECT_GT(rect.AnchoredPosition().y, 1);
    // Playing again must put angle and height back at once, before a frame runs. Otherwise the new
    // round would take the height in mid hop as its resting place.
    sway.PlayEffect();
    EXPECT_FLOAT_EQ(button.GetTransform().LocalRotationZ(), 0);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, sway.old_y);
    Advance(0.1, 2);
    EXPECT_NEAR(button.GetTransform().LocalRotationZ(), 30, 0.5); // one sequence, not two fighting

    // Stops partway through the second swing, so the angle is not zero; the last check confirms
    // that, as an upright button would make the comparison prove nothing.
    Advance(0.05);
    sway.StopEffect();
    const float angle = button.GetTransform().LocalRotationZ();
    Advance(1, 10);
    EXPECT_FLOAT_EQ(button.GetTransform().LocalRotationZ(), angle);
    EXPECT_NE(angle, 0);
}

TEST_F(DecoratorsTest, ShakesStayWithinTheirStrengthAndLastOnlyWhenEndless) {
    struct Case {
        const char* name;
        std::function<void(engine::GameObject&)> start;
        // Chooses what is measured: the angle in degrees when true, the distance moved when false.
        bool rotation;
        float strength;
        bool endless;
    };
    const Case cases[] = {
        {"ShakeEffect", [](engine::GameObject& o) { o.AddComponent<ShakeEffect>().PlayEffect(); }, true, 60, true},
        {"RotationShake", [](engine::GameObject& o) { o.AddComponent<RotationShake>(); }, true, 10, true},
        {"ShakeCamera", [](engine::GameObject& o) { o.AddComponent<ShakeCamera>(); }, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& object = Object(c.name);
        // Placed before the effect starts, as the shake is measured from this point.
        object.GetTransform().SetPosition({10, 20, 0});
        c.start(object);
        // Distance from rest. For a moved object the larger of the two axes counts: at (12, 17)
        // the offsets are 2 and 3, so the result is 3.
        auto offset = [&] {
            const engine::Vector3 at = object.GetTransform().Position();
            return c.rotation ? std::abs(object.GetTransform().LocalRotationZ())
                              : std::max(std::abs(at.x - 10), std::abs(at.y - 20));
        };
        float largest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Advance(1.0 / 60);
            largest = std::max(largest, offset());
        }
        // Over the first second the largest swing must reach a fifth of the strength without
        // passing it by more than one percent: for 60 degrees, between 12 and 60.6.
        EXPECT_GT(largest, c.strength * 0.2f);
        EXPECT_LE(largest, c.strength * 1.01f);
        // The second second tells the kinds apart: an endless shake is still moving, while the
        // camera's must have ended exactly where it began.
        float later = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Advance(1.0 / 60);
            later = std::max(later, offset());
        }
        if (c.endless)
            EXPECT_GT(later, 0);
        else
            EXPECT_FLOAT_EQ(later, 0);
    }
}

TEST_F(DecoratorsTest, AStoppedShakeLeavesItUnrotated) {
    engine::GameObject& icon = Object("vip");
    auto& shake = icon.AddComponent<ShakeEffect>();
    shake.PlayEffect();
    Advance(0.37, 7);
    // The shake must be caught while tilted, or finding it upright afterwards would say nothing
    // about StopEffect.
    ASSERT_NE(icon.GetTransform().LocalRotationZ(), 0);
    shake.StopEffect();
    // Time goes on after the stop to show that no leftover of the shake turns the icon again.
    Advance(0.5, 5);
    EXPECT_FLOAT_EQ(icon.GetTransform().LocalRotationZ(), 0);
}

TEST_F(DecoratorsTest, TheFlashLightGrowsTheOutlineAndFadesItInThenOut) {
    engine::GameObject& number = Object("income");
    auto& effect = number.AddComponent<engine::ImageEffect>();
    // A value other than zero, so that the check below can see the effect clear it on starting.
    effect.colorFactor = 0.7f;
    auto& outline = number.AddComponent<engine::Shadow>();
    auto& flash = number.AddComponent<FlashLightEffect>();
    flash.tweenID = "incomeFlash";
    FlashDecorator& decorator = flash; // how the speed panel drives it
    decorator.SetFlashColor({1, 0, 0, 1});
    Advance(0); // started
    EXPECT_EQ(outline.style, engine::ShadowStyle::Outline8);
    EXPECT_FLOAT_EQ(effect.colorFactor, 0);
    struct Point {
        double after;
        float distance;
        float alpha;
    };
    // One cycle takes four seconds: the distance goes from 2 to 6 and back while the alpha goes
    // from 0 to 1 and back, each sampled once a second.
    for (const Point& p : {Point{1, 4, 0.5f}, {1, 6, 1}, {1, 4, 0.5f}, {1, 2, 0}}) {
        Advance(p.after, 10);
        EXPECT_NEAR(outline.effectDistance.x, p.distance, 0.05);
        EXPECT_NEAR(outline.effectDistance.y, p.distance, 0.05);
        EXPECT_NEAR(outline.effectColor.a, p.alpha, 0.02);
        // The colour set through the decorator keeps its red and green; the alpha is what the
        // flash animates.
        EXPECT_FLOAT_EQ(outline.effectColor.r, 1);
        EXPECT_FLOAT_EQ(outline.effectColor.g, 0);
    }
    decorator.PlayFlash(); // again: starts over rather than fighting the first
    Advance(1, 10);
    EXPECT_NEAR(outline.effectDistance.x, 4, 0.05);
    // Stopping brings the distance to 0, below the 2 at which a cycle begins, so no outline is
    // left around the number.
    decorator.StopFlash();
    Advance(1, 10);
    EXPECT_FLOAT_EQ(outline.effectDistance.x, 0);
    EXPECT_FLOAT_EQ(outline.effectColor.a, 0);
}

TEST_F(DecoratorsTest, ATransparentFlashNeverLights) {
    engine::GameObject& number = Object("income");
    auto& outline = number.AddComponent<engine::Shadow>();
    auto& flash = number.AddComponent<FlashLightEffect>();
    // The alpha of the flash colour decides: at 0 neither the automatic start nor an explicit
    // PlayFlash touches the outline.
    flash.flashColor = {1, 1, 1, 0};
    Advance(0.5, 5);
    flash.PlayFlash();
    Advance(0.5, 5);
    EXPECT_FLOAT_EQ(outline.effectColor.a, 0);
    EXPECT_FLOAT_EQ(outline.effectDistance.x, 1); // as the template left it
}

TEST_F(DecoratorsTest, PingPongBobsATenthUpAndBack) {
    engine::GameObject& arrow = Object("arrow");
    arrow.GetTransform().SetLocalPosition({1, 2, 0});
    // Half a second for each leg, set before the zero-length frame that starts the movement.
    arrow.AddComponent<PingPongEffect>().m_time = 0.5f;
    Advance(0); // started
    // The height goes from 2 to 2.1, back to 2 and up again, so the bob is relative to where the
    // arrow was placed.
    for (const auto& [after, y] : {std::pair{0.5, 2.1f}, {0.5, 2.0f}, {0.5, 2.1f}}) {
        Advance(after, 5);
        EXPECT_NEAR(arrow.GetTransform().LocalPosition().y, y, 0.005);
    }
    EXPECT_FLOAT_EQ(arrow.GetTransform().LocalPosition().x, 1);
}

TEST_F(DecoratorsTest, ARippleGrowsFadesAndGoes) {
    engine::GameObject& ring = world.GetWorld().CreateGameObject("ripple");
    auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
    sprite.SetColor({0, 1, 0, 1});
    ring.AddComponent<Ripple>();
    // The ripple destroys its own object. The Ref turns false when that happens, while the plain
    // references ring and sprite must not be used any more.
    engine::Ref<engine::GameObject> alive(&ring);
    Advance(0);
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalScale().x, 0);
    Advance(0.25, 5);
    EXPECT_GT(ring.GetTransform().LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(sprite.GetColor().r, 1); // made white
    EXPECT_LT(sprite.GetColor().a, 1);
    // The time now adds up to 0.55 s, by which the ripple has to be gone.
    Advance(0.3, 5);
    EXPECT_FALSE(alive);
}

TEST_F(DecoratorsTest, ScaleEffectSettlesOnAUniformScaleInItsRange) {
    engine::GameObject& cloud = Object("cloud");
    cloud.AddComponent<ScaleEffect>();
    // Fifty frames of one second. The test does not rely on a particular final scale, only on its
    // lying within the range and being equal on both axes.
    Advance(50, 50);
    const engine::Vector3 scale = cloud.GetTransform().LocalScale();
    EXPECT_GE(scale.x, ScaleEffect::MinScale);
    EXPECT_LE(scale.x, ScaleEffect::MaxScale);
    EXPECT_FLOAT_EQ(scale.y, scale.x);
}

TEST(BlinkTest, OnlyTimeOnScreenCountsAndTheEyesShutForAFifthOfASecond) {
    ScreenTestFixture screen;
    engine::World& world = screen.test.GetWorld();
    // A minimal skeleton: one looping animation and an eye slot with an open and a closed picture,
    // which is what the blink switches between.
    engine::ArmatureSystem::Of(world).Registry().LoadText(R"({"name": "eyed", "armatures": [{"name": "eyed",
        "animations": [{"name": "walk", "duration": 0.5, "playTimes": 0}],
        "slots": [{"name": "eye", "displays": ["eye", "eyeclosed"]}]}]})",
                                                          "eyed");
    engine::GameObject& figure = world.CreateGameObject("waiter");
    // Placed off screen before the components are added, so that the first screen test already
    // finds it outside.
    figure.GetTransform().SetPosition(ScreenTestFixture::OffScreen);
    auto& armature = figure.AddComponent<engine::ArmatureComponent>();
    armature.GetArmature().Build("eyed");
    auto& info = figure.AddComponent<RoleArmatureInfo>();
    info.armature = &armature;
    info.SkeletonDataName = info.AmatureName = "eyed";
    figure.AddComponent<RoleInScreen>();
    auto& blink = figure.AddComponent<Blink>();
    // Ten seconds pass, yet the blink's counter stays below one.
    screen.test.Step(10); // off screen from its first test on: the count waits
    const float waited = blink.time_blink;
    EXPECT_LT(waited, 1);

    figure.GetTransform().SetPosition(ScreenTestFixture::OnScreen);
    screen.test.Step(1); // the next screen test sees it, within half a second
    // Up to half a second of this step may pass before the figure is noticed, so at least about
    // 0.4 s must have been counted.
    EXPECT_GT(blink.time_blink, waited + 0.4f);
    float counted = 0;
    // Goes frame by frame until the eyes shut, keeping the counter as read before each frame, so
    // counted holds the last value before the blink. The limit of 7 ends the loop if no blink
    // comes.
    while (armature.GetArmature().SlotDisplay("eye") != "eyeclosed" && counted < 7) {
        counted = blink.time_blink;
        screen.test.RunFrames(1);
    }
    EXPECT_NEAR(counted, 6, 0.05); // a new character's first span
    // After the blink the wait for the next one must lie between the two bounds.
    EXPECT_GE(blink.time_blink_span, Blink::MinSpan);
    EXPECT_LE(blink.time_blink_span, Blink::MaxSpan);
    // The eyes stay shut for 0.2 s: at 0.15 s they are still closed, at 0.25 s open again.
    screen.test.Step(0.15);
    EXPECT_EQ(armature.GetArmature().SlotDisplay("eye"), "eyeclosed");
    screen.test.Step(0.1);
    EXPECT_EQ(armature.GetArmature().SlotDisplay("eye"), "eye");
}
