#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "floor/ReputationTable.h"
#include "progression/RankTable.h"
#include "sidegames/PageBraxil.h"
#include "sidegames/PageBraxilResult.h"
#include "sidegames/PageComplaint.h"
#include "sidegames/PageEmergencyGonguan.h"
#include "sidegames/PageHotSale.h"
#include "sidegames/PageHotSaleRemind.h"
#include "sidegames/PageHyped.h"
#include "sidegames/PageInvestor.h"
#include "sidegames/PageNPCTuchao.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/AdvertStub.h"
#include "tests/ui/pages/ReputationStages.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Amounts in the tests follow from the income set here. Ten coins a second make 3000 in five
// minutes and 1200 in two.
class OfferPagesTest : public testing::Test {
protected:
    void SetUp() override {
        ReputationTable::Instance().Initialize(kReputationStages);
        economy.factories->SetCoinSpeed(BigNumber(600)); // ten coins a second
        // Keeps each task notice as an id and amount pair, so a test can check how many were sent
        // as well as what they said.
        if (ObserverManager* bus = ObserverManager::Instance())
            tasks = bus->AddListener(ObserverConfig::check_task,
                                     [this](const int& id, const int& num) { taskNotices.emplace_back(id, num); });
        // An existing visitor manager is used first, and one is added to the world only if there
        // is none. The world owns it; the fixture just keeps a pointer.
        visitors = NpcManager::Instance();
        if (!visitors) visitors = &economy.game.world.GetWorld().CreateGameObject("npcs").AddComponent<NpcManager>();
    }

    // A complainer has waited: settling him restarts the wait for the next.
    void ComplainerWaiting() { visitors->time_tousu = 50; }
    // A wait of exactly 0 is read as settled, so a test must call ComplainerWaiting first to start
    // from a different value.
    bool ComplainerSent() const { return visitors->time_tousu == 0; }
    // The ladder rival stands on the floor.
    void RivalStanding() {
        visitors->npc_rank = economy.game.world.GetWorld().CreateGameObject("rival").AddComponent<NPC>();
    }
    // The rival counts as sent away once the manager's npc_rank is empty, so RivalStanding has to
    // come before the page is opened.
    bool RivalSent() const { return !visitors->npc_rank; }

    // Shows the page by name and checks that it really is of the type asked for. The step
    // afterwards gives the opening 0.4 seconds of game time, so callers get a page that has had
    // time to appear, or to close itself when it has nothing to offer.
    template <class Page> Page& Open(std::string_view name, PageArgs args = {}) {
        auto* page = dynamic_cast<Page*>(economy.pages->ShowPage_noPool(name, std::move(args)));
        EXPECT_NE(page, nullptr) << name;
        economy.game.world.Step(0.4);
        return *page;
    }
    // Lets a close or a delayed effect run before the test looks at the result.
    void Settle() { economy.game.world.Step(0.4); }
    GameSceneData& Scene() { return economy.Scene(); }

    EconomyFixture economy;
    // Holds the advert a page asked for until the test calls Succeed or Fail, and records the
    // placement names. That makes it possible to close a page while its advert is still running.
    AdvertStub adverts;
    Subscription tasks;
    std::vector<std::pair<int, int>> taskNotices;
    NpcManager* visitors = nullptr;
};

// One offer page: how to open it from a known state, and the state its grant changes, as text.
struct Offer {
    const char* name;
    // Called once for each answer, so it must set up again whatever an earlier grant could have
    // changed.
    std::function<OfferPage&()> open;
    // Text lets one loop compare coins, reputation, counters and combinations of them.
    std::function<std::string()> state;
    std::string granted;
    const char* placement;
};

// The last value means that the page is closed while the advert runs and the advert succeeds
// afterwards. The trace prints these as numbers from 0 to 3.
enum class Answer { advert, failedAdvert, refuse, lateAdvert };

} // namespace

