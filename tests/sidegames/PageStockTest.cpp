/*
 * Follows the stock game from its invitation through the stake and the moving price to the result
 * page. The invitation merely opens the game; staking, with coins or by an advert, spends one of
 * the day's plays, and the round starts running a second later. When its path ends, the round
 * passes its cash and its stake to the result page, which pays by outcome and once. Within a test
 * the pages, the scene's coins and GlobalData carry over from one game to the next, so looping
 * tests reset a balance or compare it with an earlier reading.
 */
#include "sidegames/PageStock.h"

#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegames/PageStockGetReward.h"
#include "sidegames/PageStockResult.h"
#include "tests/sidegames/SideGameFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/UILineDrawer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Amounts keep about seven significant digits.
constexpr double kCoinRounding = 0.05;

class PageStockTest : public testing::Test, public SideGameFixture {
protected:
    PageStockTest() {
        invitation = dynamic_cast<PageStockGetReward*>(economy.pages->GetPage(PageConfig::PageStockGetReward));
        page = dynamic_cast<PageStock*>(economy.pages->GetPage(PageConfig::PageStock));
        result = dynamic_cast<PageStockResult*>(economy.pages->GetPage(PageConfig::PageStockResult));
        // The page draws from the fixture's random source, which has to be in place before a round
        // is set up.
        page->random = &random;
        // Enough for one stake of 300000, with 200000 left over, and not enough for a second.
        Scene().SetCoin(BigNumber(500000));
    }

    // Goes through the invitation rather than showing the game page directly, so it needs a play
    // left for the day.
    void OpenGame() {
        economy.pages->ShowPage_noPool(PageConfig::PageStockGetReward);
        invitation->OnClick_ok();
        ASSERT_TRUE(page->IsShown());
    }
    // Staked with coins and past the 1 s wait.
    void Running() {
        OpenGame();
        page->OnClick_invest();
        // Just past the one-second wait, so the path has barely begun when a test takes over.
        Step(1.05);
        ASSERT_TRUE(page->Round().Running());
    }
    // A missing object counts as not shown, so a test asking for a visible panel also fails when
    // the panel is absent.
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->ActiveSelf(); }

    PageStockGetReward* invitation = nullptr;
    PageStock* page = nullptr;
    PageStockResult* result = nullptr;
};

TEST_F(PageStockTest, TheInvitationOpensTheGameOnlyWhileAPlayIsLeft) {
    GlobalData::SetDailyCanStockNum(0);
    economy.pages->ShowPage_noPool(PageConfig::PageStockGetReward);
    // Looks for the coloured number alone, so the wording around it is free to change.
    EXPECT_NE(invitation->text_can_num->GetText().find("<color=#ffaa00>0</color>"), std::string::npos);
    EXPECT_FALSE(invitation->btn_ok->Interactable());
    // The handler is called although its button is off, because it has to refuse by itself as
    // well.
    invitation->OnClick_ok();
    EXPECT_FALSE(page->IsShown()) << "no plays, no game";
    EXPECT_TRUE(invitation->IsShown());
    invitation->OnClick_refuse();
    EXPECT_TRUE(invitation->IsClose);

    GlobalData::SetDailyCanStockNum(3);
    OpenGame();
    EXPECT_TRUE(invitation->IsClose);
    EXPECT_EQ(GlobalData::DailyCanStockNum(), 3) << "the play is spent by the stake, not the invitation";
}

