/*
 * Shows how a broadcast ended and pays for it at most once per opening. Open turns the page
 * arguments into the outcome and the two amounts, and frees the payment by clearing paid. Confirm,
 * the double advert and the close control then compete for it through TakePayment; a success is
 * paid through PayWin, a failure with plain coins.
 */
#include "sidegames/PageZhuboResult.h"

#include "core/GameManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "sidegames/SideGameReward.h"
#include "ui/boosts/PageControls.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

void PageZhuboResult::Describe(engine::ComponentFields<PageZhuboResult>& fields) {
    DescribePage(fields);
    fields.Bind("text_result", &PageZhuboResult::text_result)
        .Bind("text_reward", &PageZhuboResult::text_reward)
        .Bind("text_coin_target", &PageZhuboResult::text_coin_target)
        .Bind("text_coin_cur", &PageZhuboResult::text_coin_cur)
        .Bind("img_result", &PageZhuboResult::img_result)
        .Bind("layer_win", &PageZhuboResult::layer_win)
        .Bind("layer_fail", &PageZhuboResult::layer_fail)
        .Bind("btn_ok", &PageZhuboResult::btn_ok)
        .Bind("btn_ab", &PageZhuboResult::btn_ab)
        .Bind("img_coin", &PageZhuboResult::img_coin)
        .Bind("img_diamond", &PageZhuboResult::img_diamond)
        .Bind("img_happy", &PageZhuboResult::img_happy)
        .Bind("img_star", &PageZhuboResult::img_star);
}

void PageZhuboResult::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_ok, [this] { OnClick_ok(); });
    PageControls::OnClick(btn_ab, [this] { OnClick_ab(); });
}

bool PageZhuboResult::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    paid = false;
    // The number of arguments decides the outcome: none or one is a success, two or more a
    // failure. With [500] both amounts are 500; with [500, 120] the target is 500 and the sales
    // 120. An argument that yields no value counts as zero.
    isWin = args.size() < 2;
    coin_target = GetPageArg<BigNumber>(args, 0, PageName).value_or(BigNumber::Zero);
    coin_cur = isWin ? coin_target : GetPageArg<BigNumber>(args, 1, PageName).value_or(BigNumber::Zero);
    if (img_result) img_result->SetSprite(isWin ? "panel_title_red_hua" : "panel_title_grey_hua");
    SetText(text_result, PageControls::FillIn(isWin ? "直播成功" : "直播失败", ""));
    PageControls::Show(layer_win, isWin);
    PageControls::Show(layer_fail, !isWin);
    SetText(text_reward, coin_cur.ToString());
    SetText(text_coin_target, coin_target.ToString());
    SetText(text_coin_cur, coin_cur.ToString());
    return opened;
}

// Claims the opening's single payment; a caller that gets true has to pay, because later claims
// are refused.
bool PageZhuboResult::TakePayment() {
    if (paid || IsClose) return false;
    paid = true;
    return true;
}

void PageZhuboResult::OnClick_ok() {
    if (!isWin || !TakePayment()) return;
    Close(true);
    PayWin(1);
}

void PageZhuboResult::OnClick_ab() {
    // Checks the payment without claiming it, so that a failed advert leaves it open. The reward
    // callback claims it, and does nothing if another control paid meanwhile.
    if (!isWin || paid || IsClose) return;
    AdVideoManager::ViewVideoFor(
        *this,
        [this] {
            if (!TakePayment()) return;
            Close(true);
            PayWin(2);
        },
        {}, "Ad_broadcast_double");
    PageControls::PlayClick();
}

void PageZhuboResult::OnClickClose() {
    // Claimed before the base handler, since TakePayment refuses once IsClose is set.
    const bool pays = TakePayment();
    PageBase::OnClickClose();
    if (!pays) return;
    if (isWin)
        PayWin(1);
    else
        GameManager::AddCoin(coin_cur, true, true, false, false, nullptr);
}

void PageZhuboResult::PayWin(int factor) {
    PayWinReward(coin_cur * static_cast<double>(factor), Diamonds * factor,
                 {img_coin.Get(), img_diamond.Get(), img_happy.Get(), img_star.Get()});
}
