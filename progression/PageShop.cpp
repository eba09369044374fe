/*
 * Draws the shop's entries from counters kept in GlobalData and sells them for diamonds or watched
 * adverts. Each entry has an update method that hides it before its factory or fills in its texts
 * and button, and Open runs them all. The diamond purchases share Buy, which checks the entry and
 * the balance, takes the price and then runs the effect its caller passed in. The caller tests its
 * own daily limit or stock before Buy, since nothing after the payment can call it off. The free
 * diamonds and the special customer's summon have their own paths, as they cost no diamonds.
 */
#include "progression/PageShop.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/SaturatingAdd.h"
#include "core/SoundController.h"
#include "economy/CarModelManager.h"
#include "economy/CarModelTable.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "progression/ClaimButton.h"
#include "services/AnalyticsManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/MainScreenParts.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/RedDotManager.h"

#include <fmt/format.h>

#include <cmath>

namespace {

constexpr float kToastSeconds = 2;
// What one purchase adds: 3 seconds of hot sale, 30 minutes of offline time, 10 and 15 percent of
// income. The labels in updateItem_touziRen and updateItem_guaguale spell out "10%" and "15%"
// themselves, so a change here needs one there too.
constexpr int kHotSaleStep = 3;
constexpr int kOfflineStep = 30;
constexpr int kTouziStep = 10;
constexpr int kGuagualeStep = 15;

void PlaySound(EnSound fx) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(fx);
}

// Without a scene this is 0, below the lowest factory asked for in this code, so the entries that
// go through ShowFrom are hidden.
int CurFactory() {
    return GameManager::CurGameSceneData ? GameManager::CurGameSceneData->CurFactoryID() : 0;
}

std::string Translated(const char* format, const std::string& value) {
    return ClaimButton::Fill(LanguageManager::GetLanguageString(format), value);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

void Enable(const engine::Ref<engine::Button>& button, bool enabled) {
    if (button) button->SetInteractable(enabled);
}

// Shown from `factory` on, then the entry's own opening factory; false when hidden.
bool ShowFrom(const engine::Ref<ShopItem>& item, int factory) {
    if (!item) return false;
    // False tells the update method to stop, so a hidden entry is not filled in. True only means
    // that the factory is reached; whether the entry is open for sale is asked separately in
    // Shown.
    if (CurFactory() < factory) {
        item->GetGameObject().SetActive(false);
        return false;
    }
    item->GetGameObject().SetActive(true);
    return true;
}

// Taps are checked against this again, so an entry that is hidden or not yet open sells nothing
// even if its button is pressed.
bool Shown(const engine::Ref<ShopItem>& item) {
    return item && item->GetGameObject().ActiveSelf() && item->IsOpen();
}

// The first number is what is left today, not what was used: 3 and 5 give "3/5" with three
// purchases to go.
std::string DailyLimit(int left, int most) {
    return fmt::format(fmt::runtime(LanguageManager::GetLanguageString("今日限购：<color=#ffaa00>{0}</color>/{1}")),
                       left, most);
}

BraxilPanel* Braxil() {
    PageMain* main = PageMain::Instance.Get();
    if (!main || !main->panel_braxil) return nullptr;
    // The panel is recognised by casting each component on the object, and the first that fits is
    // used. The result is null when the main screen, its panel object or such a component is
    // absent.
    for (engine::Component* component : main->panel_braxil->GetComponents<engine::Component>())
        if (auto* panel = dynamic_cast<BraxilPanel*>(component)) return panel;
    return nullptr;
}

} // namespace

