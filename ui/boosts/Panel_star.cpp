/*
 * Runs the star meter and the hot sale it pays for. A tap passes through OnClick_begin, begin,
 * crizy, BeginCrizy and StartRunning, with possible waits in between for the reminder, the slide
 * to the newest factory and the opening effect; Update then drives ShowRemaining until End. Two
 * flags mark the phases: GameManager::IsCrizying covers the whole sale from begin on and freezes
 * the meter, while running covers just the timed payout. The bar and its text serve both as star
 * count and as time left.
 */
#include "ui/boosts/Panel_star.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SaturatingAdd.h"
#include "core/SoundController.h"
#include "economy/FactoryManager.h"
#include "economy/SceneSilder.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sidegames/StockPosEffect.h"
#include "ui/boosts/PageControls.h"
#include "ui/boosts/panel_crizy.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr engine::Color kStarRunning{1, 0.5f, 0, 1};
constexpr engine::Color kStarIdle{1, 1, 1, 1};

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void Announce(int quest) {
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(ObserverConfig::mainLine_notice_over, quest);
}

void SetTimeScale(engine::World& world, double scale) {
    world.GetTime().SetTimeScale(scale);
}

} // namespace

void Panel_star::Describe(engine::ComponentFields<Panel_star>& fields) {
    fields.Bind("text_star_progress", &Panel_star::text_star_progress)
        .Bind("img_star_progress", &Panel_star::img_star_progress)
        .Bind("img_star", &Panel_star::img_star)
        .Bind("starEffect", &Panel_star::starEffect)
        .Bind("text_cur_hotSale_income", &Panel_star::text_cur_hotSale_income)
        .Bind("effect", &Panel_star::effect)
        .Bind("btn_begin", &Panel_star::btn_begin);
}

void Panel_star::Awake() {
    PageControls::OnClick(btn_begin, [this] { OnClick_begin(); });
}

void Panel_star::Start() {
    PageControls::Show(effect, false);
    if (ObserverManager* bus = ObserverManager::Instance())
        starChange = bus->AddListener(ObserverConfig::star_change, this, &Panel_star::onHandleStarChange);
    onHandleStarChange();
}

void Panel_star::onHandleStarChange() {
    if (const GameSceneData* scene = GameManager::CurGameSceneData)
        SetProgress(scene->CurStarNum(), GlobalData::StarMaxNum);
}

void Panel_star::SetBar(float fraction) {
    // Half a meter gives a width of 44, and a fraction above 1 is held at the full 88.
    if (img_star_progress) img_star_progress->SetSizeDelta({std::min(BarWidth * fraction, BarWidth), BarHeight});
}

void Panel_star::SetProgress(int cur, int top) {
    // During a sale the bar shows the time left, so star changes must not redraw it; End brings
    // the meter up to date afterwards.
    if (GameManager::IsCrizying) return;
    // A maximum of 0 counts as full and avoids the division; 5 of 10 gives 0.5, 12 of 10 gives 1.2
    // and is full too.
    const float fraction = top > 0 ? static_cast<float>(cur) / static_cast<float>(top) : 1.0f;
    SetBar(fraction);
    const bool full = fraction >= 1;
    SetText(text_star_progress,
            full ? LanguageManager::GetLanguageString("开启热卖") : std::to_string(cur) + "/" + std::to_string(top));
    ShowPulse(full);
    if (text_cur_hotSale_income) text_cur_hotSale_income->GetGameObject().SetActive(false);
}

void Panel_star::OnClick_begin() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene || GameManager::IsCrizying || scene->CurStarNum() < GlobalData::StarMaxNum) return;
    if (scene->DoubleTime() > 0 || isTipHotSale || scene->CurFactoryID() < ReminderFromFactory) {
        begin();
        return;
    }
    // Set before the page is asked for, so a reminder that fails to show is not tried again
    // either.
    isTipHotSale = true;
    PageBase* reminder = ShowPage_noPool(PageConfig::PageHotSaleRemind);
    if (!reminder) {
        engine::Log::Warn("Panel_star: no double-profit reminder to show; the hot sale starts at once");
        begin();
        return;
    }
    engine::Ref<Panel_star> self(this);
    reminder->Callback_close = [self] {
        if (self) self->begin();
    };
}

void Panel_star::begin() {
    if (running) return;
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    // Set before the slide, so that a second tap is refused in OnClick_begin while the sale waits
    // for the factory to arrive.
    GameManager::IsCrizying = true;
    const int newest = scene->CurFactoryID();
    ObserverManager* bus = ObserverManager::Instance();
    // The slide is skipped when the newest factory is already on screen or when nothing could
    // answer the request; otherwise crizy waits for the callback.
    if (newest == scene->CurShowFactoryID() || !bus || !GetWorld().FindObjectOfType<SceneSilder>()) {
        crizy();
        return;
    }
    engine::Ref<Panel_star> self(this);
    bus->Broadcast(ObserverConfig::factory_silder_request, newest, [self] {
        if (self) self->crizy();
    });
}

