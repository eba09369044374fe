/*
 * Plays the game without a person by posting pointer events where things are drawn. Update picks
 * the action by scene: the loading scene gets its start button tapped, any other scene has its
 * tutorial followed, through dialogues first and the spotlight otherwise. Every tap ends in TapAt,
 * which sets the pause before the next one, while progress reports run on their own timer. Both
 * timers use game time.
 */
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
#include "engine/ui/RectTransform.h"
#include "progression/CircleShaderController.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"

#include <cmath>
#include <optional>

namespace {

constexpr double kSecondsBetweenTaps = 1;

// A null layer counts as hidden, and so does one whose parent is inactive.
bool Shown(const engine::GameObject* layer) {
    return layer && layer->ActiveInHierarchy();
}

// A dialogue layer's button, once its box has come up.
const engine::GameObject* ButtonOfLayer(const engine::GameObject* layer, const engine::Button* button) {
    // A layer without a GuideTalkLayer has no entrance to wait for, so its button is returned at
    // once.
    const auto* talk = layer ? layer->GetComponent<GuideTalkLayer>() : nullptr;
    if (!button || (talk && talk->IsEntering())) return nullptr;
    return &button->GetGameObject();
}

// Where a button's own picture is drawn (not its label or the hand beside it).
std::optional<engine::Rect> FaceRect(const engine::DrawList& list, const engine::Graphic& face) {
    // Matches by the graphic's identity and takes the first hit; a graphic that was not drawn
    // gives no rect, and so no tap.
    for (const engine::DrawItem& item : list.Items())
        if (item.source.Get() == &face) return item.rect;
    return std::nullopt;
}

// Where the settled spotlight's hand points: its fingertip, which is the hand's pivot, as drawn.
std::optional<engine::Vector2> Fingertip(const engine::DrawList& list, const CircleShaderController& mask) {
    // A mask that still has a target has not settled, so there is no point to tap yet.
    if (!Shown(&mask.GetGameObject()) || mask.Target() || !mask.rt_hand_arraw) return std::nullopt;
    const engine::RectTransform& hand = *mask.rt_hand_arraw;
    const auto* picture = hand.GetComponent<engine::Graphic>();
    const auto box = picture ? FaceRect(list, *picture) : std::nullopt;
    if (!box) return std::nullopt;
    const engine::Vector2 pivot = hand.Pivot();
    // The pivot is a fraction of the drawn box: a box at (100, 200) sized 80 by 40 with pivot
    // (0.25, 0.5) gives (120, 220).
    return engine::Vector2{box->x + pivot.x * box->width, box->y + pivot.y * box->height};
}

} // namespace

// The interval must be above zero, as Update divides by it. The first report waits one full
// interval.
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
    // Moves to the next whole multiple, so a long frame skips missed reports instead of bunching
    // them: with 10 s at time 37, floor(3.7) + 1 = 4 gives 40.
    nextReport = (std::floor(now / reportSeconds) + 1) * reportSeconds;
}

void HeadlessPlayer::TapStartWhenReady() {
    const PageLoading* page = GetWorld().FindObjectOfType<PageLoading>();
    if (!page || !page->CanBegin() || !page->btn_begin) return;
    if (TapOn(page->btn_begin->GetGameObject())) engine::Log::Info("headless: the start button is ready; starting");
}

void HeadlessPlayer::FollowTheTutorial() {
    const GuideManager* guide = GuideManager::Instance();
    if (!guide || !guide->IsGuiding) return;
    if (Shown(guide->guideYingzi.Get()) || guide->IsSecretaryShowing() || Shown(guide->layer_laowang.Get())) {
        // Returns even when there is nothing to tap yet, so the spotlight is not tapped while a
        // dialogue is up.
        if (const engine::GameObject* aim = DialogueAim(*guide)) TapOn(*aim);
        return;
    }
    const engine::DrawList list = engine::DrawList::Build(GetWorld());
    if (const auto at = guide->layer_mask ? Fingertip(list, *guide->layer_mask) : std::nullopt) TapAt(*at);
}

// Expects one of the three dialogues to be showing, as its caller has checked; the last return
// takes the remaining one for granted.
const engine::GameObject* HeadlessPlayer::DialogueAim(const GuideManager& guide) {
    if (Shown(guide.guideYingzi.Get())) return guide.btn_jump ? &guide.btn_jump->GetGameObject() : nullptr;
    if (guide.IsSecretaryShowing()) return ButtonOfLayer(guide.layer_xiaomishu.Get(), guide.btn_goon_xiaomishu.Get());
    return ButtonOfLayer(guide.layer_laowang.Get(), guide.btn_goon_laowang.Get());
}

bool HeadlessPlayer::TapOn(const engine::GameObject& aim) {
    const engine::DrawList list = engine::DrawList::Build(GetWorld());
    const auto* button = aim.GetComponentInChildren<engine::Button>();
    const engine::Graphic* face = button && button->Interactable() ? button->TargetGraphic() : nullptr;
    // An interactable button is aimed at by its target graphic; without one, the drawn bounds of
    // the whole object are used.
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
    // Only a posted tap starts the pause: one at 12.5 s holds the next until 13.5 s, while a
    // failed attempt is retried on the next Update.
    nextTap = GetWorld().GetTime().GameTime() + kSecondsBetweenTaps;
}

void HeadlessPlayer::Report() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    engine::Log::Info("headless: {:.0f} s, scene {}, coins {}", GetWorld().GetTime().GameTime(),
                      GetWorld().Scenes().ActiveSceneName(), scene ? scene->Coin().ToString() : "0");
}
