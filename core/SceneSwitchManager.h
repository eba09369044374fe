#pragma once
// SceneSwitchManager: which engine scene is shown and which game scene the loading screen loads next.
// - The scene drivers set CurrentGameScene when they are created; the loading screen loads TargetGameScene().
// - ToChangeGameScene goes to the other game scene through the loading screen: the profile's scene id is saved,
//   "LoadingScene" is loaded and gameScene_change announced (the game manager then picks the target).
#include "core/SingletonMoonBehaviour.h"

#include <string_view>

enum class EnGameSceneType { LoadingScene = 0, MainScene = 1, SubScene = 2 };

std::string_view SceneName(EnGameSceneType scene);

class SceneSwitchManager : public SingletonMoonBehaviour<SceneSwitchManager> {
public:
    static bool IsBeginGame;
    static EnGameSceneType CurrentGameScene;
    // The game scene the game manager chose (its OnSceneChange).
    static EnGameSceneType TargetGameScene();
    // What a new process starts with.
    static void Reset();

    static void ToChangeGameScene(EnGameSceneType target);
};
