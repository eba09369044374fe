#include "core/MainScene.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/SoundController.h"
#include "economy/FactoryManager.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "progression/SignInTable.h"
#include "services/AnnouncementManager.h"
#include "sidegames/BattleManager.h"
#include "sidegames/GuagualeManager.h"
#include "ui/boosts/PageOfflineProfit.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

namespace {

std::span<const SceneManagerEntry> sceneManagers;

} // namespace

MainScene::MainScene() : GameSceneDriver(EnGameSceneType::MainScene, GlobalData::GameSceneData_main) {}

void MainScene::UseManagers(std::span<const SceneManagerEntry> managers) {
    sceneManagers = managers;
}

void MainScene::Describe(engine::ComponentFields<MainScene>& fields) {
    using Watermark = engine::Ref<engine::GameObject> MainScene::*;
    using Fade = engine::Ref<engine::Image> MainScene::*;
    fields.Bind("panel_testGame_watermark", static_cast<Watermark>(&MainScene::panel_testGame_watermark))
        .Bind("panel_fade", static_cast<Fade>(&MainScene::panel_fade));
}

void MainScene::Awake() {
    GameSceneDriver::Awake();
    Init();
    Enter();
}

void MainScene::Init() {
    for (const SceneManagerEntry& manager : sceneManagers) {
        if (manager.init)
            manager.init(manager.name);
        else
            engine::Log::Info("MainScene Init: {} is not part of this build; skipped", manager.name);
    }
}

void MainScene::Enter() {
    if (GlobalData::GuideStage() < GuideOverStep) return;
    if (!AnnouncementManager::AnnouncementMsg.empty()) ShowPage(PageConfig::PageAnnouncement);
    Enter_HandleDaily();
    PayOwedOffline();
    Enter_HandleOfflineTime(true);
    if (GlobalData::LoginRewardDay() < SignInTable::Instance().SigninMaxDay() &&
        !GlobalData::IsReceiveDailyLoginReward())
        ShowPage(PageConfig::PageLoginReward);
}

void MainScene::HandleCross12(const std::function<void(bool crossed)>& ac) const {
    const auto stay = ReadStay();
    ac(!stay || (stay->start > stay->leave && stay->start.hour >= 12 && stay->leave.hour <= 11));
}

// The factory manager is called directly: entry runs before its Start, where it joins the clock's signal.
void MainScene::OnDaily(bool isDaily) {
    FactoryManager* factories = FactoryManager::Instance();
    if (isDaily) {
        State().LoadDaily();
        HandleCross12([factories](bool crossed) {
            if (crossed && factories) factories->HandleCrossDailyOr12();
        });
        return;
    }
    State().HandleCrossDay();
    GameManager::OnDayPass.Emit();
    if (factories) factories->HandleCrossDailyOr12();
}

void MainScene::OnTimeAway(int s, int ds) {
    if (GuagualeManager* scratch = GuagualeManager::Instance()) scratch->HandleOffline(s);
    if (BattleManager* war = BattleManager::Instance()) war->HandleOffline(s);
    // In 64 bits: a cap of more than about 68 years of minutes would wrap below zero as seconds.
    const int capped = static_cast<int>(std::min<std::int64_t>(s, std::int64_t{GlobalData::OfflineProfitTime()} * 60));
    FactoryManager* factories = FactoryManager::Instance();
    if (!factories) return;
    // The cap bounds the ordinary income only: every second of double profit spent away pays its share.
    const BigNumber profit = factories->GetOfflineProfit(capped, ds);
    if (!(profit > BigNumber())) return;
    if (capped > PaidAtOnceSeconds) {
        if (GlobalData::GuideStage() < GuideOverStep) return;
        // Owed from the moment it is offered: a game ended with the page open loses nothing.
        GlobalData::SetOfflineOwed(GlobalData::OfflineOwed() + profit);
        ShowPage(PageOfflineProfit::Args{profit, capped});
        return;
    }
    if (GameManager::CurGameSceneData) GameManager::AddCoin(profit, true, false, false, false, nullptr);
}

// The most one offer can hold at today's income: the cap's seconds, and double profit for as long as it can run (its
// seconds are not capped, and a stored count holds at most the int's top). An owed sum above it was never offered.
BigNumber MainScene::MostOwedOffline() {
    FactoryManager* factories = FactoryManager::Instance();
    if (!factories) return BigNumber::Zero;
    const auto cap =
        std::min<std::int64_t>(std::int64_t{GlobalData::OfflineProfitTime()} * 60, std::numeric_limits<int>::max());
    return factories->GetOfflineProfit(static_cast<int>(cap), std::numeric_limits<int>::max());
}

// What the page offered in a run that ended before it was claimed is paid at its base amount, as its close pays.
void MainScene::PayOwedOffline() {
    const BigNumber owed = GlobalData::OfflineOwed();
    if (!(owed > BigNumber()) || !GameManager::CurGameSceneData) return;
    if (const BigNumber most = MostOwedOffline(); owed > most) {
        LocalSave::LogDamage(
            std::string(GlobalData::OfflineOwedKey()),
            fmt::format("({}) is more than the offline income offered can be ({})", owed.ToString(), most.ToString()),
            "nothing owed");
        GlobalData::SetOfflineOwed(BigNumber::Zero);
        return;
    }
    engine::Log::Info("MainScene: {} of offline income was offered and not claimed before the game ended; paid now",
                      owed.ToString());
    const LocalSave::OneCommit commit;
    GameManager::AddCoin(owed, true, false, true, false, nullptr);
    GlobalData::SetOfflineOwed(BigNumber::Zero);
}

void MainScene::Start() {
    DestroyWatermark();
    StartCoroutine(FadeIn());
    if (SoundController* sound = SoundController::Instance()) sound->DoPlayBgMusic();
}

void MainScene::SetFadeAlpha(float alpha) {
    if (!panel_fade) return;
    engine::Color color = panel_fade->GetColor();
    color.a = alpha;
    panel_fade->SetColor(color);
}

engine::Coroutine MainScene::FadeAlpha(float from, float to) {
    double elapsed = 0;
    SetFadeAlpha(from);
    while (elapsed < FadeSeconds) {
        co_await engine::NextFrame();
        elapsed += GetWorld().GetTime().UnscaledDeltaTime();
        SetFadeAlpha(from + (to - from) * static_cast<float>(std::min(elapsed / FadeSeconds, 1.0)));
    }
}

engine::Coroutine MainScene::FadeIn() {
    if (!panel_fade) co_return;
    panel_fade->GetGameObject().SetActive(true);
    SetFadeAlpha(1);
    co_await engine::EndOfFrame();
    co_await FadeAlpha(1, 0);
    panel_fade->GetGameObject().SetActive(false);
}

void MainScene::PlayFade(std::function<void()> ac, std::function<void()> ac_complete) {
    StartCoroutine(Fade(std::move(ac), std::move(ac_complete)));
}

engine::Coroutine MainScene::Fade(std::function<void()> ac, std::function<void()> ac_complete) {
    if (!panel_fade) co_return;
    panel_fade->GetGameObject().SetActive(true);
    co_await FadeAlpha(0, 1);
    if (ac) ac();
    co_await FadeAlpha(1, 0);
    if (ac_complete) ac_complete();
    panel_fade->GetGameObject().SetActive(false);
}
