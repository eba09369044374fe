/*
 * Lengthens a scene's boosts with a saturating sum, so 100 seconds left become 1000 and a huge
 * value cannot wrap negative.
 */
#include "ui/boosts/BoostTime.h"

#include "core/GameManager.h"
#include "core/SaturatingAdd.h"

void BoostTime::AddDoubleProfit() {
    if (GameSceneData* scene = GameManager::CurGameSceneData)
        scene->SetDoubleTime(SaturatingAdd(scene->DoubleTime(), AdvertSeconds));
}

int BoostTime::AddSecretary() {
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return 0;
    // Kept before the write, for the return value.
    const int old = scene->MishuTime();
    scene->SetMishuTime(SaturatingAdd(old, AdvertSeconds));
    return old;
}
