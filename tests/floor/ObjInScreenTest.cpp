/*
 * Checks when a figure counts as on screen and what that does to its animation. The first case
 * asks a static function about single positions; the others step a fixture's world and read the
 * figure's flag, which follows a timed test and not the move itself. So a case moves the figure,
 * steps time, and then looks at the flag or the playing state.
 */
#include "floor/ObjInScreen.h"

#include "tests/floor/ScreenTestFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ObjInScreen, TheViewportsEdgesCountAsOffScreen) {
    ScreenTestFixture screen;
    // The view is centred on the origin, so its top edge lies half the screen height above it and
    // its bottom edge as far below.
    const float top = CameraManager::ScreenHeight2D / 2;
    struct Case {
        const char* name;
        engine::Vector3 at;
        bool on;
    };
    const Case cases[] = {
        {"middle", {0, 0, 0}, true},          {"just inside", {3.19f, top - 0.01f, 0}, true},
        {"left edge", {-3.2f, 0, 0}, false},  {"right edge", {3.2f, 0, 0}, false},
        {"bottom edge", {0, -top, 0}, false}, {"top edge", {0, top, 0}, false},
    };
    engine::GameObject& probe = screen.test.GetWorld().CreateGameObject("probe");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe.GetTransform().SetPosition(c.at);
        EXPECT_EQ(ObjInScreen::IsOriginOnScreen(probe.GetTransform()), c.on);
    }
}

TEST(ObjInScreen, AFigureThatStartsOffScreenStopsAfterItsFirstTest) {
    ScreenTestFixture screen;
    ObjInScreen& figure = screen.Figure<ObjInScreen>(ScreenTestFixture::OffScreen);
    ScreenTestFixture::Body(figure).Play("walk");
    // The flag still reads true after 0.25 seconds although the figure stands off screen, because
    // no test has come due; the next step, to 0.35, crosses the first one.
    screen.test.Step(0.25);
    EXPECT_TRUE(figure.IsInScreen());
    EXPECT_TRUE(ScreenTestFixture::Body(figure).IsPlaying());
    screen.test.Step(0.1);
    EXPECT_FALSE(figure.IsInScreen());
    EXPECT_FALSE(ScreenTestFixture::Body(figure).IsPlaying());
}

TEST(ObjInScreen, ComingBackResumesTheLastAnimationAtTheNextHalfSecondTest) {
    ScreenTestFixture screen;
    ObjInScreen& figure = screen.Figure<ObjInScreen>(ScreenTestFixture::OffScreen);
    ScreenTestFixture::Body(figure).Play("walk");
    screen.test.Step(1);
    ASSERT_FALSE(ScreenTestFixture::Body(figure).IsPlaying());
    figure.GetTransform().SetPosition(ScreenTestFixture::OnScreen);
    // Slightly more than the half second between tests, so one falls inside this step wherever the
    // timer stood when the figure moved.
    screen.test.Step(0.55);
    EXPECT_TRUE(figure.IsInScreen());
    EXPECT_TRUE(ScreenTestFixture::Body(figure).IsPlaying());
    EXPECT_EQ(ScreenTestFixture::Body(figure).LastAnimationName(), "walk");
}

// The half-second timer runs only while the figure has a built armature: one built late is first tested half a
// second after it is built; one destroyed is never tested again.
TEST(ObjInScreen, TheTimerWaitsForABuiltArmature) {
    ScreenTestFixture screen;
    engine::GameObject& object = screen.test.GetWorld().CreateGameObject("figure");
    auto& armature = object.AddComponent<engine::ArmatureComponent>();
    ObjInScreen& figure = object.AddComponent<ObjInScreen>();
    screen.test.Step(1);
    ASSERT_TRUE(figure.IsInScreen());
    object.GetTransform().SetPosition(ScreenTestFixture::OffScreen);
    screen.test.Step(1);
    armature.GetArmature().Build("figure");
    screen.test.Step(0.45);
    EXPECT_TRUE(figure.IsInScreen()) << "tested before half a second of a built armature";
    screen.test.Step(0.1);
    EXPECT_FALSE(figure.IsInScreen());

    screen.test.GetWorld().Destroy(armature);
    screen.test.Step(0.1);
    object.GetTransform().SetPosition(ScreenTestFixture::OnScreen);
    // A full second would hold at least one test if the timer still ran, and that test would turn
    // the flag true, the figure being back on screen.
    screen.test.Step(1);
    EXPECT_FALSE(figure.IsInScreen()) << "tested without its armature";
}

// The next armature handed to a figure that lost its own is followed like the first: its first test comes a
// full half second after it is built, not at once.
TEST(ObjInScreen, ANewArmatureAfterALostOneWaitsAFullHalfSecond) {
    ScreenTestFixture screen;
    ObjInScreen& figure = screen.Figure<ObjInScreen>(ScreenTestFixture::OnScreen);
    screen.test.Step(1);
    ASSERT_TRUE(figure.IsInScreen());
    screen.test.GetWorld().Destroy(*figure.armature.Get());
    screen.test.Step(2); // tests fall due without an armature
    figure.GetTransform().SetPosition(ScreenTestFixture::OffScreen);
    auto& next = figure.GetGameObject().AddComponent<engine::ArmatureComponent>();
    next.GetArmature().Build("figure");
    figure.armature = &next;
    // Had the time that passed without an armature been kept, a test would come due at once and
    // the flag would already be false here. Instead 0.45 falls short of the half second and the
    // next step, to 0.55, passes it.
    screen.test.Step(0.45);
    EXPECT_TRUE(figure.IsInScreen()) << "tested before half a second of the new armature";
    screen.test.Step(0.1);
    EXPECT_FALSE(figure.IsInScreen());
}

} // namespace
