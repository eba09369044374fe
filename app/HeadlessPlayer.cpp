#include "app/HeadlessPlayer.h"

#include "core/GameManager.h"
#include "core/PageLoading.h"
#include "core/SceneSwitchManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"

#include <cmath>

HeadlessPlayer::HeadlessPlayer(double reportSeconds) : reportSeconds(reportSeconds), nextReport(reportSeconds) {}

void HeadlessPlayer::Update() {
    if (GetWorld().Scenes().ActiveSceneName() == SceneName(EnGameSceneType::LoadingScene)) TapStartWhenReady();
    const double now = GetWorld().GetTime().GameTime();
    if (now >= nextTutorialTap) FollowTheTutorial();
    if (now < nextReport) return;
    Report();
    nextReport = (std::floor(now / reportSeconds) + 1) * reportSeconds;
}

void HeadlessPlayer::TapStartWhenReady() {
    PageLoading* page = GetWorld().FindObjectOfType<PageLoading>();
    if (!page || !page->CanBegin()) return;
    engine::Log::Info("headless: the start button is ready; starting");
    page->OnClick_begin();
}

void HeadlessPlayer::FollowTheTutorial() {
    GuideManager* guide = GuideManager::Instance();
    if (!guide || !guide->IsGuiding) return;
    const auto shown = [](const engine::GameObject* layer) { return layer && layer->ActiveInHierarchy(); };
    engine::Button* tap = nullptr;
    if (shown(guide->guideYingzi.Get()))
        tap = guide->btn_jump.Get();
    else if (guide->IsSecretaryShowing())
        tap = guide->btn_goon_xiaomishu.Get();
    else if (shown(guide->layer_laowang.Get()))
        tap = guide->btn_goon_laowang.Get();
    else if (guide->layer_mask && shown(&guide->layer_mask->GetGameObject()) && !guide->layer_mask->Target())
        tap = SpotlitButton(*guide);
    if (!tap) return;
    nextTutorialTap = GetWorld().GetTime().GameTime() + 1;
    tap->Click();
}

// A tap in the spotlight's hole reaches the button there (the control's own, or the one it holds); on a scene
// object it lands on the overlay.
engine::Button* HeadlessPlayer::SpotlitButton(const GuideManager& guide) {
    const auto* filter = guide.layer_mask->GetComponent<EventPenetrate>();
    engine::GameObject* target = filter ? filter->Target() : nullptr;
    engine::Button* button = target ? target->GetComponentInChildren<engine::Button>() : nullptr;
    return button && button->Interactable() ? button : guide.btn_mask.Get();
}

void HeadlessPlayer::Report() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    engine::Log::Info("headless: {:.0f} s, scene {}, coins {}", GetWorld().GetTime().GameTime(),
                      GetWorld().Scenes().ActiveSceneName(), scene ? scene->Coin().ToString() : "0");
}