void PageShop::Describe(engine::ComponentFields<PageShop>& fields) {
    DescribePage(fields);
    fields.Bind("item_diamond", &PageShop::item_diamond)
        .Bind("item_braxil", &PageShop::item_braxil)
        .Bind("item_hotSale", &PageShop::item_hotSale)
        .Bind("item_touziren", &PageShop::item_touziren)
        .Bind("item_offline", &PageShop::item_offline)
        .Bind("item_guaguale", &PageShop::item_guaguale)
        .Bind("item_coin", &PageShop::item_coin)
        .Bind("item_manager", &PageShop::item_manager)
        .Bind("btn_diamond", &PageShop::btn_diamond)
        .Bind("btn_braxil", &PageShop::btn_braxil)
        .Bind("btn_hotSale", &PageShop::btn_hotSale)
        .Bind("btn_touziRen", &PageShop::btn_touziRen)
        .Bind("btn_offline", &PageShop::btn_offline)
        .Bind("btn_guaguale", &PageShop::btn_guaguale)
        .Bind("btn_buyCoin", &PageShop::btn_buyCoin)
        .Bind("btn_buyManager", &PageShop::btn_buyManager)
        .Bind("text_curNeedAdNum", &PageShop::text_curNeedAdNum)
        .Bind("text_curHotSaleTime", &PageShop::text_curHotSaleTime)
        .Bind("text_curOfflineLimit", &PageShop::text_curOfflineLimit)
        .Bind("text_dailyCanBuyCoinNum", &PageShop::text_dailyCanBuyCoinNum)
        .Bind("text_dailyBraxilNum", &PageShop::text_dailyBraxilNum)
        .Bind("text_touzi_cur", &PageShop::text_touzi_cur)
        .Bind("text_touzi_up", &PageShop::text_touzi_up)
        .Bind("text_guaguale_cur", &PageShop::text_guaguale_cur)
        .Bind("text_guaguale_up", &PageShop::text_guaguale_up)
        .Bind("text_dailyManagerNum", &PageShop::text_dailyManagerNum)
        .Bind("img_red_diamond", &PageShop::img_red_diamond)
        .Bind("obj_diamond_tip", &PageShop::obj_diamond_tip);
}

void PageShop::Awake() {
    PageBase::Awake();
    // Pairs each button with its handler; a button that is not bound is skipped. A new entry needs
    // a row here as well as its binding in Describe.
    const std::pair<engine::Ref<engine::Button>*, void (PageShop::*)()> taps[] = {
        {&btn_diamond, &PageShop::OnClick_diamond}, {&btn_braxil, &PageShop::OnClick_braxil},
        {&btn_hotSale, &PageShop::OnClick_hotSale}, {&btn_touziRen, &PageShop::OnClick_touzi},
        {&btn_offline, &PageShop::OnClick_offline}, {&btn_guaguale, &PageShop::OnClick_guaguale},
        {&btn_buyCoin, &PageShop::OnClick_buyCoin}, {&btn_buyManager, &PageShop::OnClick_manager}};
    // The handler is copied into the lambda, because the table exists only while Awake runs.
    for (const auto& [button, tap] : taps)
        if (*button) (*button)->AddListener([this, tap = tap] { (this->*tap)(); });
}

bool PageShop::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    updateItem_diamond();
    // Covers the coin, offline and hot sale entries, which is why they are not listed one by one
    // here.
    updateForDiamondChange();
    updateItem_braxil();
    updateItem_guaguale();
    updateItem_touziRen();
    updateItem_manager();
    PlaySound(EnSound::dingdong);
    return opened;
}

// ---- the entries' looks

void PageShop::updateItem_diamond() {
    // Despite its name the counter holds the adverts already watched. If 5 were needed and 3
    // watched, the text would ask for 2 more and the button would stay off.
    const int watched = GlobalData::ShopDiamondNeedAdNum();
    const bool ready = watched >= AdsForDiamonds;
    Enable(btn_diamond, ready);
    if (obj_diamond_tip) obj_diamond_tip->SetActive(!ready);
    if (!ready)
        SetText(text_curNeedAdNum,
                Translated("再累计观看<color=#FFAA00>{0}</color>次广告", std::to_string(AdsForDiamonds - watched)));
    // The red dot is hidden by making it transparent; its object stays active.
    if (img_red_diamond) img_red_diamond->SetColor({1, 1, 1, ready ? 1.0f : 0.0f});
    if (item_diamond) item_diamond->Refresh();
}

void PageShop::updateItem_braxil() {
    if (!ShowFrom(item_braxil, 2)) return;
    const int left = GlobalData::DailyCanBraxilNum();
    // At 0 left the button is switched off and the text says that the day's limit is reached.
    Enable(btn_braxil, left > 0);
    SetText(text_dailyBraxilNum,
            left > 0 ? DailyLimit(left, DailyBraxil) : LanguageManager::GetLanguageString("今日已达上限"));
    item_braxil->Refresh();
}

