#include "economy/CameraManager.h"

#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/TestWorld.h"
#include "ui/decorators/Ripple.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraManager, TheWorldIsSixPointFourUnitsWideOnEveryScreen) {
    struct Case {
        engine::Vector2 screen;
        float orthographicSize, height;
    };
    const Case cases[] = {
        {{1080, 1920}, 5.6889f, 11.3778f},
        {{1080, 2340}, 6.9333f, 13.8667f},
        {{1536, 2048}, 4.2667f, 8.5333f},
        {{720, 1280}, 5.6889f, 11.3778f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << " × " << c.screen.y);
        TestWorld test;
        engine::GameObject& object = test.GetWorld().CreateGameObject("camera");
        object.SetActive(false);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetPixelSize(c.screen);
        auto& cameras = object.AddComponent<CameraManager>();
        object.SetActive(true);
        EXPECT_NEAR(camera.OrthographicSize(), c.orthographicSize, 1e-4);
        EXPECT_NEAR(CameraManager::ScreenHeight2D, c.height, 1e-4);
        EXPECT_NEAR(camera.WorldView().width, 6.4f, 1e-4);
        EXPECT_FALSE(cameras.CurCamera);
        test.RunFrames(1);
        EXPECT_EQ(cameras.CurCamera.Get(), &camera);
    }
}

// A press and a release on the world, `slide` pixels apart, then `seconds` of frames: the ripple left standing.
struct Left {
    bool ripple = false;
    float x = 99;
};

Left RippleAfter(float slide, double seconds) {
    EconomyFixture economy;
    engine::World& world = economy.game.world.GetWorld();
    engine::PointerState pointer;
    engine::InstallUi(world, [&pointer] {
        engine::PointerState state = pointer;
        pointer.down = pointer.up = false;
        return state;
    });
    engine::GameObject& object = world.CreateGameObject("camera");
    object.SetActive(false);
    object.AddComponent<engine::Camera>().SetPixelSize({720, 1280});
    object.AddComponent<CameraManager>();
    object.SetActive(true);
    economy.game.world.RunFrames(1);
    pointer = {{360, 640}, true, false, true};
    economy.game.world.RunFrames(1);
    pointer = {{360, 640 + slide}, false, true, false};
    economy.game.world.RunFrames(1);
    economy.game.world.RunFrames(static_cast<int>(seconds * 60));
    const Ripple* ripple = world.FindObjectOfType<Ripple>();
    return ripple ? Left{true, ripple->GetGameObject().GetTransform().Position().x} : Left{};
}

TEST(CameraManager, ATapOnTheWorldLeavesARippleThatGoesAndASlideLeavesNone) {
    const Left tapped = RippleAfter(0, 0.1);
    ASSERT_TRUE(tapped.ripple);
    EXPECT_NEAR(tapped.x, 0, 1e-3) << "at the tap, the screen's middle";
    EXPECT_FALSE(RippleAfter(0, 1.0).ripple) << "gone after its half second";
    EXPECT_FALSE(RippleAfter(40, 0.1).ripple);
}

} // namespace
