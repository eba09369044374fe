/*
 * Shows the current quest and hands claims to MainLineManager. Refresh keeps nothing between
 * calls: it reads the quest id and progress from GlobalData and the rest from the table, so
 * running it after a claim is enough to show the next quest. The plain button claims at once,
 * while the advert button claims in onSuccess, after comparing the quest it was tapped for with
 * the current one.
 */
#include "progression/PageMainLine.h"

#include "core/Announce.h"
#include "core/ERedDotType.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/MainLineManager.h"
#include "progression/MainLineTable.h"
#include "services/AdVideoManager.h"
#include "ui/widgets/ProgressBar.h"

#include <fmt/format.h>

namespace {

void ClickSound() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void ShowPart(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

} // namespace

void PageMainLine::Describe(engine::ComponentFields<PageMainLine>& fields) {
    DescribePage(fields);
    fields.Bind("panel_have", &PageMainLine::panel_have)
        .Bind("panel_noHave", &PageMainLine::panel_noHave)
        .Bind("text_condition", &PageMainLine::text_condition)
        .Bind("progressBar", &PageMainLine::progressBar)
        .Bind("text_reward", &PageMainLine::text_reward)
        .Bind("btn_ok", &PageMainLine::btn_ok)
        .Bind("btn_ad", &PageMainLine::btn_ad);
}

void PageMainLine::Awake() {
    PageBase::Awake();
    if (btn_ok) btn_ok->AddListener([this] { OnClick_ok(); });
    if (btn_ad) btn_ad->AddListener([this] { OnClick_ad(); });
}

bool PageMainLine::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    Refresh();
    return opened;
}

void PageMainLine::Refresh() {
    const int id = GlobalData::CurMainLineID();
    // The id that stands for no quest is not looked up at all; it and a lookup that gives no row
    // both lead to the empty view.
    const MainLineInfo* info =
        id == MainLineManager::NoMainLine ? nullptr : MainLineTable::Instance().GetMainLineInfo(id);
    ShowPart(panel_have, info != nullptr);
    ShowPart(panel_noHave, info == nullptr);
    if (!info) return;
    const int progress = GlobalData::CurMainLineProgress();
    if (text_condition) text_condition->SetText(info->condition);
    if (text_reward) text_reward->SetText(std::to_string(info->reward));
    if (progressBar) {
        // The cast keeps the division from being done in whole numbers: 3 of 4 gives 0.75, not 0.
        // A target of 0 or less shows a full bar and avoids dividing by zero. Progress beyond the
        // target is passed on as it is, so 6 of 4 gives 1.5.
        progressBar->SetProgressValue(info->value > 0 ? static_cast<float>(progress) / info->value : 1.0f);
        if (progressBar->text_info) progressBar->text_info->SetText(fmt::format("{}/{}", progress, info->value));
    }
    // The buttons follow the stored progress, so they are only as recent as the last Refresh.
    const bool complete = progress >= info->value;
    if (btn_ok) btn_ok->SetInteractable(complete);
    if (btn_ad) btn_ad->SetInteractable(complete);
}

void PageMainLine::Claim(bool isDouble) {
    // The dot is cleared before the reward is taken, because ReceiveReward checks the next quest
    // at once and may raise the dot again. In the opposite order this announcement would wipe out
    // the dot of a next quest that is already complete.
    Announce(ObserverConfig::redDot_change, ERedDotType::mainLine_red, false);
    if (MainLineManager* quests = MainLineManager::Instance()) quests->ReceiveReward(isDouble);
}

void PageMainLine::OnClick_ok() {
    Claim(false);
    Refresh();
    ClickSound();
}

void PageMainLine::OnClick_ad() {
    // The id is captured at the tap, before the advert runs; reading it in the answer would always
    // match the current quest and make the test in onSuccess useless.
    AdVideoManager::ViewVideoFor(
        *this, [this, id = GlobalData::CurMainLineID()] { onSuccess(id); }, [this] { OnFail(); }, AdPlacement);
    ClickSound();
}

void PageMainLine::onSuccess(int mainlineID) {
    // ReceiveReward takes no quest id and pays whichever quest is current. If the plain button was
    // used while the advert ran, it could otherwise pay the following quest doubled.
    if (mainlineID != GlobalData::CurMainLineID()) {
        engine::Log::Info("Advert for quest {} answered after it was claimed; nothing paid", mainlineID);
        return;
    }
    Claim(true);
    // The page stays open, so the next quest or the empty view has to be drawn here.
    Refresh();
}
