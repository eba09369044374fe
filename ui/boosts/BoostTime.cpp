#include "ui/boosts/BoostTime.h"

#include "core/GameManager.h"

void BoostTime::AddDoubleProfit() {
    if (GameSceneData* scene = GameManager::CurGameSceneData) scene->SetDoubleTime(scene->DoubleTime() + AdvertSeconds);
}

int BoostTime::AddSecretary() {
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return 0;
    const int old = scene->MishuTime();
    scene->SetMishuTime(old + AdvertSeconds);
    return old;
}
