/*
 * Drives the live-stream page and its result page through whole shows, stepping game time by hand
 * and reading the widgets back. A show is opened through the page manager, started with the begin
 * button and given up to three sales, whose worth depends on where the heat line stands. Once the
 * last tip has run out, the page closes and passes its coins to the result page. The final test
 * skips the show and opens the result page directly with prepared arguments.
 */
#include "sidegames/PageZhubo.h"

#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegames/PageZhuboResult.h"
#include "sidegames/zhiboItem.h"
#include "tests/sidegames/SideGameFixture.h"
#include "ui/pages/PageConfig.h"
#include "ui/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Amounts keep about seven significant digits.
constexpr double kCoinRounding = 0.05;

// The base classes are built before the constructor body runs, so the economy and its pages exist
// when they are looked up.
class PageZhuboTest : public testing::Test, public SideGameFixture {
protected:
    PageZhuboTest() {
        page = dynamic_cast<PageZhubo*>(economy.pages->GetPage(PageConfig::PageZhubo));
        result = dynamic_cast<PageZhuboResult*>(economy.pages->GetPage(PageConfig::PageZhuboResult));
        page->random = &random;
        // With the guide flag set, showing the page leaves the help closed and begin can be
        // clicked directly; the first test clears the flag again.
        GlobalData::SetIsGuideZhubo(true);
    }

    // A failed assertion ends this helper, not the calling test, so begin is not clicked on a page
    // that is not shown.
    void StartShow() {
        economy.pages->ShowPage_noPool(PageConfig::PageZhubo);
        ASSERT_TRUE(page->IsShown());
        page->btn_begin->Click();
    }
    // Waits until the heat line is inside the band, then sells.
    void SellIn(int band) {
        // The band is checked before each step, so a heat already inside it sells without waiting.
        // The line takes 2 s to go up and back, so 240 frames (4 s) cover two full sweeps, and the
        // loop ends even if the band is not met.
        for (int frame = 0; frame < 240 && ZhuboShow::Band(page->Heat()) != band; ++frame)
            Step(1.0 / 60);
        ASSERT_EQ(ZhuboShow::Band(page->Heat()), band);
        page->OnClick_sale();
    }
    // The extra 0.1 s carries the clock past the exact end of the tip, so frame rounding cannot
    // leave it running.
    void AwaitTip() { Step(PageZhubo::TipSeconds + PageZhubo::TipFadeDelay + PageZhubo::TipFadeSeconds + 0.1); }

    PageZhubo* page = nullptr;
    PageZhuboResult* result = nullptr;
};

TEST_F(PageZhuboTest, TheFirstShowEverOpensTheHelpWithoutItsClose) {
    GlobalData::SetIsGuideZhubo(false);
    economy.pages->ShowPage_noPool(PageConfig::PageZhubo);
    EXPECT_TRUE(page->layer_help->ActiveSelf());
    EXPECT_FALSE(page->btn_help_close->GetGameObject().ActiveSelf());
    // The flag is set on opening, not on finishing the help.
    EXPECT_TRUE(GlobalData::IsGuideZhubo());
    EXPECT_EQ(page->text_btn_help->GetText(), "下一页");
    Step(2.1);
    EXPECT_EQ(page->text_help->GetText(), PageZhubo::help_text_list[0]);
    page->OnClick_help_ok();
    EXPECT_EQ(page->text_btn_help->GetText(), "确定");
    Step(2.1);
    // On the last entry the same handler closes the help instead of moving on.
    page->OnClick_help_ok();
    EXPECT_FALSE(page->layer_help->ActiveSelf());
    page->Close(false);

    economy.pages->ShowPage_noPool(PageConfig::PageZhubo);
    EXPECT_FALSE(page->layer_help->ActiveSelf()) << "only the first show opens it";
    page->OnClick_help();
    EXPECT_TRUE(page->btn_help_close->GetGameObject().ActiveSelf());
}

