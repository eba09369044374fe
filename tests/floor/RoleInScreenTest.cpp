/*
 * Checks how play requests for a figure depend on whether it is in view. The tests put a figure at
 * one of the fixture's two points and step the clock by hand, because moving it changes nothing
 * until time passes and it tests its position again.
 */
#include "floor/RoleInScreen.h"

#include "tests/floor/ScreenTestFixture.h"

#include <gtest/gtest.h>

namespace {

class RoleInScreenTest : public testing::Test {
protected:
    // A figure off screen, past its first test.
    RoleInScreen& OffScreenFigure() {
        RoleInScreen& figure = screen.Figure<RoleInScreen>(ScreenTestFixture::OffScreen);
        screen.test.Step(0.4);
        EXPECT_FALSE(figure.IsInScreen());
        return figure;
    }

    ScreenTestFixture screen;
};

TEST_F(RoleInScreenTest, ARequestOffScreenWaitsForTheViewAndThenPlaysWithItsCount) {
    RoleInScreen& figure = OffScreenFigure();
    engine::Armature& body = ScreenTestFixture::Body(figure);
    // Leaves the body with a known last animation that isn't "walk" and with nothing playing, so
    // the checks after PlayAni show that the request was held back.
    body.Play("hold1");
    body.Stop();

    figure.PlayAni("walk", 2);
    EXPECT_NE(body.LastAnimationName(), "walk");
    EXPECT_FALSE(body.IsPlaying());

    figure.GetTransform().SetPosition(ScreenTestFixture::OnScreen);
    screen.test.Step(0.55);
    EXPECT_EQ(body.LastAnimationName(), "walk");
    EXPECT_EQ(body.LastRequestedTimes(), 2);
    EXPECT_TRUE(body.IsPlaying());
}

TEST_F(RoleInScreenTest, AOneShotPlayedAtOnceOffScreenStillCompletesOnTime) {
    RoleInScreen& figure = OffScreenFigure();
    figure.PlayAni_screen("hold", 1);
    // "hold" lasts 1 s: after 0.9 s nothing may have completed, after 1.1 s it must have completed
    // once.
    screen.test.Step(0.9);
    EXPECT_TRUE(screen.heard.empty());
    screen.test.Step(0.2);
    EXPECT_EQ(screen.heard, std::vector<std::string>{"hold"});
}

TEST_F(RoleInScreenTest, AskingForTheCurrentAnimationAgainDoesNothing) {
    RoleInScreen& figure = screen.Figure<RoleInScreen>(ScreenTestFixture::OnScreen);
    engine::Armature& body = ScreenTestFixture::Body(figure);
    figure.PlayAni("walk");
    ASSERT_TRUE(body.IsPlaying());
    // Stopped directly on the armature, so a second request that restarted "walk" would show up as
    // playing.
    body.Stop();
    figure.PlayAni("walk");
    EXPECT_FALSE(body.IsPlaying());
}

TEST_F(RoleInScreenTest, LeavingTheViewStopsTheFigure) {
    RoleInScreen& figure = screen.Figure<RoleInScreen>(ScreenTestFixture::OnScreen);
    figure.PlayAni("walk");
    screen.test.Step(0.4);
    figure.GetTransform().SetPosition(ScreenTestFixture::OffScreen);
    screen.test.Step(0.55);
    EXPECT_FALSE(figure.IsInScreen());
    EXPECT_FALSE(ScreenTestFixture::Body(figure).IsPlaying());
}

} // namespace