TEST_F(OfferPagesTest, EveryOfferGrantsOnlyItsWatchedAdvertAndOnlyOncePerOpening) {
    const auto coins = [this] { return Scene().Coin().ToString(); };
    const Offer offers[] = {
        {"investor: 5 minutes + 20 %",
         [this]() -> OfferPage& {
             // Five minutes are worth 3000 coins, and 20 percent on top gives the 3600 expected
             // below.
             GlobalData::SetShopCurTouziRenUp(20);
             return Open<PageInvestor>(PageConfig::PageInvestor);
         },
         coins, "3600", "Ad_investor_accept"},
        {"complaint: +3 reputation",
         [this]() -> OfferPage& {
             // The grant has two parts, 150 + 3 = 153 and the complainer sent away, and the state
             // text shows both.
             Scene().SetHappy(150);
             ComplainerWaiting();
             return Open<PageComplaint>(PageConfig::PageComplaint);
         },
         [this] { return std::to_string(Scene().Happy()) + (ComplainerSent() ? " sent away" : " waiting"); },
         "153 sent away", "Ad_complaint_handle"},
        {"public relations: next stage",
         [this]() -> OfferPage& {
             Scene().SetHappy(250);
             // The page counts its uses of the day, so the count goes back to 0 before each
             // opening; otherwise the use from the first answer would carry over to the next ones.
             GlobalData::SetDailyEmergencyGonguanNum(0);
             return Open<PageEmergencyGonguan>(PageConfig::PageEmergencyGonguan);
         },
         [this] {
             return std::to_string(Scene().Happy()) + " used " + std::to_string(GlobalData::DailyEmergencyGonguanNum());
         },
         "300 used 1", "Ad_publicrelations_open"},
        {"publicity stunt: next stage",
         [this]() -> OfferPage& {
             // The grant lifts reputation to the first value of the next stage, 500, and does not
             // add a fixed amount to 420.
             Scene().SetHappy(420);
             return Open<PageHyped>(PageConfig::PageHyped);
         },
         [this] { return std::to_string(Scene().Happy()); }, "500", "Ad_publicitystunt_open"},
        {"hot-sale reminder: 15 minutes of double profit",
         [this]() -> OfferPage& {
             // Starting at 100 shows that the time is added: 100 + 900 stays above 900 for the
             // short time the test runs, while a counter merely set to 900 would not pass the
             // check.
             Scene().SetDoubleTime(100);
             return Open<PageHotSaleRemind>(PageConfig::PageHotSaleRemind);
         },
         // the counter runs down each second meanwhile
         [this] { return Scene().DoubleTime() > 900 ? "fifteen minutes added" : "as it was"; }, "fifteen minutes added",
         "Ad_doubleprofit_open"},
        {"hot-sale summary: the bonus again",
         [this]() -> OfferPage& {
             // The text shows balance and bonus together, so it goes from 0 bonus 750 to 750 bonus
             // 0. Closing without the advert must leave the bonus as it was.
             GlobalData::HotSaleCoin = BigNumber(750);
             return Open<PageHotSale>(PageConfig::PageHotSale);
         },
         [this] { return Scene().Coin().ToString() + " bonus " + GlobalData::HotSaleCoin.ToString(); }, "750 bonus 0",
         "Ad_hotsell_double"},
        {"VIP invitation: one visit of today",
         [this]() -> OfferPage& {
             // One visit moves one from the chances left to the total received, so 8 and 3 become
             // 7 and 4.
             GlobalData::SetDailyCanBraxilNum(8);
             GlobalData::SetTotalEntertainBraxil(3);
             return Open<PageBraxil>(PageConfig::PageBraxil);
         },
         [] {
             return std::to_string(GlobalData::DailyCanBraxilNum()) + " left, " +
                    std::to_string(GlobalData::TotalEntertainBraxil()) + " received";
         },
         "7 left, 4 received", "Ad_braxil_reception"},
        {"VIP summary: the reward again",
         [this]() -> OfferPage& { return Open<PageBraxilResult>(PageConfig::PageBraxilResult, {BigNumber(6000)}); },
         coins, "6000", "Ad_braxil_double"},
    };
    for (const Offer& offer : offers) {
        for (const Answer answer : {Answer::advert, Answer::failedAdvert, Answer::refuse, Answer::lateAdvert}) {
            SCOPED_TRACE(std::string(offer.name) + " / answer " + std::to_string(static_cast<int>(answer)));
            // Emptied before each opening, so the balance afterwards is the payment alone.
            Scene().SetCoin(BigNumber::Zero);
            OfferPage& page = offer.open();
            // Some offers close themselves during opening when they have nothing to give, and the
            // answers below would then prove nothing.
            ASSERT_FALSE(page.IsClose);
            // Taken after opening, because opening is what puts the offer into its starting state.
            const std::string before = offer.state();
            adverts.placements.clear();
            switch (answer) {
            case Answer::advert:
                page.OnClick_ad();
                adverts.Succeed();
                // A second success for the same opening must not pay again. With the investor, for
                // example, the balance has to stay at 3600 and not become 7200.
                page.onSuccess();
                break;
            case Answer::failedAdvert:
                page.OnClick_ad();
                adverts.Fail();
                break;
            case Answer::refuse:
                // Pages without a refuse button are turned down with the close button instead.
                page.btn_refuse ? page.OnClick_refuse() : page.OnClickClose();
                break;
            case Answer::lateAdvert:
                page.OnClick_ad();
                page.OnClickClose();
                // Finishes the close first, so the success that follows reaches a page the player
                // has already left and must grant nothing.
                Settle();
                adverts.Succeed();
                break;
            }
            Settle();
            EXPECT_EQ(offer.state(), answer == Answer::advert ? offer.granted : before);
            // A failed advert leaves the page open so the player can try again; the other three
            // answers close it.
            EXPECT_EQ(page.IsClose, answer != Answer::failedAdvert);
            if (answer != Answer::refuse) {
                // Exactly one advert was asked for, under this page's own placement name.
                EXPECT_EQ(adverts.placements, std::vector<std::string>{offer.placement});
            }
            // Only the failed advert gets here with the page open. It is closed so that the next
            // answer starts with a new opening.
            if (!page.IsClose) page.Close(true);
            Settle();
            ForgetPageRequests();
        }
    }
}

