/*
 * Compares the final cash with the stake, shows a win, a loss or a draw, and pays accordingly.
 * Open stores both amounts and arms the payment; each paying handler must then get a yes from
 * TakePayment before it closes the page and pays. The amount is worked out at payment time by
 * comparing the same two stored numbers again, so heji and benjing must stay unchanged between
 * opening and paying.
 */
#include "sidegames/PageStockResult.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "services/AnalyticsManager.h"
#include "sidegames/SideGameReward.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

void PageStockResult::Describe(engine::ComponentFields<PageStockResult>& fields) {
    DescribePage(fields);
    fields.Bind("text_result", &PageStockResult::text_result)
        .Bind("text_heji", &PageStockResult::text_heji)
        .Bind("text_benjing", &PageStockResult::text_benjing)
        .Bind("text_lirun", &PageStockResult::text_lirun)
        .Bind("text_ad", &PageStockResult::text_ad)
        .Bind("text_btn_ok", &PageStockResult::text_btn_ok)
        .Bind("img_result", &PageStockResult::img_result)
        .Bind("panel_reward", &PageStockResult::panel_reward)
        .Bind("btn_ad", &PageStockResult::btn_ad)
        .Bind("btn_ok", &PageStockResult::btn_ok)
        .Bind("img_coin", &PageStockResult::img_coin)
        .Bind("img_happy", &PageStockResult::img_happy)
        .Bind("img_star", &PageStockResult::img_star)
        .Bind("img_diamond", &PageStockResult::img_diamond);
}

void PageStockResult::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_ok, [this] { OnClick_ok(); });
    PageControls::OnClick(btn_ad, [this] { OnClick_ad(); });
}

bool PageStockResult::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    const Args sent = ArgsFrom<Args>(args);
    heji = sent.cash;
    benjing = sent.stake;
    // The flag starts out true in the class, so nothing can be paid until an opening clears it
    // here.
    paid = false;
    // Both comparisons are strict, so equal amounts fall into neither. With a stake of 600, cash
    // of 900 is a win with a profit of 300, 400 is a loss shown as -200, and 600 shows 0 with the
    // advert control hidden.
    isWin = heji > benjing;
    const bool lost = heji < benjing;
    PageControls::Show(panel_reward, isWin);
    if (btn_ad) btn_ad->GetGameObject().SetActive(isWin || lost);
    if (img_result) img_result->SetSprite(isWin ? "panel_title_red_hua" : "panel_title_grey_hua");
    SetText(text_heji, heji.ToString());
    SetText(text_benjing, benjing.ToString());
    if (isWin) {
        SetText(text_result, PageControls::FillIn("赚钱啦！", ""));
        SetText(text_lirun, (heji - benjing).ToString());
        SetText(text_ad, PageControls::FillIn("双倍领取", ""));
        SetText(text_btn_ok, PageControls::FillIn("领取", ""));
        if (EffectManager* effects = EffectManager::Instance()) effects->PlayYanhuaEffect();
        fireworks = true;
    } else if (lost) {
        SetText(text_result, PageControls::FillIn("赔钱了！", ""));
        // The operands swap so that the difference is positive; the minus sign comes from the text
        // pattern.
        SetText(text_lirun, PageControls::FillIn("-{0}", (benjing - heji).ToString()));
        SetText(text_ad, PageControls::FillIn("收回本金", ""));
        SetText(text_btn_ok, PageControls::FillIn("取回", ""));
    } else {
        SetText(text_result, PageControls::FillIn("没赚没赔...", ""));
        SetText(text_lirun, "0");
        SetText(text_btn_ok, PageControls::FillIn("取回", ""));
    }
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::reward);
    return opened;
}

// Claims the one payment: the first caller gets true, later ones false. It also refuses when
// IsClose is set, which is why the handlers call it before Close and not after.
bool PageStockResult::TakePayment() {
    if (paid || IsClose) return false;
    paid = true;
    return true;
}

void PageStockResult::OnClick_ok() {
    if (!TakePayment()) return;
    Close(true);
    Pay();
    PageControls::PlayClick();
}

void PageStockResult::OnClickClose() {
    PageControls::PlayClick();
    if (!TakePayment()) return;
    Close(true);
    Pay();
}

void PageStockResult::OnClick_ad() {
    // Looks at the flag without claiming it. The claim waits for the success callback, so OK still
    // pays while no advert has succeeded; the callback then claims for itself, because another
    // control may have paid in the meantime.
    if (paid || IsClose) return;
    AdVideoManager::ViewVideoFor(
        *this,
        [this] {
            if (!TakePayment()) return;
            Close(true);
            // The else branch means a loss, as a draw hides this control. With a stake of 600 and
            // 400 left, it pays 600 in place of the 400.
            if (heji > benjing) {
                AnalyticsManager::Track("Ad_shares_double");
                receiveReward(true);
            } else {
                AnalyticsManager::Track("Ad_shares_redeem");
                PayCoins(benjing);
            }
        },
        {}, "");
    PageControls::PlayClick();
}

void PageStockResult::Pay() {
    if (heji > benjing)
        receiveReward(false);
    else if (heji < benjing)
        PayCoins(heji);
    else
        PayCoins(benjing);
}

void PageStockResult::PayCoins(const BigNumber& coins) {
    GameManager::AddCoin(coins, false, true, false, false, img_coin.Get());
}

// Cash of 900 pays 900 with 20 diamonds, or 1800 with 40 when doubled.
void PageStockResult::receiveReward(bool isDouble) {
    PayWinReward(isDouble ? heji * 2.0 : heji, isDouble ? 2 * Diamonds : Diamonds,
                 {img_coin.Get(), img_diamond.Get(), img_happy.Get(), img_star.Get()});
}

void PageStockResult::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    // Only an opening that won has set this flag. Clearing it before the stop makes a second Close
    // leave the effect alone.
    if (!fireworks) return;
    fireworks = false;
    if (EffectManager* effects = EffectManager::Instance()) effects->StopYanhuaEffect();
}