TEST_F(PageZhuboTest, StartingSpendsAPlayAndSweepsTheHeatOnUnscaledTime) {
    // A live show draws on this daily count despite its name: 8 before begin, 7 after.
    GlobalData::SetDailyCanStockNum(8);
    economy.pages->ShowPage_noPool(PageConfig::PageZhubo);
    EXPECT_TRUE(page->layer_1->ActiveSelf());
    EXPECT_TRUE(page->btn_close->GetGameObject().ActiveSelf());
    EXPECT_NEAR(Coins(page->Show().Target()), 300000, kCoinRounding);
    EXPECT_EQ(page->progressBar->text_info->GetText(), "0/" + page->Show().Target().ToString());
    page->btn_begin->Click();
    EXPECT_EQ(GlobalData::DailyCanStockNum(), 7);
    EXPECT_FALSE(page->layer_1->ActiveSelf());
    EXPECT_FALSE(page->btn_close->GetGameObject().ActiveSelf());
    EXPECT_TRUE(page->layer_2->ActiveSelf());
    // Heat climbs 168 in a second, so 0.5 s gives 84; on scaled time it would already be at 168.
    // At 1.5 s it is back at 84 on the way down. The tolerance of 3 leaves room for one frame, 168
    // / 60 = 2.8.
    economy.game.world.GetWorld().GetTime().SetTimeScale(2);
    Step(0.5);
    EXPECT_NEAR(page->Heat(), 84, 3) << "the hot sale's double speed does not hurry it";
    Step(0.5);
    EXPECT_NEAR(page->Heat(), 168, 3);
    Step(0.5);
    EXPECT_NEAR(page->Heat(), 84, 3);
}

TEST_F(PageZhuboTest, OneSaleInEachBandReachesTheTargetAndSucceeds) {
    StartShow();
    SellIn(1);
    AwaitTip();
    SellIn(2);
    AwaitTip();
    SellIn(3);
    EXPECT_FALSE(page->btn_sale->Interactable());
    EXPECT_EQ(page->text_canSaleNum->GetText(), "0");
    EXPECT_FLOAT_EQ(page->progressBar->ProgressValue(), 1);
    EXPECT_FALSE(result->IsShown()) << "the result waits for the last tip";
    AwaitTip();
    ASSERT_TRUE(result->IsShown());
    EXPECT_TRUE(page->IsClose);
    EXPECT_TRUE(result->isWin);
    EXPECT_TRUE(result->layer_win->ActiveSelf());
    EXPECT_EQ(result->text_result->GetText(), "直播成功");
    EXPECT_EQ(result->coin_cur, result->coin_target);
}

TEST_F(PageZhuboTest, RapidSalesPlayOnlyTheLastTipAndOpenTheResultOnce) {
    StartShow();
    // Heat is now about 168 * 0.2 = 34, and no frame passes between the clicks, so the sales share
    // one heat. The fourth finds no sale left; the other three give 60 percent, 180,000 of the
    // 300,000 target.
    Step(0.2);
    page->OnClick_sale();
    page->OnClick_sale();
    page->OnClick_sale();
    page->OnClick_sale();
    EXPECT_EQ(page->Show().Percent(), 60) << "three sales, not four";
    // Searching backwards from position 0 can match at the front alone, so this is a prefix test.
    EXPECT_EQ(page->img_hot_tip->SpriteName().rfind("zhibo_2", 0), 0u);
    int opened = 0;
    result->Callback_open = [&opened] { ++opened; };
    AwaitTip();
    // Extra time in which a replaced tip, had it kept running, would open the result again.
    Step(3);
    ASSERT_TRUE(result->IsShown());
    EXPECT_FALSE(result->isWin);
    EXPECT_NEAR(Coins(result->coin_cur), 180000, kCoinRounding);
    EXPECT_NEAR(Coins(result->coin_target), 300000, kCoinRounding);
    EXPECT_EQ(result->text_result->GetText(), "直播失败");
    EXPECT_TRUE(result->layer_fail->ActiveSelf());
    EXPECT_EQ(opened, 1);
}

