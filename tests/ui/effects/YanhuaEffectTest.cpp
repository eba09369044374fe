/*
 * Starts and stops the fireworks through EffectManager and checks that a repeated start leaves the
 * running particles alone. It also checks that stopping lets the particles already in the air live
 * on.
 */
#include "ui/effects/YanhuaEffect.h"

#include "engine/render2d/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace {

TEST(YanhuaEffect, FireworksStartAndStopOnlyOnAChangeAndDrawOnTheirLayer) {
    GameFixture game;
    game.StartGame();
    YanhuaEffect& fireworks = *EffectManager::Instance()->yanhuaEffect;
    // Fatal on failure, because the lines below call front(), which needs a non-empty list.
    ASSERT_EQ(fireworks.ps.size(), 3u);
    EXPECT_EQ(fireworks.ps.front()->SortingLayerName(), "yanhua");

    EffectManager::Instance()->StopYanhuaEffect();
    EXPECT_FALSE(fireworks.ps.front()->IsPlaying());
    EffectManager::Instance()->PlayYanhuaEffect();
    game.world.Step(0.5);
    const std::size_t flying = fireworks.ps.front()->Particles().size();
    EffectManager::Instance()->PlayYanhuaEffect();
    // No time passes between the two counts, so a restart that cleared the particles would show as
    // a different number.
    EXPECT_EQ(fireworks.ps.front()->Particles().size(), flying);

    EffectManager::Instance()->StopYanhuaEffect();
    EXPECT_FALSE(fireworks.isPlaying);
    // Stopped but still alive: the flag drops at once while particles remain in flight.
    EXPECT_TRUE(fireworks.ps.front()->IsAlive());
}

} // namespace
