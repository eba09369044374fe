/*
 * Checks the tip page's animation, in which the panel rises to 0 and the message is then typed
 * out. A tap during the animation jumps to its end, and a tap after it closes the page.
 */
#include "ui/pages/PageUniversalTip.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/pages/UiFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The color tag sits inside the text so that the typing has a tag it could cut.
const std::string kMessage = "老板，<color=#ffaa00>新店</color>开张啦！";

class PageUniversalTipTest : public testing::Test {
protected:
    PageUniversalTip& Open() {
        auto* tip = dynamic_cast<PageUniversalTip*>(ui.pages->ShowPage(PageConfig::PageUniversalTip, {kMessage}));
        EXPECT_NE(tip, nullptr);
        return *tip;
    }
    float PanelY(const PageUniversalTip& tip) const { return tip.panel_bg->AnchoredPosition().y; }

    UiFixture ui;
};

TEST_F(PageUniversalTipTest, TheFirstTapFinishesTheAnimationAndTheSecondCloses) {
    PageUniversalTip& tip = Open();
    ui.game.world.Step(0.3);
    EXPECT_LT(PanelY(tip), 0);
    EXPECT_EQ(tip.text_talk->GetText(), "");

    tip.OnClickClose();
    EXPECT_EQ(PanelY(tip), 0);
    EXPECT_EQ(tip.text_talk->GetText(), kMessage);
    EXPECT_FLOAT_EQ(tip.text_tip->Alpha(), PageUniversalTip::TipAlpha);
    EXPECT_FALSE(tip.IsClose);
    // The animation that was cut short must not go on and type the text over again.
    ui.game.world.Step(1);
    EXPECT_EQ(tip.text_talk->GetText(), kMessage);

    tip.OnClickClose();
    EXPECT_TRUE(tip.IsClose);
}

TEST_F(PageUniversalTipTest, LeftAloneThePanelRisesThenTheMessageTypesWithoutCuttingATag) {
    PageUniversalTip& tip = Open();
    ui.game.world.Step(1.05);
    EXPECT_EQ(PanelY(tip), 0);
    EXPECT_FALSE(tip.isCanClose);
    ui.game.world.Step(0.2);
    const std::string& typed = tip.text_talk->GetText();
    EXPECT_LT(typed.size(), kMessage.size());
    // Both searches must agree: the tag is either wholly there or not begun. Text ending in "<co"
    // would satisfy only the second search and fail.
    EXPECT_EQ(typed.find("<color=#ffaa00>") == std::string::npos, typed.find("<co") == std::string::npos) << typed;
    ui.game.world.Step(0.5);
    EXPECT_EQ(tip.text_talk->GetText(), kMessage);
    EXPECT_TRUE(tip.isCanClose);

    // Reopened with nothing to say, it shows an empty speech and still closes in two taps.
    tip.OnClickClose();
    ui.game.world.Step(0.4);
    auto* empty = dynamic_cast<PageUniversalTip*>(ui.pages->ShowPage(PageConfig::PageUniversalTip));
    // The same page object is used again, so the old message must not come back when the first tap
    // finishes the animation.
    ASSERT_EQ(empty, &tip);
    tip.OnClickClose();
    EXPECT_EQ(tip.text_talk->GetText(), "");
    tip.OnClickClose();
    EXPECT_TRUE(tip.IsClose);
}

} // namespace
