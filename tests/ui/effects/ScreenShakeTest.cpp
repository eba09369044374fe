/*
 * Asks for a screen shake twice, half a second apart, and watches the camera's viewport and the
 * shared isshakeCamera flag. The second request must not lengthen the shake, and the viewport must
 * end exactly where it began.
 */
#include "ui/effects/ScreenShake.h"

#include "engine/render2d/Camera.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenShake, TwoRequestsHalfASecondApartMakeOneShakeOfOneSecondOfGameTime) {
    GameFixture game;
    game.StartGame();
    engine::Camera& camera = game.world.GetWorld().CreateGameObject("Camera").AddComponent<engine::Camera>();
    EffectManager& effects = *EffectManager::Instance();
    bool moved = false;

    effects.PlayScreenShake();
    for (int frame = 0; frame < 30; ++frame) {
        game.world.RunFrames(1);
        moved = moved || camera.ViewportRect().x != 0;
        EXPECT_LE(std::abs(camera.ViewportRect().x), 0.005f);
    }
    effects.PlayScreenShake();
    // The clock reaches 0.95 seconds here and 1.05 after the next step. A shake restarted by the
    // second request would last until 1.5 and fail the check that it is over.
    game.world.Step(0.45);
    EXPECT_TRUE(ScreenShake::isshakeCamera);
    game.world.Step(0.1);

    EXPECT_TRUE(moved);
    EXPECT_FALSE(ScreenShake::isshakeCamera);
    EXPECT_EQ(camera.ViewportRect().x, 0);
    EXPECT_EQ(camera.ViewportRect().width, 1);
}

} // namespace
