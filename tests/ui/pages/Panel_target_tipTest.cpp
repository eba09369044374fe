/*
 * Checks the banner that a trigger_top_tip broadcast brings down from y 0 to -120 and that goes
 * back up by itself. The tests step the world through drop, hold and return, and interrupt them
 * with a second tip or a tap.
 */
#include "ui/pages/Panel_target_tip.h"

#include "core/ObserverConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

class Panel_target_tipTest : public testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        tip = game.world.GetWorld().FindObjectOfType<Panel_target_tip>();
        ASSERT_NE(tip, nullptr);
    }
    float Y() const { return engine::RectTransform::Of(tip->GetGameObject())->AnchoredPosition().y; }
    void Tip(const std::string& up) {
        game.bus.Broadcast(ObserverConfig::trigger_top_tip, std::string("icon_star"), up, std::string("下一行"));
    }

    GameFixture game;
    Panel_target_tip* tip = nullptr;
};

TEST_F(Panel_target_tipTest, TheBannerDropsHoldsAndGoesBackUp) {
    Tip("成就达成");
    EXPECT_EQ(tip->text_info_up->GetText(), "成就达成");
    EXPECT_EQ(tip->img_icon->SpriteName(), "icon_star");
    game.world.Step(0.35);
    EXPECT_NEAR(Y(), -120, 0.5);
    // 2.25 s after the tip the banner is still held; by 2.65 s it is back.
    game.world.Step(1.9);
    EXPECT_NEAR(Y(), -120, 0.5);
    game.world.Step(0.4);
    EXPECT_NEAR(Y(), 0, 0.01);
}

TEST_F(Panel_target_tipTest, ASecondTipRestartsTheDropWithItsContent) {
    Tip("第一个");
    game.world.Step(1.5);
    Tip("第二个");
    EXPECT_EQ(Y(), 0);
    EXPECT_EQ(tip->text_info_up->GetText(), "第二个");
    // This is 3.7 s after the first tip, whose own run would be over, so the hold counts from the
    // second.
    game.world.Step(2.2);
    EXPECT_NEAR(Y(), -120, 0.5);
}

TEST_F(Panel_target_tipTest, ATapSendsTheBannerUpAtOnce) {
    Tip("成就达成");
    game.world.Step(1);
    tip->OnClick();
    game.world.Step(0.35);
    EXPECT_NEAR(Y(), 0, 0.01);
    // The rest of the interrupted run must not bring the banner down again.
    game.world.Step(2);
    EXPECT_NEAR(Y(), 0, 0.01);
}

} // namespace
