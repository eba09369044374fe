/*
 * Pays a side game's win in one pass: coins and diamonds first, then reputation and stars on the
 * current scene. The flying icons are optional and do not affect the amounts.
 */
#include "sidegames/SideGameReward.h"

#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "engine/platform/Log.h"
#include "ui/effects/EffectManager.h"

void PayWinReward(const BigNumber& coins, int diamonds, const RewardOrigins& from) {
    // Held to the end of the function, so its scope covers all the changes below and the early
    // return too.
    const LocalSave::OneCommit commit;
    GameManager::AddCoin(coins, true, true, false, false, from.coin);
    GameManager::AddDiamond(diamonds, true, false, false, from.diamond);
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) {
        engine::Log::Warn("side game: no scene to take the reputation and stars of a win");
        // The coins and diamonds above stay paid.
        return;
    }
    EffectManager* effects = EffectManager::Instance();
    scene->SetHappy(scene->Happy() + WinReputation);
    if (effects) effects->PlaySingleFlyPath("icon_hand_up", effects->happyFlyTarget.Get(), from.happy, false);
    scene->SetCurStarNum(scene->CurStarNum() + WinStars);
    // Sent after the new count is set, so listeners read the raised number.
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(ObserverConfig::star_change);
    if (effects) effects->PlaySingleFlyPath("icon_star", effects->starFlyTarget.Get(), from.star, false);
}
