/*
 * Opens the reputation page at chosen reputation values and checks what it pays, when it leads on
 * to the publicity page, and when it closes by itself. The stage table and the coin speed are set
 * before each test, because the page's texts and its payment depend on them. Payments are measured
 * as the difference in the scene's coins around an action.
 */
#include "ui/pages/PageHappyUp.h"

#include "engine/ui/Text.h"
#include "floor/ReputationTable.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/AdvertStub.h"
#include "tests/support/GameUi.h"
#include "tests/ui/pages/ReputationStages.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class PageHappyUpTest : public testing::Test {
protected:
    void SetUp() override {
        ReputationTable::Instance().Initialize(kReputationStages);
        economy.factories->SetCoinSpeed(BigNumber(600));
    }
    // Opens the page at a stage (the reputation is set without its announcements reaching a panel).
    PageHappyUp& OpenAt(int happy) {
        economy.Scene().SetHappy(happy);
        auto* page = dynamic_cast<PageHappyUp*>(economy.pages->ShowPage_noPool(PageConfig::PageHappyUp));
        EXPECT_NE(page, nullptr);
        // Lets the opening fade finish, so that the action under test meets a page that is fully
        // open.
        economy.game.world.Step(0.4);
        return *page;
    }
    BigNumber Gain(const std::function<void()>& act) {
        const BigNumber before = economy.Scene().Coin();
        act();
        // The gain is taken before the world steps, so it holds only what the action itself paid.
        // The step after it plays out the closing fade, which lets the next case open the page
        // afresh.
        const BigNumber gain = economy.Scene().Coin() - before;
        economy.game.world.Step(0.4);
        return gain;
    }

    EconomyFixture economy;
    AdvertStub adverts;
};

TEST_F(PageHappyUpTest, EachWayOfClosingPaysFiveMinutesOnceAndTheAdvertTwice) {
    // 600 a minute: five minutes are 3000.
    const struct {
        const char* name;
        std::function<void(PageHappyUp&, AdvertStub&)> act;
        int paid;
    } cases[] = {
        {"confirm", [](PageHappyUp& page, AdvertStub&) { page.OnClick_ok(); }, 3000},
        {"close button", [](PageHappyUp& page, AdvertStub&) { page.OnClickClose(); }, 3000},
        {"close button twice",
         [](PageHappyUp& page, AdvertStub&) {
             page.OnClickClose();
             page.OnClickClose();
         },
         3000},
        {"advert",
         [](PageHappyUp& page, AdvertStub& ads) {
             page.OnClick_ad();
             ads.Succeed();
         },
         6000},
        {"failed advert",
         [](PageHappyUp& page, AdvertStub& ads) {
             page.OnClick_ad();
             ads.Fail();
         },
         0},
        {"advert answered after a confirm",
         [](PageHappyUp& page, AdvertStub& ads) {
             page.OnClick_ad();
             page.OnClick_ok();
             // The confirm has already paid 3000 and closed the page, so this late success must
             // add nothing to it.
             ads.Succeed();
         },
         3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageHappyUp& page = OpenAt(350);
        EXPECT_EQ(page.text_profit_old->GetText(), "0%");
        EXPECT_EQ(page.text_profit_new->GetText(), "+5%");
        EXPECT_EQ(Gain([&] { c.act(page, adverts); }).ToString(), std::to_string(c.paid));
        // A failed advert pays nothing and leaves the page open for another choice. It is closed
        // by hand here, or the next case would start with the page still up.
        if (std::string(c.name) == "failed advert") {
            EXPECT_FALSE(page.IsClose);
            page.Close(true);
            economy.game.world.Step(0.4);
        }
    }
    EXPECT_EQ(adverts.placements.front(), "Ad_praise_double");
}

TEST_F(PageHappyUpTest, StageSixChainsToThePublicityStuntOnceForTheLifeOfTheSave) {
    PageHappyUp& page = OpenAt(550);
    page.OnClick_ok();
    EXPECT_TRUE(economy.pages->GetPageIsActive(PageConfig::PageHyped));
    // The stage reached is kept in the scene data. That is why the second opening at 550 does not
    // lead to PageHyped again.
    EXPECT_EQ(economy.Scene().ChaozuoStage(), 6);
    // PageHyped has to be closed and faded out first, otherwise the last check would find this one
    // still active.
    economy.pages->GetPage_name(PageConfig::PageHyped)->Close(true);
    economy.game.world.Step(0.4);

    OpenAt(550).OnClickClose();
    EXPECT_FALSE(economy.pages->GetPageIsActive(PageConfig::PageHyped));
}

TEST_F(PageHappyUpTest, WithoutTheRowsOfItsStagesThePageClosesAtOnce) {
    PageHappyUp& page = OpenAt(50);
    // Nobody clicked: the page was already closing when OpenAt returned it.
    EXPECT_TRUE(page.IsClose);
}

} // namespace
