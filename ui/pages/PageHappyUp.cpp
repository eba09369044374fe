/*
 * Shows the profit percentages of the previous and current happy stage and pays a reward fixed
 * when the page is opened. The OK button and the close button pay it once, a watched video pays it
 * double, and all of them go through Pay, where the claim decides whether this opening may still
 * be paid. Closing can also bring up PageHyped at certain stages.
 */
#include "ui/pages/PageHappyUp.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/ReputationTable.h"
#include "services/AdVideoManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/Panel_happy.h"
#include "ui/pages/ShowPage.h"

namespace {

constexpr int kHypedEvery = 5;

void ClickSound() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

} // namespace

void PageHappyUp::Describe(engine::ComponentFields<PageHappyUp>& fields) {
    DescribePage(fields);
    fields.Bind("img_illustration", &PageHappyUp::img_illustration)
        .Bind("text_profit_old", &PageHappyUp::text_profit_old)
        .Bind("text_profit_new", &PageHappyUp::text_profit_new)
        .Bind("text_reward", &PageHappyUp::text_reward)
        .Bind("btn_ok", &PageHappyUp::btn_ok)
        .Bind("btn_ad", &PageHappyUp::btn_ad);
}

void PageHappyUp::Awake() {
    PageBase::Awake();
    if (btn_ok) btn_ok->AddListener([this] { OnClick_ok(); });
    if (btn_ad) btn_ad->AddListener([this] { OnClick_ad(); });
}

bool PageHappyUp::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (opened) claim.Opened();
    const FactoryManager* factories = FactoryManager::Instance();
    reward = factories ? factories->GetIncome(RewardSeconds) : BigNumber::Zero;
    if (text_reward) text_reward->SetText(reward.ToString());
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const int stage = scene ? scene->CurHappyStage() : 0;
    ReputationTable& table = ReputationTable::Instance();
    // At stage 3 the page compares the entries of stages 2 and 3; without either there is nothing
    // to compare, and it closes.
    const ReputationInfo* before = table.GetReputationInfo(stage - 1);
    const ReputationInfo* now = table.GetReputationInfo(stage);
    if (!before || !now) {
        Close(true);
        return opened;
    }
    if (text_profit_old) text_profit_old->SetText(Panel_happy::PercentText(before->profitPercent));
    if (text_profit_new) text_profit_new->SetText(Panel_happy::PercentText(now->profitPercent));
    return opened;
}

void PageHappyUp::receive(bool isDouble) {
    Pay(claim.Current(), isDouble);
}

void PageHappyUp::Pay(int opening, bool isDouble) {
    if (!claim.Claim(opening)) return;
    GameManager::AddCoin(reward * (isDouble ? 2.0 : 1.0), true, true, true, false, nullptr);
}

void PageHappyUp::OnClick_ok() {
    receive(false);
    Close(true);
    ClickSound();
}

void PageHappyUp::OnClickClose() {
    // Only a close that this tap made pays: a page already closing has had its answer.
    const bool wasOpen = !IsClose;
    // This call reaches Close, which sets IsClose, so wasOpen has to be read before it.
    PageBase::OnClickClose();
    if (wasOpen) receive(false);
}

void PageHappyUp::OnClick_ad() {
    ClickSound();
    // The opening is captured at the tap, so the result of the video can be matched to the showing
    // that asked for it.
    AdVideoManager::ViewVideoFor(
        *this, [this, opening = claim.Current()] { onSuccess(opening); }, [this] { OnFail(); }, AdPlacement);
}

void PageHappyUp::onSuccess(int opening) {
    // A video that ends after the page has closed, or during a later opening, pays nothing.
    if (opening != claim.Current() || IsClose) return;
    Pay(opening, true);
    Close(true);
}

void PageHappyUp::Close(bool isEnableObserverClose) {
    GameSceneData* scene = GameManager::CurGameSceneData;
    const int s = scene ? scene->CurHappyStage() : 0;
    // The remainder is 1 at stages 1, 6, 11 and so on. Storing the stage makes each of them count
    // once, and the IsClose test keeps a repeated close from getting here.
    if (!IsClose && scene && s % kHypedEvery == 1 && scene->ChaozuoStage() < s) {
        scene->SetChaozuoStage(s);
        // PageHyped needs an entry for the following stage: at stage 6, that of stage 7.
        if (ReputationTable::Instance().GetReputationInfo(s + 1)) {
            ShowPage_noPool(PageConfig::PageHyped);
            // With false, a popup closes without announcing page_close, as PageHyped has already
            // been requested.
            isEnableObserverClose = false;
        }
    }
    PageBase::Close(isEnableObserverClose);
}
