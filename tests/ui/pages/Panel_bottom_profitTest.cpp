/*
 * Checks the income panel that rises over an older unlocked factory and offers a payment, which
 * can be collected directly or doubled by an advert. The factory's receive flag decides whether
 * the offer or the note about the next time is shown. The panel reads that flag again on the noon
 * event while it is open, so the tests change the flag first and broadcast afterwards.
 */
#include "ui/pages/Panel_bottom_profit.h"

#include "core/ObserverConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/AdvertStub.h"
#include "ui/pages/PageMain.h"

#include <gtest/gtest.h>

namespace {

class Panel_bottom_profitTest : public testing::Test {
protected:
    void SetUp() override {
        economy.Factory(2).SetIsUnlock(true);
        // With factory 2 as the newest, factory 1 is the older one the panel rises over. At a
        // speed of 600 its offer is 3000.
        economy.Scene().SetCurFactoryID(2);
        economy.factories->SetCoinSpeed(BigNumber(600));
        panel = PageMain::Instance->panel_profit->GetComponent<Panel_bottom_profit>();
        ASSERT_NE(panel, nullptr);
    }
    void ShowFactory(int fid) {
        economy.Scene().SetCurShowFactoryID(fid);
        economy.game.bus.Broadcast(ObserverConfig::factory_change);
        // Longer than the slide, so Y is at its resting place when a test reads it.
        economy.game.world.Step(1.1);
    }
    float Y() const { return engine::RectTransform::Of(panel->GetGameObject())->AnchoredPosition().y; }
    // The two layers take turns, so the offer counts as shown only when layer_1 is on and layer_2
    // is off.
    bool OfferShown() const { return panel->layer_1->ActiveSelf() && !panel->layer_2->ActiveSelf(); }
    BigNumber Gain(const std::function<void()>& act) {
        const BigNumber before = economy.Scene().Coin();
        act();
        // The world is not stepped here, so the difference is only what the action paid.
        return economy.Scene().Coin() - before;
    }

    EconomyFixture economy;
    AdvertStub adverts;
    Panel_bottom_profit* panel = nullptr;
};

TEST_F(Panel_bottom_profitTest, ItRisesOnlyOverAnOlderUnlockedFactory) {
    const struct {
        int shown;
        // The second visit to factory 1 checks that the panel rises again after it has gone down.
        bool up;
    } cases[] = {{1, true}, {2, false}, {3, false}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ShowFactory(c.shown);
        EXPECT_EQ(Y(), c.up ? 0 : Panel_bottom_profit::HiddenY);
    }
    EXPECT_EQ(panel->text_bottom_profit_coin->GetText(), "3000");
    EXPECT_EQ(panel->img_rank->SpriteName(), "rank_photo_19");
    // A factory outside the ten has no rival: the picture stays.
    for (int outside : {0, 11}) {
        economy.Scene().SetCurShowFactoryID(outside);
        panel->setUI();
        EXPECT_EQ(panel->img_rank->SpriteName(), "rank_photo_19");
    }
    // Asked straight away over the newest factory, it still stays down.
    ShowFactory(2);
    panel->Open();
    economy.game.world.Step(1.1);
    EXPECT_EQ(Y(), Panel_bottom_profit::HiddenY);
}

TEST_F(Panel_bottom_profitTest, ACollectPaysOnceUntilNoonAndTheNoteSaysWhenToComeBack) {
    // One minute before noon the note names 12 o'clock; after a collect at noon it names 24.
    economy.game.world.Clock().Set({2024, 3, 15, 11, 59, 0});
    ShowFactory(1);
    EXPECT_EQ(Gain([&] { panel->OnClick_recive(); }).ToString(), "3000");
    EXPECT_FALSE(OfferShown());
    EXPECT_NE(panel->text_bottom_profit_time->GetText().find("<color=#ffaa00>12点</color>"), std::string::npos);
    // Another collect, or an advert that answers late, pays nothing.
    EXPECT_EQ(Gain([&] { panel->OnClick_recive(); }), BigNumber::Zero);

    // Noon clears the flag while the panel is up: the offer is back.
    economy.game.world.Clock().Set({2024, 3, 15, 12, 0, 0});
    // The test clears the flag itself, since the event only makes the panel look at it again.
    economy.Factory(1).SetIsReceiveTimeProfit(false);
    economy.game.bus.Broadcast(ObserverConfig::online_cross_12);
    EXPECT_TRUE(OfferShown());
    panel->OnClick_ad();
    EXPECT_EQ(adverts.placements.back(), "Ad_pass_double");
    EXPECT_EQ(Gain([&] { adverts.Succeed(); }).ToString(), "6000");
    EXPECT_NE(panel->text_bottom_profit_time->GetText().find("24点"), std::string::npos);
}

TEST_F(Panel_bottom_profitTest, AFailedOrLateAdvertPaysNothingAndReopeningKeepsOneListener) {
    ShowFactory(1);
    panel->OnClick_ad();
    EXPECT_EQ(Gain([&] { adverts.Fail(); }), BigNumber::Zero);
    EXPECT_TRUE(OfferShown());
    panel->OnClick_ad();
    // The collect takes the payment while the advert is still pending, so the success that follows
    // finds nothing left to pay.
    panel->OnClick_recive();
    EXPECT_EQ(Gain([&] { adverts.Succeed(); }), BigNumber::Zero);

    // Open while open slides down and up again; once closed it listens no more, however often it was opened.
    economy.Factory(1).SetIsReceiveTimeProfit(false);
    panel->setUI();
    panel->Open();
    economy.game.world.Step(0.3);
    // Opening again restarts the slide from below, so after 0.3 seconds the panel has not yet
    // reached 0.
    EXPECT_LT(Y(), 0);
    economy.game.world.Step(1.1);
    EXPECT_EQ(Y(), 0);
    panel->Close();
    // If the closed panel still listened, this flag would make it swap the offer for the note. The
    // offer staying up shows that it no longer does.
    economy.Factory(1).SetIsReceiveTimeProfit(true);
    economy.game.bus.Broadcast(ObserverConfig::online_cross_12);
    EXPECT_TRUE(OfferShown());
}

} // namespace
