#include "economy/CameraManager.h"

#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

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

} // namespace