void PageShop::updateItem_guaguale() {
    if (!ShowFrom(item_guaguale, 3)) return;
    // The first text is the bonus gathered so far, the second what one more purchase adds.
    SetText(text_guaguale_cur,
            Translated("(当前<color=#ffaa00>{0}%</color>钞票)", std::to_string(GlobalData::ShopCurGuagualeUp())));
    SetText(text_guaguale_up, Translated("增加<color=#ffaa00>{0}</color>钞票", "15%"));
    item_guaguale->Refresh();
}

void PageShop::updateItem_touziRen() {
    if (!ShowFrom(item_touziren, 3)) return;
    SetText(text_touzi_cur,
            Translated("(当前<color=#ffaa00>{0}%</color>钞票)", std::to_string(GlobalData::ShopCurTouziRenUp())));
    SetText(text_touzi_up, Translated("增加<color=#ffaa00>{0}</color>钞票", "10%"));
    item_touziren->Refresh();
}

void PageShop::updateItem_manager() {
    // Appears from factory 3. The daily count switches only the button, so a sold-out entry stays
    // visible with 0 left.
    if (!ShowFrom(item_manager, 3)) return;
    const int left = GlobalData::ShopDailyBuyManagerNum();
    SetText(text_dailyManagerNum, DailyLimit(left, DailyManagers));
    Enable(btn_buyManager, left > 0);
    item_manager->Refresh();
}

void PageShop::updateItem_hotSale() {
    if (!ShowFrom(item_hotSale, 1)) return;
    SetText(text_curHotSaleTime,
            Translated("当前时长：<color=#ffaa00>{0}</color>秒", std::to_string(GlobalData::HotSaleTimeSpan())));
    item_hotSale->Refresh();
}

void PageShop::updateItem_offline() {
    if (!ShowFrom(item_offline, 1)) return;
    // Hours with the one decimal half an hour needs; a cap no purchase makes is rounded to it too, never written out
    // to more places than its entry holds.
    const double hours = std::round(GlobalData::OfflineProfitTime() / 6.0) / 10.0;
    // The stored time is in minutes: 90 gives 15 tenths and is written as 1.5, while 100 gives
    // 16.67, rounds to 17 and is written as 1.7.
    SetText(text_curOfflineLimit, Translated("当前上限：<color=#ffaa00>{0}</color>小时", fmt::format("{}", hours)));
    item_offline->Refresh();
}

void PageShop::updateItem_buyCoin() {
    if (!ShowFrom(item_coin, 2)) return;
    const int left = GlobalData::ShopDailyCanBuyCoinNum();
    SetText(text_dailyCanBuyCoinNum, DailyLimit(left, DailyCoins));
    Enable(btn_buyCoin, left > 0);
    item_coin->Refresh();
}

// Buy calls this after each sale. The investor, lottery and manager entries are not included, so
// their tap handlers redraw them when Buy returns true.
void PageShop::updateForDiamondChange() {
    updateItem_buyCoin();
    updateItem_offline();
    updateItem_hotSale();
}

// ---- taps

bool PageShop::Buy(const engine::Ref<ShopItem>& item, const char* eventId, const std::function<void()>& effect) {
    // The price and what it bought are stored together.
    const LocalSave::OneCommit commit;
    // The refusals come first, before the event is tracked or a value changes, so a refused tap
    // costs nothing.
    if (!Shown(item)) return false;
    // A balance equal to the price is enough: 50 diamonds pay for an entry of 50 and leave 0.
    if (GlobalData::Diamond() < item->price) {
        if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->FlyDiamondNoEnough();
        return false;
    }
    AnalyticsManager::Track(eventId);
    GlobalData::SetDiamond(GlobalData::Diamond() - item->price);
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendDiamondEffec(nullptr);
    // The price is already taken here, and the effect has no way to report failure. Whatever could
    // prevent the purchase has to be tested before Buy is called.
    effect();
    updateForDiamondChange();
    PlaySound(EnSound::click_btn);
    return true;
}

void PageShop::OnClick_diamond() {
    // Groups the lowered advert count and the added diamonds into one save, so that one is not
    // stored without the other.
    const LocalSave::OneCommit commit;
    if (!Shown(item_diamond) || GlobalData::ShopDiamondNeedAdNum() < AdsForDiamonds) return;
    AnalyticsManager::Track("store_AdDia");
    // Subtracts the cost and does not reset the counter, so extra adverts carry over: with 5
    // needed, 7 watched leave 2 for the next claim.
    GlobalData::SetShopDiamondNeedAdNum(GlobalData::ShopDiamondNeedAdNum() - AdsForDiamonds);
    // Checked after the counter has dropped, so the dot is not judged by the old count.
    if (RedDotManager* dots = RedDotManager::Instance()) dots->CheckShopRedDot();
    GameManager::AddDiamond(FreeDiamonds, true, true, false, nullptr);
    PlaySound(EnSound::click_btn);
    updateItem_diamond();
}

