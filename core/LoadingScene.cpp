/*
 * Brings up the loading scene. Awake records the current scene, ensures the global object, runs
 * the game manager's start-up and places the loading page under the canvas; Start then asks for
 * the background music.
 */
#include "core/LoadingScene.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/SceneSwitchManager.h"
#include "core/SoundController.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void LoadingScene::Describe(engine::ComponentFields<LoadingScene>& fields) {
    fields.Bind("canvas", &LoadingScene::canvas);
}

void LoadingScene::Init() {
    GameManager::InitOnce();
}

void LoadingScene::Awake() {
    SceneSwitchManager::CurrentGameScene = EnGameSceneType::LoadingScene;
    const engine::Transform& at = GetGameObject().GetTransform();
    // The global object is requested at this object's own position and rotation, before Init runs
    // the start-up.
    GameContext::EnsureGlobal(GetWorld(), engine::Placement{at.Position(), at.RotationZ()});
    Init();
    if (engine::Templates* templates = GameContext::GetTemplates())
        templates->Instantiate(GetWorld(), PageTemplate, canvas.Get());
    else
        engine::Log::Error("LoadingScene: no templates; the loading screen is not shown");
}

void LoadingScene::Start() {
    // Without a sound controller the scene carries on silently.
    if (SoundController* sound = SoundController::Instance()) sound->DoPlayBgMusic();
}