TEST_F(OfferPagesTest, TheInvestorShowsFiveMinutesOfIncomeAndPaysTheShopBonusOnTop) {
    GlobalData::SetShopCurTouziRenUp(20);
    PageInvestor& page = Open<PageInvestor>(PageConfig::PageInvestor);
    // The page shows the plain 3000, and the shop's 20 percent is added only when it pays.
    EXPECT_EQ(page.text_reward->GetText(), "3000");
    // Income rises tenfold while the page is open. A reward worked out at payment would be 36000
    // instead of 3600.
    economy.factories->SetCoinSpeed(BigNumber(6000));
    Scene().SetCoin(BigNumber::Zero);
    page.OnClick_ad();
    adverts.Succeed();
    EXPECT_EQ(Scene().Coin().ToString(), "3600") << "the reward is the one shown at the opening";
}

TEST_F(OfferPagesTest, PayingAComplaintTakesTwoMinutesOfIncomeOnlyWhileTheCoinsCoverIt) {
    const struct {
        int coins;
        bool payable;
        // The rows stand on both sides of the price of 1200: exactly enough, one coin short, and
        // plenty, where 5000 - 1200 leaves 3800.
        int left;
    } cases[] = {{1200, true, 0}, {1199, false, 1199}, {5000, true, 3800}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        Scene().SetCoin(BigNumber(c.coins));
        taskNotices.clear();
        ComplainerWaiting();
        PageComplaint& page = Open<PageComplaint>(PageConfig::PageComplaint);
        EXPECT_EQ(page.text_coin->GetText(), "1200");
        EXPECT_EQ(page.btn_peiqian->IsInteractable(), c.payable);
        // The handler is called directly, so it has to refuse by itself when the button is
        // disabled. The second call must not charge again, which in the last row would leave 2600.
        page.OnClick_peiqian();
        page.OnClick_peiqian();
        Settle();
        EXPECT_EQ(Scene().Coin().ToString(), std::to_string(c.left));
        EXPECT_EQ(page.IsClose, c.payable);
        EXPECT_EQ(ComplainerSent(), c.payable);
        // A payment reports its task once in spite of the two clicks, and a refused payment
        // reports nothing.
        EXPECT_EQ(taskNotices.size(), c.payable ? 1u : 0u);
        if (c.payable) {
            EXPECT_EQ(taskNotices.front(), std::make_pair(PageComplaint::SettledTask, 1));
        }
        // The unpaid page is still open here. Closing it must not settle the complaint, so the
        // waiting time stays as it was.
        if (!page.IsClose) page.OnClickClose();
        Settle();
        EXPECT_EQ(ComplainerSent(), c.payable) << "the close button leaves him standing";
    }
}

TEST_F(OfferPagesTest, PayingAComplaintAfterTheCoinsWereSpentElsewhereIsRefused) {
    Scene().SetCoin(BigNumber(1500));
    PageComplaint& page = Open<PageComplaint>(PageConfig::PageComplaint);
    ASSERT_TRUE(page.btn_peiqian->IsInteractable());
    // The button was enabled at opening, when 1500 covered the price of 1200. The click has to
    // compare the price with the coins of that moment, so with 1000 it takes nothing and leaves
    // the page open.
    Scene().SetCoin(BigNumber(1000));
    page.OnClick_peiqian();
    EXPECT_EQ(Scene().Coin().ToString(), "1000");
    EXPECT_FALSE(page.IsClose);
}

TEST_F(OfferPagesTest, ThePublicRelationsOfferNamesTheStageItRestoresAndTheChancesLeft) {
    Scene().SetHappy(250); // stage 3 of the table
    GlobalData::SetDailyEmergencyGonguanNum(0);
    PageEmergencyGonguan& page = Open<PageEmergencyGonguan>(PageConfig::PageEmergencyGonguan);
    // Searches for the marked-up part only, as the rest of the sentence does not matter here. The
    // search is case-sensitive, and the two texts write the same colour in different case.
    EXPECT_NE(page.text_tip->GetText().find("<color=#ffaa00>4级</color>"), std::string::npos);
    // With no use today, one chance is left.
    EXPECT_NE(page.text_num->GetText().find("<color=#FFAA00>1</color>"), std::string::npos);
    EXPECT_EQ(page.text_profit_old->GetText(), "0%");
    EXPECT_EQ(page.text_profit_new->GetText(), "+5%");
    page.OnClick_ad();
    adverts.Succeed();
    EXPECT_EQ(Scene().CurHappyStage(), 4);
    EXPECT_EQ(Scene().Happy(), 300) << "the first value of the stage restored";
}

