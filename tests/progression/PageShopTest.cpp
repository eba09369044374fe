/*
 * Taps the shop page's entries through their handlers and checks the diamonds charged, the profile
 * values moved, the events reported and what buttons and texts show. ShopFixture opens the page on
 * factory 3 over a manager fixture and exposes the recorded events. The two table-driven purchase
 * tests build a new one for each case, so purchases don't carry over. Where a test changes the
 * profile by hand and wants the widgets to follow, it calls the page's update methods itself.
 */
#include "progression/PageShop.h"

#include "core/GlobalData.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The shop open on factory 3, where every entry shows, recording the analytics events.
class ShopFixture {
public:
    // The factory is set before the page opens, since the current factory decides which entries
    // show; the step then lets the page run before a test reads it.
    ShopFixture() {
        economy.Scene().SetCurFactoryID(3);
        GlobalData::SetIsNewUser(false); // past the first day: the events carry their plain ids
        page = static_cast<PageShop*>(PageManager::Instance()->ShowPage(PageConfig::PageShop));
        economy.game.world.Step(0.5);
    }

    ManagerFixture economy;
    PageShop* page = nullptr;
    // A reference into economy, so economy must stay declared above it.
    std::vector<std::string>& events = economy.game.host.events;
};

// The item and the tap are pointers to members because every run has its own page, to which they
// are bound at the call. step is the signed change a paid tap makes: 30 for the offline cap, -1
// for a daily count that runs down.
struct Entry {
    const char* name;
    engine::Ref<ShopItem> PageShop::*item;
    void (PageShop::*tap)();
    const char* eventId;
    std::function<int()> value; // the profile value the entry raises or spends
    int step;
};

TEST(PageShop, EachPurchaseChargesItsPriceOnlyWhenTheDiamondsAreThereAndReportsOnlyThen) {
    const std::vector<Entry> entries{{"hot sale", &PageShop::item_hotSale, &PageShop::OnClick_hotSale, "Dia_store_sell",
                                      GlobalData::HotSaleTimeSpan, 3},
                                     {"offline", &PageShop::item_offline, &PageShop::OnClick_offline,
                                      "Dia_store_offline", GlobalData::OfflineProfitTime, 30},
                                     {"coins", &PageShop::item_coin, &PageShop::OnClick_buyCoin, "Dia_store_profit",
                                      GlobalData::ShopDailyCanBuyCoinNum, -1},
                                     {"investor", &PageShop::item_touziren, &PageShop::OnClick_touzi,
                                      "Dia_store_investor", GlobalData::ShopCurTouziRenUp, 10},
                                     {"scratch cards", &PageShop::item_guaguale, &PageShop::OnClick_guaguale,
                                      "Dia_store_lottery", GlobalData::ShopCurGuagualeUp, 15},
                                     {"manager", &PageShop::item_manager, &PageShop::OnClick_manager,
                                      "Dia_store_manager", GlobalData::ShopDailyBuyManagerNum, -1}};
    for (const Entry& entry : entries) {
        for (const bool enough : {false, true}) {
            SCOPED_TRACE(testing::Message() << entry.name << (enough ? ", enough" : ", too few"));
            ShopFixture f;
            ASSERT_NE(f.page, nullptr);
            const int price = (f.page->*entry.item)->price;
            ASSERT_GT(price, 0);
            // One diamond short must change nothing; 7 over must leave exactly 7, which shows that
            // the charge equals the price.
            GlobalData::SetDiamond(enough ? price + 7 : price - 1);
            // The step is checked as a difference, so the profile's starting value doesn't matter.
            const int before = entry.value();
            (f.page->*entry.tap)();
            EXPECT_EQ(GlobalData::Diamond(), enough ? 7 : price - 1);
            EXPECT_EQ(entry.value() - before, enough ? entry.step : 0);
            EXPECT_EQ(f.events, enough ? std::vector<std::string>{entry.eventId} : std::vector<std::string>{});
        }
    }
}

