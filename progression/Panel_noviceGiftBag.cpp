/*
 * Slides a gift-bag button in and out and runs its countdown. ShowPanel and ClosePanel share one
 * tween through Slide, while Update takes whole seconds off the value held in GlobalData, so the
 * remaining time outlives any single showing of the panel. When that value reaches zero the panel
 * closes itself and also closes the gift-bag page if it is active.
 */
#include "progression/Panel_noviceGiftBag.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "progression/PageNoviceGiftBag.h"
#include "ui/UiTweens.h"
#include "ui/decorators/HuangDongTiaoEffect.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/ShowPage.h"

void Panel_noviceGiftBag::Describe(engine::ComponentFields<Panel_noviceGiftBag>& fields) {
    fields.Bind("btn_giftBag", &Panel_noviceGiftBag::btn_giftBag)
        .Bind("text_countdown", &Panel_noviceGiftBag::text_countdown)
        .Bind("effect", &Panel_noviceGiftBag::effect);
}

void Panel_noviceGiftBag::Awake() {
    if (auto* button = btn_giftBag ? btn_giftBag->GetComponent<engine::Button>() : nullptr)
        button->AddListener([this] { OnClick_giftBag(); });
}

void Panel_noviceGiftBag::ShowPanel() {
    if (btn_giftBag) btn_giftBag->SetActive(true);
    // Puts the panel at the hidden x first, so that the slide starts from there even if an earlier
    // one was cut short.
    if (engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject()))
        rect->SetAnchoredPosition({HiddenX, ShownY});
    Slide(ShownX);
    if (effect) effect->PlayEffect();
    ShowCountdown();
}

void Panel_noviceGiftBag::ClosePanel() {
    if (effect) effect->StopEffect();
    // The callback holds its own reference to the button and does not use the panel, so it can run
    // later from the tween.
    const engine::Ref<engine::GameObject> button = btn_giftBag;
    const auto hide = [button] {
        if (button) button->SetActive(false);
    };
    // The button stays active until the slide ends. Without a rect there is no tween to wait for,
    // so it is hidden at once.
    if (Slide(HiddenX))
        slide.OnComplete(hide);
    else
        hide();
}

bool Panel_noviceGiftBag::Slide(float x) {
    // Stops the previous slide first, or two tweens would set the same x when the panel is closed
    // while still opening.
    slide.Kill();
    engine::RectTransform* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return false;
    slide = DOAnchorPosX(*rect, x, SlideSeconds);
    slide.SetUpdate(true);
    return true;
}

void Panel_noviceGiftBag::Update() {
    if (!Counting()) return;
    time += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (time < 1) return;
    time = 0;
    GlobalData::SetNoviceGiftBagCountdown(GlobalData::NoviceGiftBagCountdown() - 1);
    ShowCountdown();
    // Going from 1 to 0 lands here once: Counting is false at zero, so later frames return at the
    // top.
    if (GlobalData::NoviceGiftBagCountdown() > 0) return;
    ClosePanel();
    PageManager* pages = PageManager::Instance();
    if (pages && pages->GetPageIsActive(PageConfig::PageNoviceGiftBag))
        if (PageBase* page = pages->GetPage_name(PageConfig::PageNoviceGiftBag)) page->Close(true);
}

// The time stands still while the button is inactive or the guide stage has not passed
// GuideOverStep; being equal to it is not enough.
bool Panel_noviceGiftBag::Counting() const {
    return btn_giftBag && btn_giftBag->ActiveSelf() && GlobalData::GuideStage() > PageMain::GuideOverStep &&
           GlobalData::NoviceGiftBagCountdown() > 0;
}

void Panel_noviceGiftBag::ShowCountdown() {
    if (text_countdown) text_countdown->SetText(GeneralUtils::GetTimeString(GlobalData::NoviceGiftBagCountdown()));
}

void Panel_noviceGiftBag::OnClick_giftBag() {
    ShowPage(PageConfig::PageNoviceGiftBag);
}