void Panel_star::crizy() {
    // The stars spent and the count of hot sales are stored together.
    const LocalSave::OneCommit commit;
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene || running) return;
    const FactoryManager* factories = FactoryManager::Instance();
    if (!factories) engine::Log::Warn("Panel_star: no economy to price the hot sale; its bonus is 0");
    GlobalData::HotSaleCoin = factories ? factories->GetIncome(GlobalData::HotSaleTimeSpan()) : BigNumber::Zero;
    // Taken before the count of sales goes up, so the sale is charged at the maximum that stood
    // until then. With a price of 10, 13 stars leave 3.
    const int price = GlobalData::StarMaxNum;
    GlobalData::SetCrizyNum(SaturatingAdd(GlobalData::CrizyNum(), 1));
    scene->SetCurStarNum(std::max(0, scene->CurStarNum() - price));
    BeginCrizy();
    Announce(MainLineQuest);
}

void Panel_star::BeginCrizy() {
    GameManager::IsCrizying = true;
    SetText(text_star_progress, "");
    ShowPulse(false);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::sale);
    EffectManager* effects = EffectManager::Instance();
    // Without an effects manager no callback would come, so the payout starts directly.
    if (!effects) {
        StartRunning();
        return;
    }
    engine::Ref<Panel_star> self(this);
    effects->PlayFullScreenCrizyEffect([self] {
        if (self) self->StartRunning();
    });
}

void Panel_star::StartRunning() {
    if (running) return;
    running = true;
    PageControls::Show(effect, true);
    SetTimeScale(GetWorld(), FrenzyTimeScale);
    // The payout state is reset before ShowRemaining, which pays the difference from paid; with x
    // at 1 that first call pays nothing.
    x = 1;
    elapsed = 0;
    paid = BigNumber::Zero;
    if (img_star) img_star->SetColor(kStarRunning);
    if (text_cur_hotSale_income) text_cur_hotSale_income->GetGameObject().SetActive(true);
    ShowRemaining(x);
}

void Panel_star::Update() {
    const double delta = GetWorld().GetTime().UnscaledDeltaTime();
    if (!running) return;
    elapsed += delta;
    // The span is held at 1 second or more to avoid dividing by zero. With a span of 30, 7.5
    // seconds elapsed leave x at 0.75.
    const int span = std::max(1, GlobalData::HotSaleTimeSpan());
    x = std::max(0.0f, 1.0f - static_cast<float>(elapsed / span));
    ShowRemaining(x);
    if (x <= 0) End();
}

void Panel_star::ShowRemaining(float remaining) {
    SetBar(remaining);
    const int span = GlobalData::HotSaleTimeSpan();
    SetText(text_star_progress, std::to_string(static_cast<int>(static_cast<float>(span) * remaining)) + "s");
    // The last step pays exactly what is left, so the steps add up to the whole bonus.
    const BigNumber due = remaining <= 0 ? GlobalData::HotSaleCoin : GlobalData::HotSaleCoin * (1.0 - remaining);
    // due is the total earned so far, so just the growth since the last call is paid: with a bonus
    // of 1000, going from 0.75 to 0.5 left moves due from 250 to 500 and pays 250.
    const BigNumber delta = due - paid;
    paid = due;
    SetText(text_cur_hotSale_income, due.ToString());
    if (const EffectManager* effects = EffectManager::Instance(); effects && effects->panel_crizy)
        if (auto* overlay = effects->panel_crizy->GetComponent<panel_crizy>()) overlay->ShowIncome(due);
    if (GameSceneData* scene = GameManager::CurGameSceneData) {
        const LocalSave::OneCommit commit;
        scene->AddCoinNoObserver(delta);
        scene->AddTotalCoinNoObserver(delta);
    }
}

// IsCrizying has to be cleared before onHandleStarChange, or SetProgress would return early and
// leave the bar empty.
void Panel_star::End() {
    PageControls::Show(effect, false);
    StopCrixy();
    GameManager::IsCrizying = false;
    if (img_star) img_star->SetColor(kStarIdle);
    onHandleStarChange();
}

void Panel_star::StopCrixy() {
    running = false;
    if (EffectManager* effects = EffectManager::Instance()) effects->StopCrizyEffect();
    SetTimeScale(GetWorld(), 1);
    ShowPage(PageConfig::PageHotSale);
}

// A ring already playing is left alone, so repeated star changes on a full meter do not restart
// it.
void Panel_star::ShowPulse(bool shown) {
    PageControls::Show(starEffect, shown);
    auto* ring = starEffect ? starEffect->GetComponent<StockPosEffect>() : nullptr;
    if (!ring) return;
    if (!shown)
        ring->StopEffect();
    else if (!ring->IsPlaying())
        ring->PlayEffect();
}

void Panel_star::OnDestroy() {
    // Either flag is enough, because a sale still waiting for the slide or the opening effect has
    // IsCrizying set but running clear.
    if (!GameManager::IsCrizying && !running) return;
    engine::Log::Warn("Panel_star: the star meter went away during a hot sale; normal speed is back");
    running = false;
    GameManager::IsCrizying = false;
    SetTimeScale(GetWorld(), 1);
}
