/*
 * Counts the two timed boosts down and shows them as buttons, timers and badges. Update gathers
 * real time and calls Tick once a second; Tick lowers the stored times through the scene's
 * setters, and the handlers subscribed in Start redraw the timers from the resulting events. The
 * scene data holds the times, so the panel keeps no copy of its own. Start subscribes first and
 * then calls init, which draws the state that existed before the panel did.
 */
#include "ui/boosts/Panel_right.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/boosts/PageControls.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

namespace {

constexpr int kSecretaryFromFactory = 2;
constexpr int kDoubleFromFactory = 3;
constexpr engine::Color kStripShown{1, 1, 1, 0.5f};
constexpr engine::Color kStripHidden{1, 1, 1, 0};

// Zero or less clears the text, so an idle boost shows no timer at all.
void ShowCountdown(const engine::Ref<engine::Text>& text, int seconds) {
    if (text) text->SetText(seconds > 0 ? GeneralUtils::GetTimeString(seconds) : std::string());
}

void ShowButton(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetGameObject().SetActive(shown);
}

// Switched only on a change, so a badge's own animation is not restarted every second.
void ShowBadge(const engine::Ref<engine::GameObject>& badge, bool shown) {
    if (badge && badge->ActiveSelf() != shown) badge->SetActive(shown);
}

// The setter comes in as a member pointer so both boosts share this step. A time of 1 is written
// as 0, but a time already at 0 is not written again, so an idle boost does not go through its
// setter every second.
void CountDown(int seconds, void (GameSceneData::*set)(int), GameSceneData& scene) {
    if (seconds > 0) (scene.*set)(seconds - 1);
}

void OpenPage(std::string_view name, EnSound sound) {
    ShowPage(name);
    if (SoundController* player = SoundController::Instance()) player->PlaySound(sound);
}

void RefreshCoinSpeed() {
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(ObserverConfig::coinSpeed_refresh);
}

} // namespace

void Panel_right::Describe(engine::ComponentFields<Panel_right>& fields) {
    fields.Bind("img_mishu", &Panel_right::img_mishu)
        .Bind("img_double", &Panel_right::img_double)
        .Bind("img_tip_mishu", &Panel_right::img_tip_mishu)
        .Bind("img_tip_double", &Panel_right::img_tip_double)
        .Bind("text_double", &Panel_right::text_double)
        .Bind("text_mishu", &Panel_right::text_mishu)
        .Bind("img_bg", &Panel_right::img_bg)
        .Bind("btn_mishu", &Panel_right::btn_mishu)
        .Bind("btn_double", &Panel_right::btn_double);
}

void Panel_right::Awake() {
    PageControls::OnClick(btn_mishu, [this] { OnClick_mishu(); });
    PageControls::OnClick(btn_double, [this] { OnClick_double(); });
}

void Panel_right::Start() {
    if (ObserverManager* bus = ObserverManager::Instance()) {
        using C = ObserverConfig;
        // Each subscription is kept in the member vector; the listeners are bound to this object
        // and so must not outlive it.
        subscriptions.push_back(bus->AddListener(C::double_time_begin, this, &Panel_right::onHandleDoubleTimeBegin));
        subscriptions.push_back(bus->AddListener(C::double_time_end, this, &Panel_right::onHandleDoubleTimeEnd));
        subscriptions.push_back(bus->AddListener(C::double_time_change, this, &Panel_right::onHandleDoubleTimeChange));
        subscriptions.push_back(bus->AddListener(C::mishu_time_begin, this, &Panel_right::onHandleMishuTimeBegin));
        subscriptions.push_back(bus->AddListener(C::mishu_time_end, this, &Panel_right::onHandleMishuTimeEnd));
        subscriptions.push_back(bus->AddListener(C::mishu_time_change, this, &Panel_right::onHandleMishuTimeChange));
        subscriptions.push_back(bus->AddListener(C::factory_unlock, this, &Panel_right::onHandleFactoryunlock));
    }
    init();
}

void Panel_right::init() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    ShowCountdown(text_double, scene->DoubleTime());
    ShowCountdown(text_mishu, scene->MishuTime());
    onHandleFactoryunlock(scene->CurFactoryID());
}

// Takes the newest factory's number, from init as well as from the unlock event: 1 hides both
// buttons and the strip, 2 shows the secretary button, 3 shows both.
void Panel_right::onHandleFactoryunlock(int fid) {
    ShowButton(btn_mishu, fid >= kSecretaryFromFactory);
    ShowButton(btn_double, fid >= kDoubleFromFactory);
    if (img_bg) img_bg->SetColor(fid >= kSecretaryFromFactory ? kStripShown : kStripHidden);
}

void Panel_right::onHandleDoubleTimeBegin() {
    onHandleDoubleTimeChange();
    RefreshCoinSpeed();
}

// Clears the timer without reading the scene, so it does not depend on the stored time already
// being 0.
void Panel_right::onHandleDoubleTimeEnd() {
    ShowCountdown(text_double, 0);
    RefreshCoinSpeed();
}

void Panel_right::onHandleDoubleTimeChange() {
    if (const GameSceneData* scene = GameManager::CurGameSceneData) ShowCountdown(text_double, scene->DoubleTime());
}

void Panel_right::onHandleMishuTimeBegin() {
    onHandleMishuTimeChange();
}

void Panel_right::onHandleMishuTimeEnd() {
    ShowCountdown(text_mishu, 0);
}

void Panel_right::onHandleMishuTimeChange() {
    if (const GameSceneData* scene = GameManager::CurGameSceneData) ShowCountdown(text_mishu, scene->MishuTime());
}

void Panel_right::OnClick_mishu() {
    OpenPage(PageConfig::PageSecretary, EnSound::hi);
}

void Panel_right::OnClick_double() {
    OpenPage(PageConfig::PageDouble, EnSound::click_btn);
}

void Panel_right::Update() {
    time += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (time < 1) return;
    // The sum restarts from 0 and any excess is dropped: frames of 0.4 seconds reach 1.2 at the
    // third, which takes one second off and carries nothing over.
    time = 0;
    Tick();
}

void Panel_right::Tick() {
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    CountDown(scene->DoubleTime(), &GameSceneData::SetDoubleTime, *scene);
    CountDown(scene->MishuTime(), &GameSceneData::SetMishuTime, *scene);
    // The times are read again after the countdown, so a boost going from 1 to 0 gets its badge in
    // the same tick.
    ShowBadge(img_tip_double, scene->DoubleTime() <= 0);
    ShowBadge(img_tip_mishu, scene->MishuTime() <= 0);
}
