#include "app/HeadlessPlayer.h"

#include "core/GameManager.h"
#include "core/PageLoading.h"
#include "core/SceneSwitchManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

#include <cmath>

HeadlessPlayer::HeadlessPlayer(double reportSeconds) : reportSeconds(reportSeconds), nextReport(reportSeconds) {}

void HeadlessPlayer::Update() {
    if (GetWorld().Scenes().ActiveSceneName() == SceneName(EnGameSceneType::LoadingScene)) TapStartWhenReady();
    const double now = GetWorld().GetTime().GameTime();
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

void HeadlessPlayer::Report() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    engine::Log::Info("headless: {:.0f} s, scene {}, coins {}", GetWorld().GetTime().GameTime(),
                      GetWorld().Scenes().ActiveSceneName(), scene ? scene->Coin().ToString() : "0");
}
