/*
 * Shows the winnings of a scratch-card game and pays them out. Open copies the totals from
 * GuagualeManager, fills the rows from the top and picks the form with or without a reward. The
 * receive button and the advert both end in Receive, which pays from those copies and then closes
 * the page. Close starts the managers' showcase if they were granted and empties the copies, so it
 * must come after the payment.
 */
#include "sidegames/PageGuagualeReward.h"

#include "core/GameManager.h"
#include "core/LocalSave.h"
#include "core/SoundController.h"
#include "economy/CarModelManager.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/AdVideoManager.h"
#include "sidegames/GuagualeManager.h"
#include "sidegames/guagualeRewardItem.h"

namespace {

void PlaySound(EnSound fx) {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(fx);
}

void ShowOnly(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void PageGuagualeReward::Describe(engine::ComponentFields<PageGuagualeReward>& fields) {
    DescribePage(fields);
    fields.Bind("itemList", &PageGuagualeReward::itemList)
        .Bind("text_noReward", &PageGuagualeReward::text_noReward)
        .Bind("panel_button", &PageGuagualeReward::panel_button)
        .Bind("panel_button_noReward", &PageGuagualeReward::panel_button_noReward)
        .Bind("btn_receive", &PageGuagualeReward::btn_receive)
        .Bind("btn_double", &PageGuagualeReward::btn_double)
        .Bind("btn_ok_noReward", &PageGuagualeReward::btn_ok_noReward);
}

void PageGuagualeReward::Awake() {
    PageBase::Awake();
    if (btn_receive) btn_receive->AddListener([this] { OnClick_receive(); });
    if (btn_double) btn_double->AddListener([this] { OnClick_ad(); });
    if (btn_ok_noReward) btn_ok_noReward->AddListener([this] { OnClick_ok_noReward(); });
}

// The result tells Open whether the row was used; on false Open moves neither the row nor the
// delay on.
bool PageGuagualeReward::ShowRow(std::size_t row, int type, float delay, const std::string& info, int modelID) {
    if (row >= itemList.size() || !itemList[row]) {
        engine::Log::Error("PageGuagualeReward: the template has no row {} for a reward", row);
        return false;
    }
    itemList[row]->Show(type, delay, info, modelID);
    return true;
}

bool PageGuagualeReward::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    // Both flags belong to one opening and are reset here in case the page object is opened again.
    paid = false;
    managersGranted = false;
    const GuagualeManager* game = GuagualeManager::Instance();
    reward_coin = game ? game->GetRewardCoin() : BigNumber();
    reward_diamond = game ? game->GetRewardDiamond() : 0;
    reward_modelList = game ? game->GetRewardModelList() : std::vector<CardData>{};
    std::size_t row = 0;
    float delay = FirstDelay;
    if (reward_coin > BigNumber() && ShowRow(row, 1, delay, reward_coin.ToString(), 0)) {
        ++row;
        // With coins, diamonds and two managers the rows start at 0.5, 0.8, 1.1 and 1.4 s. Without
        // coins the diamonds move up to the first row and start at 0.5 s.
        delay = FirstDelay + RowDelay;
    }
    if (reward_diamond > 0 && ShowRow(row, 2, delay, std::to_string(reward_diamond), 0)) {
        ++row;
        delay += RowDelay;
    }
    for (const CardData& card : reward_modelList) {
        // Running out of rows only cuts the display short: Receive walks reward_modelList, so a
        // manager without a row is still granted.
        if (!ShowRow(row, 3, delay, "", card.modelID)) break;
        ++row;
        delay += RowDelay;
    }
    // Rows past the last reward could still show an earlier opening's content or the template's.
    for (std::size_t rest = row; rest < itemList.size(); ++rest)
        if (itemList[rest]) itemList[rest]->Hide();
    ShowOnly(text_noReward, row == 0);
    ShowOnly(panel_button_noReward, row == 0);
    ShowOnly(panel_button, row != 0);
    PlaySound(EnSound::reward);
    return opened;
}

void PageGuagualeReward::Receive(int factor) {
    const LocalSave::OneCommit commit;
    // An advert can answer after the page was closed or already paid; either way nothing more is
    // paid.
    if (paid || IsClose) return;
    // Set before paying, so a second call that arrives during the payment stops at the check
    // above.
    paid = true;
    if (reward_coin > BigNumber()) GameManager::AddCoin(reward_coin * factor, true, true, false, false, nullptr);
    // The factor applies to coins and diamonds only: 30 diamonds with factor 2 pay 60, while the
    // managers below are added once.
    if (reward_diamond > 0) GameManager::AddDiamond(reward_diamond * factor, true, false, false, nullptr);
    if (CarModelManager* managers = CarModelManager::Instance()) {
        for (const CardData& card : reward_modelList)
            managers->AddModel(card.modelID);
        managersGranted = !reward_modelList.empty();
    }
    // Must stay last, since Close empties the amounts read above and needs managersGranted to be
    // set.
    Close(true);
}

void PageGuagualeReward::OnClick_receive() {
    Receive(1);
    PlaySound(EnSound::click_btn);
}

void PageGuagualeReward::OnClick_ad() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { Receive(2); }, {}, "Ad_lottery_double");
    PlaySound(EnSound::click_btn);
}

void PageGuagualeReward::OnClick_ok_noReward() {
    Close(true);
}

void PageGuagualeReward::Close(bool isEnableObserverClose) {
    // Read before the base class closes the page, so that closing an already closed page does not
    // start the showcase again.
    const bool wasOpen = !IsClose;
    PageBase::Close(isEnableObserverClose);
    if (wasOpen && managersGranted) {
        std::vector<int> ids;
        for (const CardData& card : reward_modelList)
            ids.push_back(card.modelID);
        if (CarModelManager* managers = CarModelManager::Instance())
            managers->PlayModelsFlyEffect(ids, &CarModelManager::GuideModelOfScene);
    }
    managersGranted = false;
    reward_coin = BigNumber();
    reward_diamond = 0;
    reward_modelList.clear();
}
