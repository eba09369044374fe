/*
 * Two behaviours of CameraManager are tested here: fitting an orthographic camera to the screen's
 * shape, and leaving a Ripple where the world is tapped. The first test builds a bare world per
 * screen size. The second goes through RippleAfter, which plays a scripted press and release
 * through the UI's pointer feed, runs frames and counts the ripples left among the scene's root
 * objects.
 */
#include "economy/CameraManager.h"

#include "engine/render2d/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"
#include "ui/decorators/Ripple.h"

#include <gtest/gtest.h>

namespace {

// The width is fixed at 6.4 units, so the height is 6.4 × y / x and the orthographic size is half
// of that. For 1080 × 1920: 6.4 × 1920 / 1080 = 11.3778, half of which is 5.6889.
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
        // The object stays inactive until the pixel size is set and both components are attached,
        // so activation works from the final screen size. The sizes are expected right after it,
        // before a frame has run.
        object.SetActive(false);
        auto& camera = object.AddComponent<engine::Camera>();
        camera.SetPixelSize(c.screen);
        auto& cameras = object.AddComponent<CameraManager>();
        object.SetActive(true);
        EXPECT_NEAR(camera.OrthographicSize(), c.orthographicSize, 1e-4);
        EXPECT_NEAR(CameraManager::ScreenHeight2D, c.height, 1e-4);
        EXPECT_NEAR(camera.WorldView().width, 6.4f, 1e-4);
        // CurCamera is still empty after activation and is filled in by the first frame, unlike
        // the sizes above.
        EXPECT_FALSE(cameras.CurCamera);
        test.RunFrames(1);
        EXPECT_EQ(cameras.CurCamera.Get(), &camera);
    }
}

// A press at the screen's middle and a release `slide` pixels further, then `seconds` of frames.
struct Tap {
    float slide = 0;
    bool repeatedRelease = false; // the pointer feed keeps reporting the release, frame after frame
    bool overInterface = false;   // a button under the finger
};

// The ripples standing afterwards, and where the first one is.
struct Left {
    int ripples = 0;
    float x = 99;
};

Left RippleAfter(const Tap& tap, double seconds) {
    EconomyFixture economy;
    engine::World& world = economy.game.world.GetWorld();
    engine::PointerState pointer;
    engine::InstallUi(world, [&pointer, &tap] {
        engine::PointerState state = pointer;
        // The feed hands out a copy taken before the edges are cleared, so a press or release is
        // seen by one read only. With repeatedRelease the flags stay set and later reads report
        // the release again.
        if (!tap.repeatedRelease) pointer.down = pointer.up = false;
        return state;
    });
    if (tap.overInterface) {
        engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
        uitest::MakeImage(world, canvas.GetGameObject(), "button", {0, 0}, {200, 200});
    }
    engine::GameObject& object = world.CreateGameObject("camera");
    object.SetActive(false);
    object.AddComponent<engine::Camera>().SetPixelSize({720, 1280});
    object.AddComponent<CameraManager>();
    object.SetActive(true);
    economy.game.world.RunFrames(1);
    pointer = {{360, 640}, true, false, true};
    economy.game.world.RunFrames(1);
    // The slide moves the pointer in y alone, so x stays at the middle of the 720-pixel width.
    pointer = {{360, 640 + tap.slide}, false, true, false};
    economy.game.world.RunFrames(1);
    economy.game.world.RunFrames(static_cast<int>(seconds * 60));
    Left left;
    for (const auto& root : world.ActiveScene().Roots()) {
        const Ripple* ripple = root->GetComponent<Ripple>();
        if (!ripple) continue;
        if (left.ripples++ == 0) left.x = root->GetTransform().Position().x;
    }
    return left;
}

TEST(CameraManager, ATapOnTheWorldLeavesOneRippleThatGoes) {
    struct Case {
        const char* what;
        Tap tap;
        double seconds;
        int ripples;
    };
    // A ripple lives half a second: 0.1 s (6 frames) still finds it, 1.0 s (60 frames) does not.
    // The repeated release is checked at 0.3 s, while the first ripple still stands, so extra ones
    // would add to the count.
    const Case cases[] = {
        {"a tap", {}, 0.1, 1},
        {"gone after its half second", {}, 1.0, 0},
        {"a slide", {.slide = 40}, 0.1, 0},
        {"a release reported again in later frames", {.repeatedRelease = true}, 0.3, 1},
        {"a tap on a button", {.overInterface = true}, 0.1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Left left = RippleAfter(c.tap, c.seconds);
        EXPECT_EQ(left.ripples, c.ripples);
        if (left.ripples > 0) {
            EXPECT_NEAR(left.x, 0, 1e-3) << "at the tap, the screen's middle";
        }
    }
}

} // namespace
