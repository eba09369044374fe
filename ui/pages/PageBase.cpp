/*
 * Runs the life of a page from request to close. Open finishes a fade-out still under way, then
 * shows the wrapper; Close starts the fade of a popup or hides another page at once. One tween
 * handle serves both fades, and fadingOut marks the time in which the wrapper is still active
 * though the page is already closing. EndHide completes a popup's close, whether the fade ran out
 * or a new request cut it short.
 */
#include "ui/pages/PageBase.h"

#include "engine/platform/Log.h"

#include "core/Announce.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/UiTweens.h"
#include "ui/pages/PageWrap.h"

#include <utility>

namespace {

constexpr int kGuideOverStep = 10;

void RunOnce(std::function<void()>& callback) {
    // The member is emptied before the call, so a callback that assigns the same member again
    // keeps its new value.
    if (auto run = std::exchange(callback, nullptr)) run();
}

bool TutorialOver() {
    // Stage 10 still counts as the tutorial; 11 is the first stage past it.
    return GlobalData::GuideStage() > kGuideOverStep;
}

} // namespace

void PageBase::Describe(engine::ComponentFields<PageBase>& fields) {
    DescribePage(fields);
}

void PageBase::Awake() {
    if (btn_close) btn_close->AddListener([this] { OnClickClose(); });
}

bool PageBase::IsShown() const {
    return root && root->GetGameObject().ActiveSelf();
}

void PageBase::SetShown(bool shown) {
    if (root) root->GetGameObject().SetActive(shown);
}

PageArgs PageBase::GetCurArgs() const {
    return args.empty() ? PageArgs{} : args.front();
}

bool PageBase::Open(const PageArgs&) {
    // This must come first: during a fade-out the wrapper is still active, and ShowWrapper would
    // return false for a page it takes as shown.
    const bool closeOwed = EndFadeOutEarly();
    const bool opened = ShowWrapper();
    if (closeOwed) AnnounceClose();
    return opened;
}

bool PageBase::ShowWrapper() {
    if (IsShown()) return false;
    if (!root) {
        engine::Log::Error("{}: opened without its wrapper; nothing shown", PageName);
        return false;
    }
    SetShown(true);
    if (IsPopup)
        PlayOpenAni();
    else if (root->canvasGroup)
        root->canvasGroup->SetAlpha(1);
    IsClose = false;
    return true;
}

void PageBase::Close(bool isEnableObserverClose) {
    // IsShown stays true during the fade-out, so fadingOut is what stops a second close from
    // dropping the arguments of the next request.
    if (!IsShown() || fadingOut) return;
    IsClose = true;
    if (IsPopup) {
        PlayHideAni(isEnableObserverClose);
        if (!args.empty()) args.pop_front();
        return;
    }
    isPlayAni = false;
    SetShown(false);
    if (!args.empty()) args.pop_front();
    RunOnce(Callback_close);
    AnnounceClose();
}

void PageBase::OnClickClose() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
    Close(true);
}

void PageBase::PlayOpenAni() {
    if (!root || !root->canvasGroup) return;
    root->OpenBlockTouch();
    isPlayAni = true;
    fade.Kill();
    root->canvasGroup->SetAlpha(0);
    // The tween can outlive the page, so its callback holds a Ref and tests it instead of relying
    // on this.
    engine::Ref<PageBase> self(this);
    fade = DOFade(*root->canvasGroup, 1, FadeSeconds).SetEase(engine::Ease::Linear).SetUpdate(true).OnComplete([self] {
        if (!self) return;
        if (self->root) self->root->CloseBlockTouch();
        self->isPlayAni = false;
        RunOnce(self->Callback_open);
    });
}

void PageBase::PlayHideAni(bool isEnableObserverClose) {
    if (!root || !root->canvasGroup) {
        EndHide(isEnableObserverClose);
        return;
    }
    root->OpenBlockTouch();
    isPlayAni = true;
    fadingOut = true;
    announceAfterFade = isEnableObserverClose;
    fade.Kill();
    engine::Ref<PageBase> self(this);
    fade = DOFade(*root->canvasGroup, 0, FadeSeconds)
               .SetEase(engine::Ease::Linear)
               .SetUpdate(true)
               .OnComplete([self, isEnableObserverClose] {
                   if (self) self->EndHide(isEnableObserverClose);
               });
}

void PageBase::EndHide(bool isEnableObserverClose) {
    fadingOut = false;
    if (root) root->CloseBlockTouch();
    isPlayAni = false;
    SetShown(false);
    RunOnce(Callback_close);
    if (isEnableObserverClose) AnnounceClose();
}

bool PageBase::EndFadeOutEarly() {
    if (!fadingOut) return false;
    fade.Kill();
    EndHide(false);
    // Still the flag given to the Close that began the fade; EndHide got false so that the caller
    // can announce later.
    return announceAfterFade;
}

void PageBase::AnnounceClose() const {
    if (TutorialOver()) Announce(ObserverConfig::page_close, PageName);
}
