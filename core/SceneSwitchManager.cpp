/*
 * Holds the process-wide scene state and carries out the change from one game scene to another.
 * ToChangeGameScene records the target by name and id, loads the loading scene and then announces
 * the change; the loading page later asks TargetGameScene what to load.
 */
#include "core/SceneSwitchManager.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/ProcessReset.h"
#include "engine/platform/Log.h"

#include <string>

bool SceneSwitchManager::IsBeginGame = true;
EnGameSceneType SceneSwitchManager::CurrentGameScene = EnGameSceneType::LoadingScene;

namespace {
const ProcessReset reset(&SceneSwitchManager::Reset);
}

std::string_view SceneName(EnGameSceneType scene) {
    switch (scene) {
    case EnGameSceneType::LoadingScene:
        return "LoadingScene";
    case EnGameSceneType::MainScene:
        return "MainScene";
    case EnGameSceneType::SubScene:
        return "SubScene";
    }
    // Reached only by a value outside the enumerators.
    return "LoadingScene";
}

EnGameSceneType SceneSwitchManager::TargetGameScene() {
    // Any name other than "SubScene", an empty one included, leads to the main scene.
    return GameManager::TargetGameScene == SceneName(EnGameSceneType::SubScene) ? EnGameSceneType::SubScene
                                                                                : EnGameSceneType::MainScene;
}

void SceneSwitchManager::Reset() {
    IsBeginGame = true;
    CurrentGameScene = EnGameSceneType::LoadingScene;
}

void SceneSwitchManager::ToChangeGameScene(EnGameSceneType target) {
    // Refused before any state is touched, so a bad call leaves the current target in place.
    if (target == EnGameSceneType::LoadingScene) {
        engine::Log::Error("SceneSwitchManager: the loading scene is not a game scene to change to");
        return;
    }
    IsBeginGame = false;
    CurrentGameScene = EnGameSceneType::LoadingScene;
    GameManager::TargetGameScene = SceneName(target);
    GlobalData::SetCurGameSceneID(target == EnGameSceneType::MainScene ? 0 : 1);
    if (engine::World::HasCurrent())
        engine::World::Current().Scenes().LoadScene(std::string(SceneName(EnGameSceneType::LoadingScene)));
    // Comes last, so listeners already see the new target and scene id.
    Announce(ObserverConfig::gameScene_change);
}
