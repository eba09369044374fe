/*
 * Runs a page that offers coins or double profit for an advert, or a way to the shop. Open picks
 * the form from the number of arguments and arms a single payment; Awake wires the buttons. The
 * advert buttons only start a video, and the reward is given in the onSuccess methods, which first
 * pass through TakePayment. Both rewards share the paid flag, so one opening cannot give the two
 * of them.
 */
#include "ui/boosts/PageCoinNotEnough.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/SaturatingAdd.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "ui/boosts/BoostTime.h"
#include "ui/boosts/PageControls.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

void PageCoinNotEnough::Describe(engine::ComponentFields<PageCoinNotEnough>& fields) {
    DescribePage(fields);
    fields.Bind("text_coin", &PageCoinNotEnough::text_coin)
        .Bind("panel_zanzhu", &PageCoinNotEnough::panel_zanzhu)
        .Bind("panel_goShop", &PageCoinNotEnough::panel_goShop)
        .Bind("panel_bottom_zanzhu", &PageCoinNotEnough::panel_bottom_zanzhu)
        .Bind("panel_bottom_goShop", &PageCoinNotEnough::panel_bottom_goShop)
        .Bind("btn_ad_openDouble", &PageCoinNotEnough::btn_ad_openDouble)
        .Bind("btn_goShop", &PageCoinNotEnough::btn_goShop)
        .Bind("btn_refuse", &PageCoinNotEnough::btn_refuse)
        .Bind("btn_ad", &PageCoinNotEnough::btn_ad);
}

void PageCoinNotEnough::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_ad_openDouble, [this] { OnClick_openDouble(); });
    PageControls::OnClick(btn_goShop, [this] { OnClick_goShop(); });
    PageControls::OnClick(btn_refuse, [this] { OnClick_refuse(); });
    PageControls::OnClick(btn_ad, [this] { OnClick_ad(); });
}

// Only the two known argument counts clear paid. With two or more arguments the form, the amount
// and the flag stay as they were, so a page that has already paid does not pay again.
bool PageCoinNotEnough::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (args.size() == 1) {
        ShowForm(EmCoinNotEnoughType::zanzhu);
        // An argument that yields no BigNumber counts as zero, so the page shows and pays 0.
        zanzhu_coin = GetPageArg<BigNumber>(args, 0, PageName).value_or(BigNumber::Zero);
        if (text_coin) text_coin->SetText(zanzhu_coin.ToString());
        paid = false;
    } else if (args.empty()) {
        ShowForm(EmCoinNotEnoughType::goShop);
        const GameSceneData* scene = GameManager::CurGameSceneData;
        // Hidden while a boost runs: 30 seconds left hide it, 0 shows it, and so does having no
        // scene.
        if (btn_ad_openDouble) btn_ad_openDouble->GetGameObject().SetActive(!scene || scene->DoubleTime() <= 0);
        zanzhu_coin = BigNumber::Zero;
        paid = false;
    }
    return opened;
}

// The top and bottom panels of a form switch together, so the two forms never show at once.
void PageCoinNotEnough::ShowForm(EmCoinNotEnoughType type) {
    showType = type;
    const bool sponsor = type == EmCoinNotEnoughType::zanzhu;
    PageControls::Show(panel_zanzhu, sponsor);
    PageControls::Show(panel_bottom_zanzhu, sponsor);
    PageControls::Show(panel_goShop, !sponsor);
    PageControls::Show(panel_bottom_goShop, !sponsor);
}

// Checks and sets the flag in one step, before the reward is given, so a second success callback
// gets false. The flag starts true, so nothing is paid before an opening has cleared it.
bool PageCoinNotEnough::TakePayment() {
    if (paid) return false;
    paid = true;
    return true;
}

void PageCoinNotEnough::OnClick_goShop() {
    Close(false);
    ShowPage_noPool(PageConfig::PageShop);
}

void PageCoinNotEnough::OnClick_openDouble() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { onSuccess_openDouble(); }, {}, "Ad_doubleprofit_open");
}

// Runs when the video reports success, which may be after a payment was already taken; then it
// neither extends the boost nor closes the page.
void PageCoinNotEnough::onSuccess_openDouble() {
    if (!TakePayment()) return;
    BoostTime::AddDoubleProfit();
    Close(true);
}

void PageCoinNotEnough::OnClick_refuse() {
    Close(true);
    PageControls::PlayClick();
}

void PageCoinNotEnough::OnClick_ad() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { onSuccess_zanzhu(); }, {}, "Ad_sponsor_accept");
    PageControls::PlayClick();
}

void PageCoinNotEnough::onSuccess_zanzhu() {
    // Lives until the function returns, so it spans the coins, the daily count and the closing.
    const LocalSave::OneCommit commit;
    if (!TakePayment()) return;
    GameManager::AddCoin(zanzhu_coin, true, true, true, false, nullptr);
    // Reached only after a payment, so repeated callbacks do not use up the daily count.
    GlobalData::SetDailyCoinNotEnoughReceiveNum(SaturatingAdd(GlobalData::DailyCoinNotEnoughReceiveNum(), 1));
    Close(true);
}
