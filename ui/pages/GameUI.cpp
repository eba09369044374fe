/*
 * Chooses how each canvas scaler fits the screen, then publishes the resulting interface size in
 * static fields. Start sets the matches and launches Measure, which waits for the end of the frame
 * before reading the first scaler's rect.
 */
#include "ui/pages/GameUI.h"

#include "core/ProcessReset.h"
#include "economy/FactoryManager.h"
#include "engine/coro/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {
const ProcessReset reset([] {
    GameUI::GameUIWidth = 0;
    GameUI::GameUIHeight = 0;
});
} // namespace

float GameUI::MatchFor(float screenWidth, float screenHeight) {
    // 1080 by 1920 is 0.5625, just under 40/71 (about 0.5634), and gives 0; 1536 by 2048 is 0.75
    // and gives 1. The height test comes first to keep a zero out of the division.
    return screenHeight > 0 && screenWidth / screenHeight > TallestMatchedByWidth ? 1.0f : 0.0f;
}

void GameUI::Start() {
    for (engine::CanvasScaler* scaler : GetGameObject().GetComponentsInChildren<engine::CanvasScaler>(true)) {
        const engine::Canvas* canvas = scaler->GetComponent<engine::Canvas>();
        const engine::Vector2 screen = canvas ? canvas->ScreenSize() : engine::Canvas::kDesignScreen;
        scaler->SetMatchWidthOrHeight(MatchFor(screen.x, screen.y));
    }
    StartCoroutine(Measure());
}

engine::Coroutine GameUI::Measure() {
    co_await engine::EndOfFrame();
    const auto scalers = GetGameObject().GetComponentsInChildren<engine::CanvasScaler>(true);
    if (scalers.empty()) co_return;
    if (const auto* rect = engine::RectTransform::Of(scalers.front()->GetGameObject())) {
        GameUIWidth = rect->Size().x;
        GameUIHeight = rect->Size().y;
    }
    // Comes after the two assignments because the factory UI is fitted to the size just measured.
    if (const FactoryManager* factories = FactoryManager::Instance()) factories->FixFactoryUI();
}