TEST_F(PageZhuboTest, ClosingMidTipOpensNoResultAndReturnsTheChat) {
    StartShow();
    Step(4);
    EXPECT_GT(page->ChatLines(), 0u);
    EXPECT_LE(page->ChatLines(), static_cast<std::size_t>(PageZhubo::MaxChatLines));
    int shown = 0;
    const engine::Transform& content = page->contentTransform->GetTransform();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        const engine::GameObject& line = content.GetChild(i).GetGameObject();
        // Inactive children are not on show, so they are left out of the count that must equal
        // ChatLines.
        if (!line.ActiveSelf()) continue;
        ++shown;
        const auto* item = line.GetComponent<zhiboItem>();
        ASSERT_NE(item, nullptr);
        EXPECT_NE(item->text_info->GetText().find("</color>"), std::string::npos) << "each line shows its message";
        // The label must hang directly under its own line, which the text check alone would not
        // prove.
        EXPECT_EQ(&item->text_info->GetGameObject().GetTransform().Parent()->GetGameObject(), &line);
    }
    EXPECT_EQ(shown, static_cast<int>(page->ChatLines()));
    // With all three sales spent, the last tip would lead to the result; closing has to cancel
    // that.
    page->OnClick_sale();
    page->OnClick_sale();
    page->OnClick_sale();
    page->Close(true);
    EXPECT_EQ(page->ChatLines(), 0u);
    AwaitTip();
    EXPECT_FALSE(result->IsShown());
}

TEST_F(PageZhuboTest, TheResultPaysOnceAndTheWinControlsPayNothingAfterAFailure) {
    enum class Way { ok, close, advert };
    // One argument, the target, means success; a second one, the amount earned, means failure. The
    // double covers coins and diamonds, 20 becoming 40, but leaves happy and stars at 8.
    struct Case {
        const char* name;
        PageArgs args;
        Way way;
        double coins;
        int diamonds, happy, stars;
    } const cases[] = {
        {"success, confirm", {BigNumber(300000)}, Way::ok, 300000, 20, 8, 8},
        {"success, close", {BigNumber(300000)}, Way::close, 300000, 20, 8, 8},
        {"success, double", {BigNumber(300000)}, Way::advert, 600000, 40, 8, 8},
        {"failure, close", {BigNumber(300000), BigNumber(195000)}, Way::close, 195000, 0, 0, 0},
        {"failure, confirm", {BigNumber(300000), BigNumber(195000)}, Way::ok, 0, 0, 0, 0},
        {"failure, double", {BigNumber(300000), BigNumber(195000)}, Way::advert, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Coins restart at zero and are compared as a total; the other balances carry over between
        // cases and are compared as differences.
        Scene().SetCoin(BigNumber::Zero);
        const int diamonds = GlobalData::Diamond();
        const int happy = Scene().Happy();
        const int stars = Scene().CurStarNum();
        economy.pages->ShowPage_noPool(PageConfig::PageZhuboResult, c.args);
        for (int twice = 0; twice < 2; ++twice) {
            if (c.way == Way::ok) result->OnClick_ok();
            if (c.way == Way::close) result->OnClickClose();
            if (c.way == Way::advert) result->OnClick_ab();
        }
        // Closing comes before the balances are read, so a second payout on closing would show as
        // well.
        result->Close(false);
        EXPECT_NEAR(Coins(Scene().Coin()), c.coins, kCoinRounding);
        EXPECT_EQ(GlobalData::Diamond() - diamonds, c.diamonds);
        EXPECT_EQ(Scene().Happy() - happy, c.happy);
        EXPECT_EQ(Scene().CurStarNum() - stars, c.stars);
        Step(1);
    }
    // One advert for all six cases: neither the repeated press nor the double after a failure asks
    // for another.
    EXPECT_EQ(adverts, std::vector<std::string>{"Ad_broadcast_double"});
}

} // namespace
