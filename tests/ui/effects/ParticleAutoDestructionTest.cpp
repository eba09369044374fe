/*
 * Plays the coin-spending burst twice, once with the stock prefab and once with a looping one, and
 * checks which of the two is deactivated when its particles are done. Each pass builds its own
 * game, so nothing carries over.
 */
#include "ui/effects/ParticleAutoDestruction.h"

#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace {

// With a duration of 0.25 the 1.5 seconds stepped below cover six cycles, so only the loop flag
// can keep this burst active.
constexpr const char* kLoopingBurst = R"({"name": "SpendCoin", "components": [
    {"type": "RectTransform"}, {"type": "ParticleSystem", "duration": 0.25, "loop": true},
    {"type": "ParticleAutoDestruction"}]})";

TEST(ParticleAutoDestruction, ABurstGoesBackOnceItsParticlesAreDoneAndALoopingOneNever) {
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping);
        GameFixture game;
        if (looping) game.ui.Add("Prefab/UI/Effect/SpendCoin", kLoopingBurst);
        game.StartGame();
        EffectManager::Instance()->PlaySpendCoinEffec(nullptr);
        engine::Transform& layer = EffectManager::Instance()->panel_effect_ui->GetTransform();
        // The newest burst is taken to be the last child of the layer.
        engine::GameObject& burst = layer.GetChild(layer.ChildCount() - 1).GetGameObject();
        game.world.Step(0.5);
        EXPECT_TRUE(burst.ActiveSelf());

        game.world.Step(1);

        EXPECT_EQ(burst.ActiveSelf(), looping);
    }
}

} // namespace