TEST_F(PageStockTest, OneStakePerGameWithCoinsOrByAdvert) {
    OpenGame();
    EXPECT_TRUE(Shown(page->panel_1));
    EXPECT_FALSE(Shown(page->panel_2));
    EXPECT_TRUE(page->btn_invest->Interactable());
    EXPECT_EQ(page->text_btn_invest->GetText(), page->Round().Stake().ToString());
    // Three attempts to stake, of which the first counts: 500000 - 300000 = 200000. The later ones
    // take no coins, spend no play and do not even ask for an advert.
    page->OnClick_invest();
    page->OnClick_invest();
    page->OnClick_ad();
    EXPECT_NEAR(Coins(Scene().Coin()), 200000, kCoinRounding) << "the stake is taken once";
    EXPECT_EQ(GlobalData::DailyCanStockNum(), 7);
    EXPECT_TRUE(adverts.empty());
    EXPECT_FALSE(Shown(page->panel_1));
    EXPECT_TRUE(Shown(page->panel_2));
    EXPECT_TRUE(Shown(page->panel_btn));
    EXPECT_FALSE(page->btn_close->GetGameObject().ActiveSelf()) << "no way out of a staked game";

    // Too few coins for another game: the coin stake is off and refused, the advert stakes for nothing.
    page->Close(false);
    // Far below the stake of 300000, which leaves the advert as the one way into the game.
    Scene().SetCoin(BigNumber(1000));
    OpenGame();
    EXPECT_FALSE(page->btn_invest->Interactable());
    page->OnClick_invest();
    EXPECT_FALSE(page->IsStaked());
    adsSucceed = false;
    page->OnClick_ad();
    EXPECT_FALSE(page->IsStaked()) << "a failed advert leaves the staking panel";
    adsSucceed = true;
    page->OnClick_ad();
    EXPECT_TRUE(page->IsStaked());
    EXPECT_NEAR(Coins(Scene().Coin()), 1000, kCoinRounding);
    // Down by one from the 7 left after the coin stake. The refused coin stake and the failed
    // advert spent no play.
    EXPECT_EQ(GlobalData::DailyCanStockNum(), 6);
    EXPECT_EQ(adverts, (std::vector<std::string>{"Ad_shares_free", "Ad_shares_free"}));
}

TEST_F(PageStockTest, TheRunWaitsASecondOfGameTimeThenDrawsTheChartBehindTheDot) {
    OpenGame();
    page->OnClick_invest();
    Step(0.9);
    EXPECT_FALSE(page->Round().Running());
    EXPECT_FALSE(page->green_dot->GetGameObject().ActiveSelf());
    ASSERT_EQ(page->text_right_list.size(), 7u);
    EXPECT_EQ(page->text_right_list[6]->GetText(), page->Round().Stake().ToStringEx("f1"))
        << "the top label is the stake";
    // Brings the total to 1.1 s, just past the wait.
    Step(0.2);
    ASSERT_TRUE(page->Round().Running());
    EXPECT_TRUE(page->green_dot->GetGameObject().ActiveSelf());

    // Stops partway, with the dot still moving; the tests that want the end of the path step 26 s.
    Step(12.5);
    const StockRound& round = page->Round();
    const std::vector<engine::Vector2>& drawn = page->line->pointer;
    // At least two passed points and the dot, so the comparison below checks an order and not a
    // single point.
    ASSERT_GE(drawn.size(), 3u);
    // Every point passed, in order, then the dot.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i)
        EXPECT_EQ(drawn[i], round.Path()[i]) << i;
    EXPECT_EQ(drawn.back(), round.Dot());
    const engine::Vector2 dot = page->green_dot->AnchoredPosition();
    // The round's coordinates are shifted by -220 and -144 to place the dot on the page: a point
    // at (220, 144) would stand at (0, 0).
    EXPECT_EQ(dot, (engine::Vector2{round.Dot().x - 220, round.Dot().y - 144}));
    EXPECT_EQ(page->text_greenDot_coin->GetText(), round.Price().ToString());
}

TEST_F(PageStockTest, TheEndOfThePathEndsTheGameOnceAndOpensTheResult) {
    Running();
    const int rounds = GlobalData::TotalStockNum();
    // Long enough for the whole path, after which the page closes itself and opens the result.
    Step(26);
    EXPECT_TRUE(page->IsClose);
    ASSERT_TRUE(result->IsShown());
    EXPECT_EQ(result->heji, result->benjing) << "no trade, the cash is the stake";
    EXPECT_NEAR(Coins(result->benjing), 300000, kCoinRounding);
    EXPECT_EQ(GlobalData::TotalStockNum(), rounds + 1);
    // The list is compared whole, so a missing, repeated or misplaced message fails too.
    EXPECT_EQ(sent, (std::vector<std::string>{"34:17", "32:9,1", "36_1:150"}));
    // More time passes to show that a finished round does not end a second time and raise the
    // count again.
    Step(5);
    EXPECT_EQ(GlobalData::TotalStockNum(), rounds + 1);
}

