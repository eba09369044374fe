/*
 * Checks the coin speed display: the number rolls from the old value to the new one in five
 * seconds while an arrow shows the direction and a flash decorator plays. The fixture lets the
 * panel settle at 1000 and then swaps the flash object for a recording one. The tests change the
 * speed through the factories, step the world part of the way and to the end, and read the text,
 * the arrow and the flash.
 */
#include "ui/pages/Panel_speed.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/decorators/FlashLightEffect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A flash decorator that notes what it is told.
class RecordingFlash : public engine::Behaviour, public FlashDecorator {
public:
    void SetFlashColor(engine::Color value) override { color = value; }
    void PlayFlash() override { calls.push_back("play"); }
    void StopFlash() override { calls.push_back("stop"); }

    engine::Color color;
    std::vector<std::string> calls;
};

class Panel_speedTest : public testing::Test {
protected:
    void SetUp() override {
        panel = economy.game.world.GetWorld().FindObjectOfType<Panel_speed>();
        ASSERT_NE(panel, nullptr);
        economy.factories->SetCoinSpeed(BigNumber(1000));
        // The step outlasts the five-second roll to 1000, so that it is over before the recording
        // flash is put in and its calls hold just what a test causes.
        economy.game.world.Step(5.1);
        shipped = panel->flashEffect;
        // The fake stands in for the shipped decorator on an object of its own.
        engine::GameObject& fake = economy.game.world.GetWorld().CreateGameObject("recordingFlash");
        flash = &fake.AddComponent<RecordingFlash>();
        panel->flashEffect = &fake;
        panel->old = BigNumber(1000);
    }
    const std::string& Shown() const { return panel->text_speed->GetText(); }

    EconomyFixture economy;
    Panel_speed* panel = nullptr;
    RecordingFlash* flash = nullptr;
    // Keeps the panel's own flash object, which the last test puts back in place of the recording
    // one.
    engine::Ref<engine::GameObject> shipped;
};

TEST_F(Panel_speedTest, ARiseRollsUpInFiveSecondsUnderARedArrow) {
    economy.factories->SetCoinSpeed(BigNumber(1600));
    // Half of the five seconds covers half of the way: 1000 + 600 / 2 = 1300.
    economy.game.world.Step(2.5);
    EXPECT_EQ(Shown(), "1300/分钟");
    EXPECT_EQ(panel->img_arrow->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(panel->img_arrow->GetTransform().LocalRotationZ(), 0);
    EXPECT_EQ(flash->color, (engine::Color{1, 0, 0, 1}));
    economy.game.world.Step(2.6);
    EXPECT_EQ(Shown(), "1600/分钟");
    EXPECT_EQ(panel->img_arrow->GetColor(), Panel_speed::NoArrow);
    // One play and one stop for the whole roll: the flash is not started again on later frames.
    EXPECT_EQ(flash->calls, (std::vector<std::string>{"play", "stop"}));
}

TEST_F(Panel_speedTest, AFallTurnsTheArrowDownInGreenAndAChangeMidRollStartsFromThePreviousTarget) {
    economy.factories->SetCoinSpeed(BigNumber(400));
    economy.game.world.Step(2.5);
    // Half of the way down from 1000 to 400 is 700.
    EXPECT_EQ(Shown(), "700/分钟");
    EXPECT_EQ(panel->img_arrow->GetColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(panel->img_arrow->GetTransform().LocalRotationZ(), 180);

    economy.factories->SetCoinSpeed(BigNumber(1400));
    economy.game.world.RunFrames(1);
    // The new roll starts at 400, the target of the interrupted one, and not at the 700 on
    // display. It covers 1000 in five seconds, or 200 a second, so a single short frame shows a
    // little over 400.
    EXPECT_TRUE(Shown().starts_with("40")) << Shown();
    economy.game.world.Step(5.1);
    EXPECT_EQ(Shown(), "1400/分钟");
}

// The main screen's own flash: the arrow's outline glows red while a rise rolls and is gone when it ends.
TEST_F(Panel_speedTest, TheShippedFlashOutlinesTheArrowInItsColourWhileTheValueRolls) {
    ASSERT_TRUE(shipped);
    ASSERT_NE(shipped->GetComponent<FlashLightEffect>(), nullptr);
    const auto* outline = shipped->GetComponent<engine::Shadow>();
    ASSERT_NE(outline, nullptr);
    // The swap has to come before the speed changes, so that this flash is the one told to play.
    panel->flashEffect = shipped;
    economy.factories->SetCoinSpeed(BigNumber(1600));
    economy.game.world.Step(0.25);
    EXPECT_EQ(outline->effectColor.r, 1);
    EXPECT_EQ(outline->effectColor.g, 0);
    EXPECT_GT(outline->effectColor.a, 0);
    EXPECT_GT(outline->effectDistance.x, 0);
    economy.game.world.Step(5);
    EXPECT_EQ(outline->effectColor.a, 0);
    EXPECT_EQ(outline->effectDistance.x, 0) << "no outline once the roll ends";
}

} // namespace