// The offline cap has no top of its own: a week of it sells one more half hour, and so does a cap no purchase could
// reach; only the int's top holds the sum, instead of wrapping it into a debt of minutes.
TEST(PageShop, TheStepsSellPastAWeekAndStopOnlyAtTheTopOfWhatIsStored) {
    constexpr int kTop = std::numeric_limits<int>::max();
    // A week is 7 * 24 * 60 = 10080 minutes, and one step of 30 gives 10110. From kTop - 10 the
    // same step would pass the top, so the value stops at kTop, as does the hot-sale time, where 3
    // is added to kTop - 1.
    const struct {
        const char* what;
        void (*store)(int);
        int (*read)();
        void (PageShop::*tap)();
        int from;
        int to;
    } cases[] = {
        {"offline cap of a week", &GlobalData::SetOfflineProfitTime, &GlobalData::OfflineProfitTime,
         &PageShop::OnClick_offline, 10080, 10110},
        {"offline cap of 20000 minutes", &GlobalData::SetOfflineProfitTime, &GlobalData::OfflineProfitTime,
         &PageShop::OnClick_offline, 20000, 20030},
        {"offline cap near the top", &GlobalData::SetOfflineProfitTime, &GlobalData::OfflineProfitTime,
         &PageShop::OnClick_offline, kTop - 10, kTop},
        {"hot-sale time near the top", &GlobalData::SetHotSaleTimeSpan, &GlobalData::HotSaleTimeSpan,
         &PageShop::OnClick_hotSale, kTop - 1, kTop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShopFixture f;
        c.store(c.from);
        GlobalData::SetDiamond(10000);
        (f.page->*c.tap)();
        EXPECT_EQ(c.read(), c.to);
    }
}

TEST(PageShop, TheDailyEntriesStopAtTheirLimitWhateverTheButtonShowsAndComeBackNextDay) {
    ShopFixture f;
    GlobalData::SetDiamond(10000);
    // The handler is called directly, past the button's state, so the daily count itself has to
    // refuse the third tap.
    for (int tap = 0; tap < 3; ++tap)
        f.page->OnClick_buyCoin();
    EXPECT_EQ(GlobalData::ShopDailyCanBuyCoinNum(), 0);
    EXPECT_EQ(f.events.size(), 2u) << "a third coin purchase is refused";
    EXPECT_FALSE(f.page->btn_buyCoin->Interactable());
    // The two managers are summed, so the test holds whichever of them the purchase gives; two
    // taps add one.
    const int managers = f.economy.Manager(1).CollectNum() + f.economy.Manager(2).CollectNum();
    f.page->OnClick_manager();
    f.page->OnClick_manager();
    EXPECT_EQ(f.economy.Manager(1).CollectNum() + f.economy.Manager(2).CollectNum(), managers + 1);
    EXPECT_EQ(GlobalData::ShopDailyBuyManagerNum(), 0);

    GlobalData::HandleCrossDay(); // the day rollover
    EXPECT_EQ(GlobalData::ShopDailyCanBuyCoinNum(), 2);
    EXPECT_EQ(GlobalData::ShopDailyBuyManagerNum(), 1);
}

TEST(PageShop, FreeDiamondsNeedFiveAdvertsAndTakeFiveOff) {
    ShopFixture f;
    // Four adverts seen leave 5 - 4 = 1 to go, and the tap pays nothing.
    GlobalData::SetShopDiamondNeedAdNum(4);
    f.page->updateItem_diamond();
    EXPECT_FALSE(f.page->btn_diamond->Interactable());
    EXPECT_EQ(f.page->text_curNeedAdNum->GetText(), "再累计观看<color=#FFAA00>1</color>次广告");
    f.page->OnClick_diamond();
    EXPECT_EQ(GlobalData::Diamond(), 0);
    // Seven is over the need: the claim takes 5, keeps 2 towards the next one and pays 50.
    GlobalData::SetShopDiamondNeedAdNum(7);
    f.page->updateItem_diamond();
    EXPECT_TRUE(f.page->btn_diamond->Interactable());
    f.page->OnClick_diamond();
    EXPECT_EQ(GlobalData::Diamond(), 50);
    EXPECT_EQ(GlobalData::ShopDiamondNeedAdNum(), 2);
    EXPECT_EQ(f.events, std::vector<std::string>{"store_AdDia"});
}

TEST(PageShop, EntriesOpenWithTheFactoryAndTheOfflineCapReadsInHours) {
    ShopFixture f;
    // Of the four entries checked, factory 1 shows just the hot sale, factory 2 adds coins and
    // braxil, and factory 3 adds touziren.
    for (const auto& [factory, coins, bonus] : {std::tuple{1, false, false}, {2, true, false}, {3, true, true}}) {
        f.economy.Scene().SetCurFactoryID(factory);
        f.page->updateForDiamondChange();
        f.page->updateItem_braxil();
        f.page->updateItem_touziRen();
        EXPECT_EQ(f.page->item_coin->GetGameObject().ActiveSelf(), coins) << factory;
        EXPECT_EQ(f.page->item_braxil->GetGameObject().ActiveSelf(), coins) << factory;
        EXPECT_EQ(f.page->item_touziren->GetGameObject().ActiveSelf(), bonus) << factory;
        EXPECT_TRUE(f.page->item_hotSale->GetGameObject().ActiveSelf()) << factory;
    }
    // Minutes over 60 with at most one decimal, and none for whole hours: 210 gives 3.5, and 20000
    // gives 333.3 from 333.33.
    for (const auto& [minutes, hours] : {std::pair{180, "3"}, {210, "3.5"}, {10110, "168.5"}, {20000, "333.3"}}) {
        GlobalData::SetOfflineProfitTime(minutes);
        f.page->updateItem_offline();
        EXPECT_EQ(f.page->text_curOfflineLimit->GetText(),
                  std::string("当前上限：<color=#ffaa00>") + hours + "</color>小时");
    }
}

} // namespace
