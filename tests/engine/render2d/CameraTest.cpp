/*
 * Checks the camera's mapping between world, screen and viewport, its visibility tests, and the
 * choice of the main camera. The fixture puts one camera at (10, -3) with a half height of 5.68 in
 * a world whose screen is 720 by 1280, and the expected numbers follow from that.
 */
#include "engine/render2d/Camera.h"

#include "engine/scene/Transform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

class CameraTest : public ::testing::Test {
protected:
    TestWorld test;
    // Built from the world above, so it must stay declared after it.
    engine::Camera& camera = test.GetWorld().CreateGameObject("Camera").AddComponent<engine::Camera>();

    CameraTest() {
        camera.SetOrthographicSize(5.68f);
        camera.GetTransform().SetPosition({10, -3, -10});
    }
};

TEST_F(CameraTest, WorldToScreenAndBackRoundTrips) {
    const Vector3 points[] = {{10, -3, 0}, {12.5f, 1, 0}, {7, -8, 0}, {0, 0, 0}};
    for (const Vector3& point : points) {
        const Vector2 screen = camera.WorldToScreen(point);
        const Vector3 back = camera.ScreenToWorld(screen);
        EXPECT_NEAR(back.x, point.x, 1e-4);
        EXPECT_NEAR(back.y, point.y, 1e-4);
    }
    // The camera's own position lands in the middle of the width, 720 / 2 = 360. One half height
    // above it is the top edge, 1280, so screen y grows upwards.
    EXPECT_NEAR(camera.WorldToScreen({10, -3, 0}).x, 360, 1e-3);
    EXPECT_NEAR(camera.WorldToScreen({10, -3 + 5.68f, 0}).y, 1280, 1e-3);
    EXPECT_NEAR(camera.WorldView().width, 2 * 5.68f * 720 / 1280, 1e-4);
}

TEST_F(CameraTest, AViewportRectMovesAndShrinksTheView) {
    camera.SetViewportRect({0.5f, 0, 0.5f, 1});
    // The view now fills the right half, from 360 to 720, whose middle is 540.
    EXPECT_NEAR(camera.WorldToScreen({10, -3, 0}).x, 540, 1e-3);
    // Viewport values run from 0 to 1 inside that half: (540 - 360) / 360 = 0.5 and 320 / 1280 =
    // 0.25.
    const Vector2 viewport = camera.WorldToViewport(camera.ScreenToWorld({540, 320}));
    EXPECT_NEAR(viewport.x, 0.5f, 1e-5);
    EXPECT_NEAR(viewport.y, 0.25f, 1e-5);
}

TEST_F(CameraTest, OnScreenIsStrictAtTheEdgesAndBoundsCountWhenTheyOverlap) {
    const Rect view = camera.WorldView();
    EXPECT_TRUE(camera.IsOnScreen(Vector3{10, -3, 0}));
    EXPECT_FALSE(camera.IsOnScreen(Vector3{view.x, -3, 0}));
    EXPECT_FALSE(camera.IsOnScreen(Vector3{10, view.y + view.height, 0}));
    EXPECT_FALSE(camera.IsOnScreen(Vector3{view.x - 0.5f, -3, 0}));
    // This one reaches from 1 left of the edge to 0.5 inside it, so it overlaps; the next ends 1
    // short of the edge.
    EXPECT_TRUE(camera.IsOnScreen(Rect{view.x - 1, -3, 1.5f, 1}));
    EXPECT_FALSE(camera.IsOnScreen(Rect{view.x - 2, -3, 1, 1}));
}

TEST_F(CameraTest, MainIsTheFirstActiveCamera) {
    EXPECT_EQ(engine::Camera::Main(), &camera);
    camera.GetGameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

// Main skips its search while no camera exists at all, so every camera made, copied or gone must count.
TEST_F(CameraTest, MainFindsACopiedCameraAndNoneOnceAllAreGone) {
    engine::World& world = test.GetWorld();
    engine::GameObject& copy = world.Instantiate(camera.GetGameObject());
    world.Destroy(camera.GetGameObject());
    // A frame is run so that the destroyed camera is gone before Main is asked.
    test.RunFrames(1);
    EXPECT_EQ(engine::Camera::Main(), copy.GetComponent<engine::Camera>());
    EXPECT_FLOAT_EQ(engine::Camera::Main()->OrthographicSize(), 5.68f);
    world.Destroy(copy);
    test.RunFrames(1);
    EXPECT_FALSE(engine::Camera::AnyAlive());
    EXPECT_EQ(engine::Camera::Main(), nullptr);
}

} // namespace