void PageShop::OnClick_braxil() {
    // The daily count is only tested here; this method does not lower it.
    if (!Shown(item_braxil) || GlobalData::DailyCanBraxilNum() <= 0) return;
    BraxilPanel* braxil = Braxil();
    if (!braxil) {
        engine::Log::Warn("PageShop: the VIP customer's panel is not part of this build; no summon");
        return;
    }
    // While the special customer is still in the shop, a toast says so and the page stays open; no
    // second summon is made.
    if (braxil->IsBraxilActivating()) {
        if (FlyMsgManager* toasts = FlyMsgManager::Instance())
            toasts->PlayFlyMsg("神秘顾客正在店里消费", kToastSeconds);
        return;
    }
    braxil->ShowBraxilUI();
    // The shop closes after the summon, which takes place on the main screen.
    Close(false);
    PlaySound(EnSound::click_btn);
}

void PageShop::OnClick_hotSale() {
    // SaturatingAdd stops at the largest value the type holds, so repeated purchases cannot wrap
    // the time round to a negative one. The offline purchase does the same.
    Buy(item_hotSale, "Dia_store_sell",
        [] { GlobalData::SetHotSaleTimeSpan(SaturatingAdd(GlobalData::HotSaleTimeSpan(), kHotSaleStep)); });
}

void PageShop::OnClick_offline() {
    Buy(item_offline, "Dia_store_offline",
        [] { GlobalData::SetOfflineProfitTime(SaturatingAdd(GlobalData::OfflineProfitTime(), kOfflineStep)); });
}

void PageShop::OnClick_buyCoin() {
    // Buy knows the price but not the daily limit, so the limit is tested first and the count is
    // lowered inside the effect, within the same save.
    if (GlobalData::ShopDailyCanBuyCoinNum() <= 0) return;
    Buy(item_coin, "Dia_store_profit", [] {
        GlobalData::SetShopDailyCanBuyCoinNum(GlobalData::ShopDailyCanBuyCoinNum() - 1);
        const FactoryManager* factories = FactoryManager::Instance();
        // The income is worked out at the moment of purchase, so the same entry pays more once the
        // factories earn more.
        if (factories) GameManager::AddCoin(factories->GetIncome(CoinSeconds), true, true, true, false, nullptr);
    });
}

void PageShop::OnClick_touzi() {
    // The bonus adds up over purchases: from 10, one more makes 20. The entry is redrawn only
    // after a sale, as a refusal changes nothing it shows.
    if (Buy(item_touziren, "Dia_store_investor",
            [] { GlobalData::SetShopCurTouziRenUp(GlobalData::ShopCurTouziRenUp() + kTouziStep); }))
        updateItem_touziRen();
}

void PageShop::OnClick_guaguale() {
    if (Buy(item_guaguale, "Dia_store_lottery",
            [] { GlobalData::SetShopCurGuagualeUp(GlobalData::ShopCurGuagualeUp() + kGuagualeStep); }))
        updateItem_guaguale();
}

void PageShop::OnClick_manager() {
    if (GlobalData::ShopDailyBuyManagerNum() <= 0 || !Shown(item_manager)) return;
    // The manager is picked and looked up before Buy, so when none can be hired the method ends
    // without taking diamonds or using up the day's count.
    const int mid = CarModelTable::Instance().GetRandonModelForShop();
    CarModelManager* managers = CarModelManager::Instance();
    if (mid <= 0 || !managers || !managers->GetCarModelData(mid)) {
        engine::Log::Warn("PageShop: no manager to hire from the shop; nothing spent");
        return;
    }
    // The effect hires the very manager that was checked above; picking again inside it could give
    // one that was never looked up.
    if (Buy(item_manager, "Dia_store_manager", [mid, managers] {
            GlobalData::SetShopDailyBuyManagerNum(GlobalData::ShopDailyBuyManagerNum() - 1);
            managers->AddModel(mid);
            managers->PlayModelFlyEffect(mid, 1, &CarModelManager::GuideModelOfScene);
        }))
        updateItem_manager();
}
