/*
 * Checks the pages that pay coins: the offline profit page and the page shown when coins run
 * short. Each test notes the balance, opens a page, takes one of its choices and compares the new
 * balance with the old one. Handlers are often called a second time on purpose, because one
 * opening must pay once however many closes or advert results reach it. A watched advert uses up
 * the loaded one, so a test that needs another calls Loaded first.
 */
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "economy/CoinPurchase.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "tests/ui/boosts/BoostPagesFixture.h"
#include "ui/boosts/PageCoinNotEnough.h"
#include "ui/boosts/PageOfflineProfit.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct RewardPagesTest : BoostPagesFixture {
    // Opens the page with 1000 coins earned over 10800 s, which is three hours.
    PageOfflineProfit& Offline() {
        return Show<PageOfflineProfit>(PageConfig::PageOfflineProfit, {BigNumber(1000), 10800});
    }
};

} // namespace

TEST_F(RewardPagesTest, TheOfflinePagePaysItsChoiceOncePerOpening) {
    struct Case {
        const char* choice;
        // A std::function rather than a plain function pointer, because the advert case captures
        // the fixture to call WatchAdvert.
        std::function<void(PageOfflineProfit&)> take;
        int multiple;
        int diamondsLeft;
    };
    const Case cases[] = {
        {"close", [](PageOfflineProfit& page) { page.OnClickClose(); }, 1, 60},
        {"diamonds", [](PageOfflineProfit& page) { page.OnClick_double(); }, 2, 0},
        {"advert",
         [this](PageOfflineProfit& page) {
             page.OnClick_three_ad();
             WatchAdvert();
         },
         3, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Sixty diamonds are exactly the price of doubling, so that choice leaves 0 and the other
        // two leave 60.
        GlobalData::SetDiamond(60);
        const BigNumber before = scene->Coin();
        PageOfflineProfit& page = Offline();
        c.take(page);
        game.world.RunFrames(30);
        EXPECT_FALSE(page.IsShown());
        // The page has already paid and closed. Both ways of being paid are tried again, and the
        // balance must still show one payment: 1000, 2000 or 3000.
        page.OnClickClose();
        page.onSuccess();
        EXPECT_EQ(scene->Coin(), before + BigNumber(1000 * c.multiple)) << "a second close pays nothing";
        EXPECT_EQ(GlobalData::Diamond(), c.diamondsLeft);
        Loaded();
    }
}

TEST_F(RewardPagesTest, TheOfflinePageShowsTheCappedTimeAndTheCap) {
    // The cap is in minutes: 180 are the three hours that the page is opened with, so the time and
    // the cap read the same.
    GlobalData::SetOfflineProfitTime(180);
    PageOfflineProfit& page = Offline();
    EXPECT_EQ(page.text_offline_time->GetText(), "03:00:00");
    EXPECT_NE(page.text_time_limit->GetText().find("<color=#ffaa00>03:00:00</color>"), std::string::npos);
    EXPECT_EQ(page.text_offline_profit->GetText(), BigNumber(1000).ToString());
}

TEST_F(RewardPagesTest, TooFewDiamondsSpendNothingAndKeepThePageOpen) {
    // One diamond short of the price of 60.
    GlobalData::SetDiamond(59);
    const BigNumber before = scene->Coin();
    PageOfflineProfit& page = Offline();
    page.OnClick_double();
    game.world.RunFrames(30);
    EXPECT_TRUE(page.IsShown());
    EXPECT_EQ(GlobalData::Diamond(), 59);
    EXPECT_EQ(scene->Coin(), before);
}

TEST_F(RewardPagesTest, AnAdvertThatEndsAfterThePageClosedPaysNothingMore) {
    const BigNumber before = scene->Coin();
    PageOfflineProfit& page = Offline();
    // The advert is started but not finished when the page closes. The close pays the plain 1000,
    // and the reward that arrives later must not add to it.
    page.OnClick_three_ad();
    page.OnClickClose();
    game.world.RunFrames(30);
    WatchAdvert();
    EXPECT_EQ(scene->Coin(), before + BigNumber(1000));
}

TEST_F(RewardPagesTest, TheSponsorFormGivesWayToTheShopFormAfterFiveAcceptances) {
    GlobalData::SetDailyCoinNotEnoughReceiveNum(0);
    // The loop runs up to the configured limit, and the check after it expects five, so changing
    // the constant means changing this test.
    for (int accepted = 0; accepted < GlobalConfig::DailyCoinNotEnoughNumMax; ++accepted) {
        SCOPED_TRACE(accepted);
        CoinPurchase::ShowCoinNotEnough();
        game.world.RunFrames(30);
        auto* page = dynamic_cast<PageCoinNotEnough*>(pages->GetPage_name(PageConfig::PageCoinNotEnough));
        ASSERT_TRUE(page && page->IsShown());
        ASSERT_EQ(page->showType, EmCoinNotEnoughType::zanzhu);
        EXPECT_TRUE(page->panel_zanzhu->ActiveSelf());
        EXPECT_FALSE(page->panel_goShop->ActiveSelf());
        // Replaces the amount offered, so that the payment is a known 500.
        page->zanzhu_coin = BigNumber(500);
        const BigNumber before = scene->Coin();
        page->OnClick_ad();
        WatchAdvert();
        // A repeated success must not pay again, nor count as another acceptance: the total after
        // the loop is one for each round.
        page->onSuccess_zanzhu();
        EXPECT_EQ(scene->Coin(), before + BigNumber(500)) << "one payment per opening";
        game.world.RunFrames(30);
        // Answers the load that followed the advert, so that the next round has one to show.
        Loaded();
    }
    EXPECT_EQ(GlobalData::DailyCoinNotEnoughReceiveNum(), 5);
    auto& page = Show<PageCoinNotEnough>(PageConfig::PageCoinNotEnough, {});
    EXPECT_EQ(page.showType, EmCoinNotEnoughType::goShop);
    EXPECT_TRUE(page.panel_bottom_goShop->ActiveSelf());
    EXPECT_FALSE(page.panel_bottom_zanzhu->ActiveSelf());
}

TEST_F(RewardPagesTest, TheShopFormOffersDoubleProfitOnlyWhileNoneRuns) {
    // With 0 s left the button is offered, with 100 s it is hidden.
    for (int running : {0, 100}) {
        SCOPED_TRACE(running);
        scene->SetDoubleTime(running);
        auto& page = Show<PageCoinNotEnough>(PageConfig::PageCoinNotEnough, {});
        EXPECT_EQ(page.btn_ad_openDouble->GetGameObject().ActiveSelf(), running == 0);
        page.OnClick_refuse();
        game.world.RunFrames(30);
    }
    auto& page = Show<PageCoinNotEnough>(PageConfig::PageCoinNotEnough, {});
    // The loop left double profit running. Clearing it makes the result the advert's 900 s alone.
    scene->SetDoubleTime(0);
    page.OnClick_openDouble();
    WatchAdvert();
    EXPECT_EQ(scene->DoubleTime(), 900);
    EXPECT_TRUE(page.IsClose);
}
