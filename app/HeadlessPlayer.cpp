#include "app/HeadlessPlayer.h"

#include "core/GameManager.h"
#include "core/PageLoading.h"
#include "core/SceneSwitchManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kSecondsBetweenTaps = 1;

bool Shown(const engine::GameObject* layer) {
    return layer && layer->ActiveInHierarchy();
}

// A dialogue layer's button, once its box has come up.
const engine::GameObject* ButtonOfLayer(const engine::GameObject* layer, const engine::Button* button) {
    const auto* talk = layer ? layer->GetComponent<GuideTalkLayer>() : nullptr;
    if (!button || (talk && talk->IsEntering())) return nullptr;
    return &button->GetGameObject();
}

// What the settled spotlight's hand points at.
const engine::GameObject* SpotlitObject(const CircleShaderController& mask) {
    if (!Shown(&mask.GetGameObject()) || mask.Target()) return nullptr;
    const auto* filter = mask.GetComponent<EventPenetrate>();
    return filter ? filter->Target() : nullptr;
}

// Where a button's own picture is drawn (not its label or the hand beside it).
std::optional<engine::Rect> FaceRect(const engine::DrawList& list, const engine::Graphic& face) {
    for (const engine::DrawItem& item : list.Items())
        if (item.source.Get() == &face) return item.rect;
    return std::nullopt;
}

} // namespace

HeadlessPlayer::HeadlessPlayer(double reportSeconds) : reportSeconds(reportSeconds), nextReport(reportSeconds) {}

void HeadlessPlayer::Update() {
    const double now = GetWorld().GetTime().GameTime();
    if (now >= nextTap) {
        if (GetWorld().Scenes().ActiveSceneName() == SceneName(EnGameSceneType::LoadingScene))
            TapStartWhenReady();
        else
            FollowTheTutorial();
    }
    if (now < nextReport) return;
    Report();
    nextReport = (std::floor(now / reportSeconds) + 1) * reportSeconds;
}

void HeadlessPlayer::TapStartWhenReady() {
    const PageLoading* page = GetWorld().FindObjectOfType<PageLoading>();
    if (!page || !page->CanBegin() || !page->btn_begin) return;
    if (TapOn(page->btn_begin->GetGameObject())) engine::Log::Info("headless: the start button is ready; starting");
}

void HeadlessPlayer::FollowTheTutorial() {
    const GuideManager* guide = GuideManager::Instance();
    const engine::GameObject* aim = guide && guide->IsGuiding ? TutorialAim(*guide) : nullptr;
    if (aim) TapOn(*aim);
}

const engine::GameObject* HeadlessPlayer::TutorialAim(const GuideManager& guide) {
    if (Shown(guide.guideYingzi.Get())) return guide.btn_jump ? &guide.btn_jump->GetGameObject() : nullptr;
    if (guide.IsSecretaryShowing()) return ButtonOfLayer(guide.layer_xiaomishu.Get(), guide.btn_goon_xiaomishu.Get());
    if (Shown(guide.layer_laowang.Get())) return ButtonOfLayer(guide.layer_laowang.Get(), guide.btn_goon_laowang.Get());
    return guide.layer_mask ? SpotlitObject(*guide.layer_mask) : nullptr;
}

bool HeadlessPlayer::TapOn(const engine::GameObject& aim) {
    const engine::DrawList list = engine::DrawList::Build(GetWorld());
    const auto* button = aim.GetComponentInChildren<engine::Button>();
    const engine::Graphic* face = button && button->Interactable() ? button->TargetGraphic() : nullptr;
    const auto box = face ? FaceRect(list, *face) : engine::DrawnBounds(list, aim);
    if (!box) return false;
    TapAt(box->Center());
    return true;
}

void HeadlessPlayer::TapAt(engine::Vector2 at) {
    auto* events = GetWorld().FindSystem<engine::EventSystem>();
    if (!events) return;
    events->Post({at, true, false, true});
    events->Post({at, false, true, false});
    nextTap = GetWorld().GetTime().GameTime() + kSecondsBetweenTaps;
}

void HeadlessPlayer::Report() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    engine::Log::Info("headless: {:.0f} s, scene {}, coins {}", GetWorld().GetTime().GameTime(),
                      GetWorld().Scenes().ActiveSceneName(), scene ? scene->Coin().ToString() : "0");
}
