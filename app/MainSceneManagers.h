#pragma once
// The main scene's managers in the order they start, one line each in MainSceneManagers.cpp. A manager this
// build lacks is listed by name alone; the scene logs it as skipped.
#include "core/MainScene.h"

#include <span>

std::span<const SceneManagerEntry> MainSceneManagers();
