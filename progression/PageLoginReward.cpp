/*
 * Shows the sign-in days and pays the reward of the next one, plain or doubled. Both buttons end
 * in reveice, which tests CanClaim again, records the claim in GlobalData and lets one of the day
 * cells pay. Refresh redraws the cells and the buttons from that stored state, so it follows every
 * claim attempt.
 */
#include "progression/PageLoginReward.h"

#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/SoundController.h"
#include "progression/SignInTable.h"
#include "services/AdVideoManager.h"

namespace {

constexpr int kWeek = 7;

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

} // namespace

void PageLoginReward::Describe(engine::ComponentFields<PageLoginReward>& fields) {
    DescribePage(fields);
    fields.Bind("items", &PageLoginReward::items)
        .Bind("btn_ok", &PageLoginReward::btn_ok)
        .Bind("btn_double", &PageLoginReward::btn_double);
}

void PageLoginReward::Awake() {
    PageBase::Awake();
    if (btn_ok) btn_ok->AddListener([this] { OnClick_ok(); });
    if (btn_double) btn_double->AddListener([this] { OnClick_ad(); });
}

bool PageLoginReward::CanClaim() {
    // The stored number counts the days already claimed, hence the strict comparison: with 30 days
    // in the table, a count of 29 still allows the last claim and a count of 30 allows none.
    return !GlobalData::IsReceiveDailyLoginReward() &&
           GlobalData::LoginRewardDay() < SignInTable::Instance().SigninMaxDay();
}

bool PageLoginReward::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    Refresh();
    return opened;
}

void PageLoginReward::Refresh() {
    for (const auto& item : items)
        if (item) item->Refresh();
    const bool claimable = CanClaim();
    for (engine::Button* button : {btn_ok.Get(), btn_double.Get()})
        if (button) button->SetInteractable(claimable);
}

void PageLoginReward::OnClick_ok() {
    reveice(false);
    Refresh();
    PlayClick();
}

void PageLoginReward::OnClick_ad() {
    PlayClick();
    // Only the advert's success reaches reveice; the tap itself claims nothing.
    AdVideoManager::ViewVideoFor(
        *this, [this] { onSuccess(); }, [this] { OnFail(); }, AdPlacement);
}

void PageLoginReward::onSuccess() {
    reveice(true);
    Refresh();
}

void PageLoginReward::OnFail() {}

// Matches the day a cell carries and not its place in the list, so the order in which the cells
// are bound does not matter. Null when no cell has that day.
loginRewardItem* PageLoginReward::getItem(int day) const {
    for (const auto& item : items)
        if (item && item->day == day) return item.Get();
    return nullptr;
}

void PageLoginReward::reveice(bool isDouble) {
    // The day counted and its reward are stored together.
    const LocalSave::OneCommit commit;
    // Leaves before anything is written, so a refused claim changes neither the mark nor the
    // count.
    if (!CanClaim()) return;
    // The count before this claim. With 9 days claimed the new count is 10, the cell is 9 % 7 + 1
    // = 3 and the row is that of day 10, so the cells repeat weekly while the rewards go on.
    const int claimed = GlobalData::LoginRewardDay();
    GlobalData::SetIsReceiveDailyLoginReward(true);
    GlobalData::SetLoginRewardDay(claimed + 1);
    // The highlighted cell pays the row of the day just counted, past the first week too.
    loginRewardItem* cell = getItem(claimed % kWeek + 1);
    if (const SignInInfo* row = SignInTable::Instance().GetSignInInfo(claimed + 1); cell && row) {
        // Receive is told only whether to double, so the row has to be given to the cell first.
        cell->SetReward(*row);
        cell->Receive(isDouble);
    }
    Close(true);
}
