#include "ui/pages/Panel_speed.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"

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
        economy.game.world.Step(5.1);
        flash = &panel->flashEffect->AddComponent<RecordingFlash>();
        panel->old = BigNumber(1000);
    }
    const std::string& Shown() const { return panel->text_speed->GetText(); }

    EconomyFixture economy;
    Panel_speed* panel = nullptr;
    RecordingFlash* flash = nullptr;
};

TEST_F(Panel_speedTest, ARiseRollsUpInFiveSecondsUnderARedArrow) {
    economy.factories->SetCoinSpeed(BigNumber(1600));
    economy.game.world.Step(2.5);
    EXPECT_EQ(Shown(), "1300/分钟");
    EXPECT_EQ(panel->img_arrow->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(panel->img_arrow->GetTransform().LocalRotationZ(), 0);
    EXPECT_EQ(flash->color, (engine::Color{1, 0, 0, 1}));
    economy.game.world.Step(2.6);
    EXPECT_EQ(Shown(), "1600/分钟");
    EXPECT_EQ(panel->img_arrow->GetColor(), Panel_speed::NoArrow);
    EXPECT_EQ(flash->calls, (std::vector<std::string>{"play", "stop"}));
}

TEST_F(Panel_speedTest, AFallTurnsTheArrowDownInGreenAndAChangeMidRollStartsFromThePreviousTarget) {
    economy.factories->SetCoinSpeed(BigNumber(400));
    economy.game.world.Step(2.5);
    EXPECT_EQ(Shown(), "700/分钟");
    EXPECT_EQ(panel->img_arrow->GetColor(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(panel->img_arrow->GetTransform().LocalRotationZ(), 180);

    economy.factories->SetCoinSpeed(BigNumber(1400));
    economy.game.world.RunFrames(1);
    EXPECT_TRUE(Shown().starts_with("40")) << Shown();
    economy.game.world.Step(5.1);
    EXPECT_EQ(Shown(), "1400/分钟");
}

} // namespace
