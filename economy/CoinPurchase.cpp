/*
 * Pays a coin price from the current scene's balance, or requests the shortage page and returns
 * false when the balance is too low.
 */
#include "economy/CoinPurchase.h"

#include "core/GameManager.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

bool CoinPurchase::Pay(const BigNumber& cost) {
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) {
        engine::Log::Error("CoinPurchase: no game scene to pay from");
        return false;
    }
    // Strictly less: with 100 coins, a cost of 100 is paid and leaves zero.
    if (scene->Coin() < cost) {
        ShowCoinNotEnough();
        return false;
    }
    scene->SetCoin(scene->Coin() - cost);
    return true;
}

void CoinPurchase::ShowCoinNotEnough() {
    if (GlobalData::DailyCoinNotEnoughReceiveNum() >= GlobalConfig::DailyCoinNotEnoughNumMax) {
        ShowPage(PageConfig::PageCoinNotEnough);
        return;
    }
    // Without a factory manager an argument of zero is still passed, because a call without
    // arguments means the shop offer.
    const FactoryManager* factories = FactoryManager::Instance();
    ShowPage(PageConfig::PageCoinNotEnough, {factories ? factories->GetIncome(SponsorSeconds) : BigNumber::Zero});
}
