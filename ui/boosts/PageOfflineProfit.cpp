/*
 * Pays out the income owed for time away, in one of three multiples. Open copies the offer from
 * its arguments and clears received; the three buttons then lead by different routes to Receive,
 * which pays once and settles the debt. Closing gives the single amount, diamonds double it at
 * once, and an advert triples it when its success callback arrives.
 */
#include "ui/boosts/PageOfflineProfit.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "services/AnalyticsManager.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"

void PageOfflineProfit::Describe(engine::ComponentFields<PageOfflineProfit>& fields) {
    DescribePage(fields);
    fields.Bind("text_time_limit", &PageOfflineProfit::text_time_limit)
        .Bind("text_offline_time", &PageOfflineProfit::text_offline_time)
        .Bind("text_offline_profit", &PageOfflineProfit::text_offline_profit)
        .Bind("btn_receive", &PageOfflineProfit::btn_receive)
        .Bind("btn_double", &PageOfflineProfit::btn_double)
        .Bind("btn_three_ad", &PageOfflineProfit::btn_three_ad);
}

void PageOfflineProfit::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_receive, [this] { OnClickClose(); });
    PageControls::OnClick(btn_double, [this] { OnClick_double(); });
    PageControls::OnClick(btn_three_ad, [this] { OnClick_three_ad(); });
}

bool PageOfflineProfit::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // Minutes become seconds here, widened to 64 bits before multiplying: 120 gives 7200.
    const std::int64_t cap = static_cast<std::int64_t>(GlobalData::OfflineProfitTime()) * 60;
    if (text_time_limit)
        text_time_limit->SetText(
            PageControls::FillIn("当前最多可获得<color=#ffaa00>{0}</color>离线收益，在商城可提升离线收益上限哦！",
                                 GeneralUtils::GetTimeString(cap)));
    const Args sent = ArgsFrom<Args>(args);
    offline_income = sent.income;
    received = false;
    if (text_offline_profit) text_offline_profit->SetText(offline_income.ToString());
    if (text_offline_time) text_offline_time->SetText(GeneralUtils::GetTimeString(sent.seconds));
    return opened;
}

void PageOfflineProfit::Receive(int multiple) {
    // The flag is set before any coin moves, so a second call returns here until the next Open
    // clears it.
    if (received) return;
    received = true;
    const LocalSave::OneCommit commit;
    GameManager::AddCoin(offline_income * BigNumber(multiple), true, true, true, false, &GetGameObject());
    // Only the single amount leaves the debt, whatever the multiple: an income of 100 claimed at 3
    // adds 300 coins and lowers the debt by 100.
    GlobalData::SetOfflineOwed(GlobalData::OfflineOwed() - offline_income);
}

void PageOfflineProfit::OnClickClose() {
    PageBase::OnClickClose();
    Receive(1);
}

void PageOfflineProfit::OnClick_double() {
    // Opened before the diamonds are spent, so the spend and the payout inside Receive are stored
    // together.
    const LocalSave::OneCommit commit;
    if (received) return;
    if (GlobalData::Diamond() < DoubleDiamonds) {
        if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg("钻石不足！", FlyMsgManager::Delay);
        return;
    }
    GlobalData::SetDiamond(GlobalData::Diamond() - DoubleDiamonds);
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendDiamondEffec(nullptr);
    AnalyticsManager::Track("Dia_offline_double");
    Receive(2);
    Close(true);
    PageControls::PlayClick();
}

void PageOfflineProfit::OnClick_three_ad() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { onSuccess(); }, {}, "Ad_offline_triple");
    PageControls::PlayClick();
}

void PageOfflineProfit::onSuccess() {
    // Checked here as well as in Receive, so that a late advert does not close the page a second
    // time.
    if (received) return;
    Receive(3);
    Close(true);
}