// The result counts the cash alone: a unit still held when the path ends is lost, and the player is told so.
TEST_F(PageStockTest, AUnitStillHeldAtTheEndIsLostAndTheResultSaysWhatItCost) {
    for (const bool hold : {true, false}) {
        SCOPED_TRACE(hold ? "held" : "not held");
        Running();
        // Read before buying and before time moves on, because this is the price that the unit
        // costs and that the toast must name later.
        const BigNumber price = page->Round().Price();
        if (hold) page->OnClick_in();
        Step(26);
        ASSERT_TRUE(result->IsShown());
        // The held unit adds nothing at the end, so the cash is short of the stake by exactly what
        // was paid for it.
        EXPECT_EQ(result->heji, hold ? page->Round().Stake() - price : page->Round().Stake());
        const ShownToast told{"收盘时仍持有的股票已作废", price.ToString(), ""};
        const auto toasts = ShownToasts();
        // The held run comes first and shows the toast. The second run expects none, so the first
        // toast has to be gone by then.
        EXPECT_EQ(std::ranges::count(toasts, told), hold ? 1 : 0);
        result->OnClick_ok();
        Step(5);
    }
}

TEST_F(PageStockTest, BuyingAndSellingMoveTheCashAndTheRedLine) {
    Running();
    const BigNumber price = page->Round().Price();
    page->OnClick_in();
    EXPECT_EQ(page->Round().Cash(), page->Round().Stake() - price);
    EXPECT_TRUE(page->rt_redLine->GetGameObject().ActiveSelf());
    // The line marks the height at which the unit was bought. No time has passed since, so it is
    // still the dot's own height, with the same shift of -144.
    EXPECT_FLOAT_EQ(page->rt_redLine->AnchoredPosition().y, page->Round().Dot().y - 144);
    // One unit can be held at a time: buying goes off and selling on, and the sale swaps them
    // back.
    EXPECT_FALSE(page->btn_buy->Interactable());
    EXPECT_TRUE(page->btn_sell->Interactable());
    Step(3);
    page->OnClick_out();
    EXPECT_TRUE(page->btn_buy->Interactable());
    EXPECT_FALSE(page->btn_sell->Interactable());
    EXPECT_FALSE(page->Round().Holding());
    // The price may have gone either way, so the label is checked for a loss only. Net gives the
    // amount without a sign and the label puts the minus before it.
    if (page->Round().NetIsLoss()) {
        EXPECT_EQ(page->text_coin_cur->GetText(), "-" + page->Round().Net().ToString());
    }
    EXPECT_FLOAT_EQ(page->img_progress->ProgressValue(), page->Round().Progress());
}