TEST_F(OfferPagesTest, AStageOfferWithoutANextStageClosesAtOnce) {
    for (const bool hyped : {true, false}) {
        SCOPED_TRACE(hyped);
        Scene().SetHappy(650); // the top stage
        // The cast gives both branches the common type OfferPage&, since neither page class
        // converts to the other. Only the chosen branch runs, so one page is opened per pass.
        OfferPage& page = hyped ? static_cast<OfferPage&>(Open<PageHyped>(PageConfig::PageHyped))
                                : Open<PageEmergencyGonguan>(PageConfig::PageEmergencyGonguan);
        EXPECT_TRUE(page.IsClose);
        // A success that still arrives after the page closed itself must not change the
        // reputation.
        page.onSuccess();
        EXPECT_EQ(Scene().Happy(), 650);
    }
}

TEST_F(OfferPagesTest, TheHotSaleSummaryConfirmedPaysNothingMoreAndClearsTheBonus) {
    GlobalData::HotSaleCoin = BigNumber(750);
    Scene().SetCoin(BigNumber::Zero);
    PageHotSale& page = Open<PageHotSale>(PageConfig::PageHotSale);
    EXPECT_EQ(page.text_reward->GetText(), "750");
    // The advert is asked for and still running when the player confirms. Confirming closes the
    // page and clears the bonus, so the success that comes afterwards has nothing left to pay.
    page.OnClick_double();
    page.OnClick_ok();
    adverts.Succeed();
    Settle();
    EXPECT_EQ(Scene().Coin(), BigNumber::Zero) << "the advert ended after the confirmation";
    EXPECT_EQ(GlobalData::HotSaleCoin, BigNumber::Zero);
    EXPECT_TRUE(page.IsClose);
}

TEST_F(OfferPagesTest, RefusingTheHotSaleReminderStillRunsItsCloseCallback) {
    PageHotSaleRemind& page = Open<PageHotSaleRemind>(PageConfig::PageHotSaleRemind);
    int started = 0;
    // Counting the calls shows that the callback runs exactly once. It refers to a local variable,
    // so the close has to finish before the test ends, which Settle takes care of.
    page.Callback_close = [&started] { ++started; };
    page.OnClick_refuse();
    Settle();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Scene().DoubleTime(), 0);
}

TEST_F(OfferPagesTest, TheTauntShowsTheRivalAndOnlyItsCloseButtonSendsHimAway) {
    // One row is enough: the 5 passed to the page below picks it by id, and its name and photo
    // must appear on the page.
    RankTable::Instance().Initialize(R"({"itemList": [
        {"id": 5, "name": "Orsolya", "photo": "rank_photo_5", "head": "rank_head_5", "num": "1"}]})");
    const struct {
        const char* how;
        std::function<void(PageNPCTuchao&)> close;
        bool sent;
    } cases[] = {
        {"close button", [](PageNPCTuchao& page) { page.OnClickClose(); }, true},
        {"background", [](PageNPCTuchao& page) { page.OnClick_bg(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Put back for each case, because the close button in the first one sends him away.
        RivalStanding();
        PageNPCTuchao& page = Open<PageNPCTuchao>(PageConfig::PageNPCTuchao, {5});
        EXPECT_EQ(page.text_npc_name->GetText(), "Orsolya");
        EXPECT_EQ(page.img_npc_photo->SpriteName(), "rank_photo_5");
        // Together with the 0.4 seconds in Open this gives two seconds, after which the panel must
        // rest at height 0 and the line must be complete.
        economy.game.world.Step(1.6); // slide and typing
        EXPECT_EQ(page.panel_bg->AnchoredPosition().y, 0);
        const std::string said = page.text_npc_talk->GetText();
        // The page may pick any line of its list, so the text is looked up there as a whole
        // instead of being compared with one fixed line.
        EXPECT_NE(std::find(PageNPCTuchao::rankNPC_tucao_list.begin(), PageNPCTuchao::rankNPC_tucao_list.end(), said),
                  PageNPCTuchao::rankNPC_tucao_list.end())
            << said;
        c.close(page);
        Settle();
        EXPECT_TRUE(page.IsClose);
        // Both ways close the page, but a click on the background leaves the rival standing on the
        // floor.
        EXPECT_EQ(RivalSent(), c.sent);
    }
}
