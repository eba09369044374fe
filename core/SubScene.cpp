/*
 * Puts the day check and the time-away handling behind a tutorial gate, working on
 * GlobalData::GameSceneData_sub. Enter asks the gate first and, once it is open, handles the day
 * before the time away. OnDaily and OnTimeAway supply this scene's own part of that handling.
 */
#include "core/SubScene.h"

#include "core/GlobalData.h"
#include "core/MainScene.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/GuideManager.h"

SubScene::SubScene() : GameSceneDriver(EnGameSceneType::SubScene, GlobalData::GameSceneData_sub) {}

void SubScene::Describe(engine::ComponentFields<SubScene>& fields) {
    using Watermark = engine::Ref<engine::GameObject> SubScene::*;
    using Fade = engine::Ref<engine::Image> SubScene::*;
    // Both fields are inherited, so a plain &SubScene::panel_fade has the base class's
    // member-pointer type; the casts turn them into pointers to members of SubScene.
    fields.Bind("panel_testGame_watermark", static_cast<Watermark>(&SubScene::panel_testGame_watermark))
        .Bind("panel_fade", static_cast<Fade>(&SubScene::panel_fade));
}

void SubScene::Awake() {
    GameSceneDriver::Awake();
    if (panel_fade) panel_fade->GetGameObject().SetActive(false);
}

namespace {

// A scene without the guide still holds its day and time away until the tutorial is over.
bool TutorialRuns() {
    // A guide's answer is final; the stored stage is read only when there is no guide.
    if (GuideManager* guide = GuideManager::Instance()) return guide->Begin();
    return GlobalData::GuideStage() < MainScene::GuideOverStep;
}

} // namespace

void SubScene::Enter() {
    if (TutorialRuns()) {
        engine::Log::Info("SubScene Enter: the tutorial runs; the day and the time away wait for it");
        return;
    }
    Enter_HandleDaily();
    Enter_HandleOfflineTime(true);
}

void SubScene::Start() {
    DestroyWatermark();
}

void SubScene::OnDaily(bool isDaily) {
    if (isDaily)
        State().LoadDaily();
    else
        State().HandleCrossDay();
}

void SubScene::OnTimeAway(int, int) {}
