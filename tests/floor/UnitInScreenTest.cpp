/*
 * Checks what a unit plays when it returns to view. A run starts an animation directly on the
 * armature, moves the unit off screen until it stops, brings it back, and then looks at the
 * armature or the completions heard.
 */
#include "floor/UnitInScreen.h"

#include "tests/floor/ScreenTestFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitInScreen, ComingBackIntoViewFollowsTheAnimationItLeftWith) {
    struct Case {
        const char* name;
        const char* animation;
        int times;
        bool resumed;
    };
    const Case cases[] = {
        {"an idle with the asset's count resumes", "hold1", -1, true},
        {"an idle with a count of its own stays stopped", "hold1", 3, false},
        // The upgrade's end clears the unit-upgrade block: it must come, whatever the count was.
        {"an upgrade cut off replays once", "shengji1", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenTestFixture screen;
        UnitInScreen& unit = screen.Figure<UnitInScreen>(ScreenTestFixture::OnScreen);
        engine::Armature& body = ScreenTestFixture::Body(unit);
        screen.test.Step(0.4);
        body.Play(c.animation, c.times);
        screen.test.Step(0.2);
        unit.GetTransform().SetPosition(ScreenTestFixture::OffScreen);
        screen.test.Step(0.55);
        // Must hold first: if the armature had gone on playing out of view, the check after the
        // return would prove nothing.
        ASSERT_FALSE(body.IsPlaying());

        unit.GetTransform().SetPosition(ScreenTestFixture::OnScreen);
        screen.test.Step(0.55);
        EXPECT_EQ(body.IsPlaying(), c.resumed);
        if (c.resumed) {
            EXPECT_EQ(body.LastAnimationName(), c.animation);
        }
    }
}

TEST(UnitInScreen, AnUpgradeReplayedOnReturnCompletes) {
    ScreenTestFixture screen;
    UnitInScreen& unit = screen.Figure<UnitInScreen>(ScreenTestFixture::OnScreen);
    screen.test.Step(0.4);
    ScreenTestFixture::Body(unit).Play("shengji1", 1);
    screen.test.Step(0.2);
    unit.GetTransform().SetPosition(ScreenTestFixture::OffScreen);
    screen.test.Step(0.55);
    unit.GetTransform().SetPosition(ScreenTestFixture::OnScreen);
    // About 0.2 s of the 1 s upgrade ran before the unit left. 1.6 s leaves time to notice the
    // return and play a whole second; the single entry shows that the cut-off run didn't count as
    // complete.
    screen.test.Step(1.6);
    EXPECT_EQ(screen.heard, std::vector<std::string>{"shengji1"});
}

} // namespace