// What each way of leaving the result page pays, once.
TEST_F(PageStockTest, TheResultPaysByOutcomeAndControlOnlyOnce) {
    enum class Way { ok, close, advert, failedAdvert };
    // Winning pays the cash, so 400000, or 800000 with the advert. The advert also doubles the
    // diamonds from 20 to 40 but leaves happy and stars at 8. A loss pays the 100000 that is left,
    // or the full stake of 300000 with the advert. An even result pays the stake and no bonus.
    struct Case {
        const char* name;
        int heji, benjing;
        Way way;
        double coins;
        int diamonds, happy, stars;
        std::vector<std::string> analytics;
    } const cases[] = {
        {"won, OK", 400000, 300000, Way::ok, 400000, 20, 8, 8, {}},
        {"won, close", 400000, 300000, Way::close, 400000, 20, 8, 8, {}},
        {"won, advert", 400000, 300000, Way::advert, 800000, 40, 8, 8, {"Ad_shares_double"}},
        {"won, failed advert", 400000, 300000, Way::failedAdvert, 0, 0, 0, 0, {}},
        {"lost, OK", 100000, 300000, Way::ok, 100000, 0, 0, 0, {}},
        {"lost, close", 100000, 300000, Way::close, 100000, 0, 0, 0, {}},
        {"lost, advert", 100000, 300000, Way::advert, 300000, 0, 0, 0, {"Ad_shares_redeem"}},
        {"equal, OK", 300000, 300000, Way::ok, 300000, 0, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that the balance afterwards is the payment itself; the other values are
        // compared with readings taken here.
        Scene().SetCoin(BigNumber::Zero);
        const int diamonds = GlobalData::Diamond();
        const int happy = Scene().Happy();
        const int stars = Scene().CurStarNum();
        tracked.clear();
        adsSucceed = c.way != Way::failedAdvert;
        economy.pages->ShowPage_noPool(PageConfig::PageStockResult, {BigNumber(c.heji), BigNumber(c.benjing)});
        ASSERT_TRUE(result->IsShown());
        // The same button is pressed twice, and after a payment the other ways out are tried as
        // well. The totals below must still show a single payment.
        for (int twice = 0; twice < 2; ++twice) {
            switch (c.way) {
            case Way::ok:
                result->OnClick_ok();
                break;
            case Way::close:
                result->OnClickClose();
                break;
            case Way::advert:
            case Way::failedAdvert:
                result->OnClick_ad();
                break;
            }
        }
        if (c.way == Way::failedAdvert) {
            EXPECT_FALSE(result->IsPaid());
            EXPECT_FALSE(result->IsClose) << "the page stays for another try";
            // Nothing was paid, so the page is still open and has to be closed by hand before the
            // next case can show it.
            result->Close(false);
        } else {
            result->OnClick_ok();
            result->OnClickClose();
        }
        EXPECT_NEAR(Coins(Scene().Coin()), c.coins, kCoinRounding);
        EXPECT_EQ(GlobalData::Diamond() - diamonds, c.diamonds);
        EXPECT_EQ(Scene().Happy() - happy, c.happy);
        EXPECT_EQ(Scene().CurStarNum() - stars, c.stars);
        EXPECT_EQ(tracked, c.analytics);
        Step(1);
    }
}

TEST_F(PageStockTest, TheResultNamesTheOutcome) {
    // A null profit means that the text is worked out from the two amounts; the even case gives
    // its own "0", which has no sign.
    struct Case {
        int heji, benjing;
        const char* title;
        const char* banner;
        bool bonus, advert;
        const char* profit;
    } const cases[] = {
        {400000, 300000, "赚钱啦！", "panel_title_red_hua", true, true, nullptr},
        {100000, 300000, "赔钱了！", "panel_title_grey_hua", false, true, nullptr},
        {300000, 300000, "没赚没赔...", "panel_title_grey_hua", false, false, "0"},
    };
    for (const Case& c : cases) {
        economy.pages->ShowPage_noPool(PageConfig::PageStockResult, {BigNumber(c.heji), BigNumber(c.benjing)});
        EXPECT_EQ(result->text_result->GetText(), c.title);
        EXPECT_EQ(result->img_result->SpriteName(), c.banner);
        EXPECT_EQ(result->panel_reward->ActiveSelf(), c.bonus);
        EXPECT_EQ(result->btn_ad->GetGameObject().ActiveSelf(), c.advert);
        // The smaller amount is taken from the larger, so the gap is not negative and the sign is
        // added as text: 100000 against 300000 reads as a minus before the text of 200000.
        const BigNumber gap = c.heji > c.benjing ? BigNumber(c.heji - c.benjing) : BigNumber(c.benjing - c.heji);
        EXPECT_EQ(result->text_lirun->GetText(),
                  c.profit ? std::string(c.profit) : (c.heji > c.benjing ? "" : "-") + gap.ToString());
        result->Close(false);
        Step(1);
    }
}

} // namespace
