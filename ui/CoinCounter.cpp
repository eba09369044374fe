/*
 * Keeps a bound text in step with the scene's coins: Start subscribes to the coin signal, and
 * Refresh rereads the scene, ignoring the two amounts the signal carries.
 */
#include "ui/CoinCounter.h"

#include "core/BigNumber.h"
#include "core/GameManager.h"
#include "core/ObserverConfig.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Text.h"

void CoinCounter::Describe(engine::ComponentFields<CoinCounter>& fields) {
    fields.Bind("text", &CoinCounter::text);
}

void CoinCounter::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        coinChange =
            bus->AddListener(ObserverConfig::coin_change, [this](const BigNumber&, const BigNumber&) { Refresh(); });
    // Draws the first amount without waiting for a change.
    Refresh();
}

void CoinCounter::Refresh() {
    if (!text) return;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    text->SetText(scene ? scene->Coin().ToString() : "0");
}
