#pragma once
// PageBase: one dialog of the game, shown in its PageWrap and driven by PageManager.
// - IsClose is true from creation until the page opens, and again from the moment its closing begins.
// - Open shows the wrapper; a popup fades in over 0.3 s of unscaled time with touches blocked, then runs
//   Callback_open once. It returns false when the page was already shown (a derived page still runs its own
//   code then). A request while the page's own fade-out runs ends that fade at once and opens; the close it ends
//   is announced (when owed) only once the page is open again, so the queue never opens a page beside it.
// - Close hides the page: a popup fades out over 0.3 s and then hides, runs Callback_close once and, when
//   asked and the tutorial is over, announces page_close; any other page hides at once, runs Callback_close
//   and, when the tutorial is over, announces page_close whatever the flag.
// - Each request adds one argument entry; the entry of the showing is dropped when its closing begins, before
//   any announcement, so a page requested again keeps the new request's arguments. A second close during the
//   fade-out changes nothing.
// - The close button, when bound, plays the click and closes with the announcement.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "ui/pages/PageArgs.h"

#include <deque>
#include <functional>
#include <string>

class PageWrap;

class PageBase : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.3f;

    bool IsMainUI = false;
    std::string PageName;
    bool IsPopup = false;
    bool isPlayAni = false;
    std::function<void()> Callback_open;
    std::function<void()> Callback_close;
    engine::Ref<PageWrap> root;
    bool IsClose = true;
    std::deque<PageArgs> args;
    engine::Ref<engine::Button> btn_close;

    virtual void RefreshOrder() {}
    virtual bool Open(const PageArgs& args);
    virtual void Close(bool isEnableObserverClose);
    virtual void OnClickClose();

    PageArgs GetCurArgs() const;
    void PlayOpenAni();
    void PlayHideAni(bool isEnableObserverClose);
    // The wrapper is shown (a fading-out popup too).
    bool IsShown() const;

    static void Describe(engine::ComponentFields<PageBase>& fields);
    // The settings and bindings every page class shares; a page class's Describe starts with it.
    template <class T> static void DescribePage(engine::ComponentFields<T>& fields);

protected:
    void Awake() override;

private:
    void SetShown(bool shown);
    bool ShowWrapper();
    // Ends a running fade-out without announcing; whether the close it ends owes page_close.
    bool EndFadeOutEarly();
    void EndHide(bool isEnableObserverClose);
    void AnnounceClose() const;

    engine::TweenHandle fade;
    bool fadingOut = false;
    bool announceAfterFade = false;
};

template <class T> void PageBase::DescribePage(engine::ComponentFields<T>& fields) {
    fields.template SettingBy<bool>("IsPopup", [](T& page, bool value) { page.IsPopup = value; })
        .template SettingBy<bool>("IsMainUI", [](T& page, bool value) { page.IsMainUI = value; })
        .template Bind<engine::Button>("btn_close",
                                       static_cast<engine::Ref<engine::Button> T::*>(&PageBase::btn_close));
}
