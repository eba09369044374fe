#pragma once
// PageShop: the diamond shop ("PageShop"): free diamonds after five adverts, the VIP summon, longer hot sales,
// a higher offline cap, coins, the investor and scratch-card bonuses and a manager.
// - Entries open with the current factory (coins and the VIP summon from 2, the bonuses and the manager from 3)
//   and with their own opening factory; texts and buttons are refreshed at opening and after the page's taps.
// - Every tap tests again what its button showed: the entry open, the adverts counted, today's count left, the
//   diamonds held. A manager is drawn before anything is spent; with none to draw nothing is spent.
// - A purchase reports its analytics event only when it goes through.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/ShopItem.h"
#include "ui/pages/PageBase.h"

#include <functional>

class PageShop : public PageBase {
public:
    static constexpr int AdsForDiamonds = 5;
    static constexpr int FreeDiamonds = 50;
    static constexpr int DailyBraxil = 8;
    static constexpr int DailyCoins = 2;
    static constexpr int DailyManagers = 1;
    static constexpr int CoinSeconds = 7200;

    engine::Ref<ShopItem> item_diamond, item_braxil, item_hotSale, item_touziren, item_offline, item_guaguale,
        item_coin, item_manager;
    engine::Ref<engine::Button> btn_diamond, btn_braxil, btn_hotSale, btn_touziRen, btn_offline, btn_guaguale,
        btn_buyCoin, btn_buyManager;
    engine::Ref<engine::Text> text_curNeedAdNum, text_curHotSaleTime, text_curOfflineLimit, text_dailyCanBuyCoinNum,
        text_dailyBraxilNum, text_touzi_cur, text_touzi_up, text_guaguale_cur, text_guaguale_up, text_dailyManagerNum;
    engine::Ref<engine::Image> img_red_diamond;
    engine::Ref<engine::GameObject> obj_diamond_tip;

    bool Open(const PageArgs& args) override;
    void OnClick_diamond();
    void OnClick_braxil();
    void OnClick_hotSale();
    void OnClick_touzi();
    void OnClick_offline();
    void OnClick_guaguale();
    void OnClick_buyCoin();
    void OnClick_manager();

    void updateItem_diamond();
    void updateItem_braxil();
    void updateItem_guaguale();
    void updateItem_touziRen();
    void updateItem_manager();
    void updateItem_hotSale();
    void updateItem_offline();
    void updateItem_buyCoin();
    void updateForDiamondChange();

    static void Describe(engine::ComponentFields<PageShop>& fields);

protected:
    void Awake() override;

private:
    // Charges the entry's price and reports `eventId` when the entry is open and the diamonds are there; the
    // not-enough toast otherwise. Then applies `effect` and refreshes.
    bool Buy(const engine::Ref<ShopItem>& item, const char* eventId, const std::function<void()>& effect);
};
