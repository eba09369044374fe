/*
 * Offers an entry to the scratch-card game and sells it for a free play or an advert. Refresh sets
 * up the count, the time and the button when the page opens, and Update then keeps the time and
 * the button current. Both buttons lead to StartGame, which does the counting and opens the game.
 * The free plays and the countdown live in GlobalData, so the page reads them afresh instead of
 * keeping copies.
 */
#include "sidegames/PageGuagualeAsk.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "core/SaturatingAdd.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "sidegames/GuagualeManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

namespace {

// Touches the object only when its state differs, because Update calls this in every frame in
// which no countdown runs.
void ShowOnly(const engine::Ref<engine::Button>& button, bool shown) {
    if (button && button->GetGameObject().ActiveSelf() != shown) button->GetGameObject().SetActive(shown);
}

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

} // namespace

void PageGuagualeAsk::Describe(engine::ComponentFields<PageGuagualeAsk>& fields) {
    DescribePage(fields);
    fields.Bind("text_freeNum", &PageGuagualeAsk::text_freeNum)
        .Bind("text_time", &PageGuagualeAsk::text_time)
        .Bind("btn_ok", &PageGuagualeAsk::btn_ok)
        .Bind("btn_ab", &PageGuagualeAsk::btn_ab);
}

void PageGuagualeAsk::Awake() {
    PageBase::Awake();
    if (btn_ok) btn_ok->AddListener([this] { OnClick_ok(); });
    if (btn_ab) btn_ab->AddListener([this] { OnClick_ad(); });
}

// The time goes in after translation, so a language can put {0} anywhere in its sentence. A
// translation without {0} comes back unchanged.
std::string PageGuagualeAsk::TimeText(int countdown) {
    std::string text = LanguageManager::GetLanguageString("<color=#ffaa00>{0}</color>后次数+1");
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, GeneralUtils::GetTimeString(countdown));
    return text;
}

bool PageGuagualeAsk::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    Refresh();
    return opened;
}

void PageGuagualeAsk::ShowPlayButton(bool free) {
    ShowOnly(btn_ok, free);
    ShowOnly(btn_ab, !free);
}

void PageGuagualeAsk::Refresh() {
    const int free = GlobalData::GugualeFreeNum();
    if (text_freeNum) text_freeNum->SetText(std::to_string(free));
    // Only a countdown at 0 is set, so reopening the page does not restart one that is running.
    if (free < 2 && GlobalData::GuagualeCountdown() == 0)
        GlobalData::SetGuagualeCountdown(GuagualeManager::GetCountdown());
    // With no countdown left neither the time nor the advert shows, not even for a frame.
    const bool counting = GlobalData::GuagualeCountdown() > 0;
    if (text_time) {
        text_time->GetGameObject().SetActive(free < 2 && counting);
        text_time->SetText(TimeText(GlobalData::GuagualeCountdown()));
    }
    // With 0 free plays and 90 on the countdown the advert button shows; with 1 free play, or with
    // the countdown at 0, the play button does.
    ShowPlayButton(free > 0 || !counting);
    time = 0;
}

void PageGuagualeAsk::Update() {
    if (IsClose || GlobalData::GugualeFreeNum() > 1) return;
    if (GlobalData::GuagualeCountdown() <= 0) {
        if (text_time && text_time->GetGameObject().ActiveSelf()) text_time->GetGameObject().SetActive(false);
        ShowPlayButton(true);
        return;
    }
    time += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (time < 1) return;
    // Dropping the fraction over a second does no harm: time only paces the redraw, and the text
    // is read from GlobalData.
    time = 0;
    if (text_time) text_time->SetText(TimeText(GlobalData::GuagualeCountdown()));
}

void PageGuagualeAsk::StartGame(bool freePlay) {
    const LocalSave::OneCommit commit;
    Close(false);
    if (freePlay) GlobalData::SetGugualeFreeNum(GlobalData::GugualeFreeNum() - 1);
    GlobalData::SetDailyGuagualeNum(SaturatingAdd(GlobalData::DailyGuagualeNum(), 1));
    // Tested after the spend, so it sees what is left: going from 2 plays to 1 can start the
    // countdown, going from 3 to 2 does not.
    if (freePlay && GlobalData::GugualeFreeNum() <= 1 && GlobalData::GuagualeCountdown() == 0)
        GlobalData::SetGuagualeCountdown(GuagualeManager::GetCountdown());
    ShowPage_noPool(PageConfig::PageGuaguale);
    if (ObserverManager* bus = ObserverManager::Instance())
        bus->Broadcast(ObserverConfig::check_task, ScratchCardTask, 1);
}

void PageGuagualeAsk::OnClick_ok() {
    PlayClick();
    // Needed because the play button also shows with no free plays once the countdown is at 0.
    if (GlobalData::GugualeFreeNum() <= 0) {
        if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg("当前次数已用完", 2);
        return;
    }
    StartGame(true);
}

void PageGuagualeAsk::OnClick_ad() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { StartGame(false); }, {}, "Ad_lottery_num");
    PlayClick();
}
