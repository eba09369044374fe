/*
 * Checks the GeneralUtils helpers that depend on screen size, canvases, cameras and physics
 * bodies, each against a small world built for the test. Screen points and overlay canvas
 * positions share one space with y going up, so the expected values are plain sums of parent
 * positions, offsets and pivots. Pointer tests feed the event system directly, while scrolling and
 * camera tests must step the world before the result can be read. Two fixtures hold the setups
 * used by more than one test: a canvas with an event system, and a scroll view with a grid of
 * items.
 */
#include "core/GeneralUtils.h"

#include "economy/CameraManager.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Vector2;

namespace {

// `tall` is just the expected answer: the pad test at the end reuses the type and stores there
// whether the screen counts as a pad.
struct ScreenCase {
    Vector2 size;
    bool tall;
};

TEST(GeneralUtilsUi, ATallScreenIsAtLeastTwiceAsTallAsWide) {
    // The limit is included: 2160 is exactly 2 × 1080 and counts, 2159 does not. A width of zero
    // gives false, although any height is at least twice zero.
    const ScreenCase cases[] = {
        {{1080, 1920}, false}, {{720, 1280}, false},  {{1080, 2159}, false}, {{1080, 2160}, true},
        {{1080, 2340}, true},  {{1920, 1080}, false}, {{0, 1280}, false},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(testing::Message() << sample.size.x << " x " << sample.size.y);
        EXPECT_EQ(GeneralUtils::IsiPhoneX(sample.size), sample.tall);
    }
}

TEST(GeneralUtilsUi, TheTallScreenTestReadsTheScreenTheInterfaceCovers) {
    TestWorld test;
    EXPECT_FALSE(GeneralUtils::IsiPhoneX()) << "the design screen without a canvas";
    engine::Canvas& canvas = uitest::MakeCanvas(test.GetWorld(), "Canvas");
    canvas.SetScreenSize({1080, 2340});
    EXPECT_TRUE(GeneralUtils::IsiPhoneX());
    // Changing the same canvas back shows that the size is read on each call and not kept from the
    // first.
    canvas.SetScreenSize({1080, 1920});
    EXPECT_FALSE(GeneralUtils::IsiPhoneX());
}

class TouchUiTest : public ::testing::Test {
protected:
    TestWorld test;
    // Members are initialised in the order they are declared, so the world has to come before the
    // event system and the canvas that are built in it.
    engine::World& world = test.GetWorld();
    engine::EventSystem& events = world.AddSystem<engine::EventSystem>(engine::SystemPhase::Input, world);
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");

    // The canvas centre is at (360, 640) on the screen.
    void PointAt(Vector2 screen) { events.Process(engine::PointerState{screen, false, false, false}); }
};

TEST_F(TouchUiTest, ThePointerIsOverTheInterfaceOnlyOverARaycastTarget) {
    // Centred on (360, 640), the button covers x 310 to 410 and y 590 to 690. The label sits 300
    // higher, around y = 940, and differs in refusing raycasts.
    uitest::MakeImage(world, canvas.GetGameObject(), "Button", {0, 0}, {100, 100});
    engine::Image& label = uitest::MakeImage(world, canvas.GetGameObject(), "Label", {0, 300}, {100, 100});
    label.SetRaycastTarget(false);

    PointAt({360, 640});
    EXPECT_TRUE(GeneralUtils::IsTouchUI());
    PointAt({360, 200});
    EXPECT_FALSE(GeneralUtils::IsTouchUI()) << "empty space";
    PointAt({360, 940});
    EXPECT_FALSE(GeneralUtils::IsTouchUI()) << "an image that is not a raycast target";
    // The pointer still rests on the label here, so this answer can only come from the point
    // passed in. (400, 600) is inside the button, while x = 500 is past its right edge at 410.
    EXPECT_TRUE(GeneralUtils::IsTouchUI(Vector2{400, 600}));
    EXPECT_FALSE(GeneralUtils::IsTouchUI(Vector2{500, 600}));
}

TEST(GeneralUtilsUi, WithoutAnEventSystemNothingIsTouched) {
    TestWorld test;
    engine::Canvas& canvas = uitest::MakeCanvas(test.GetWorld(), "Canvas");
    uitest::MakeImage(test.GetWorld(), canvas.GetGameObject(), "Button", {0, 0}, {100, 100});
    EXPECT_FALSE(GeneralUtils::IsTouchUI());
    EXPECT_FALSE(GeneralUtils::IsTouchUI(Vector2{360, 640}));
}

TEST(GeneralUtilsUi, WidgetCentresAndCanvasPointsFollowPivotsAndParents) {
    TestWorld test;
    engine::Canvas& canvas = uitest::MakeCanvas(test.GetWorld(), "Canvas");
    engine::RectTransform& panel = uitest::MakeRect(test.GetWorld(), canvas.GetGameObject(), "Panel", {100, 50});
    engine::RectTransform& widget = uitest::MakeRect(test.GetWorld(), panel.GetGameObject(), "Widget", {}, {80, 40});
    // With the pivot at the top left, the centre lies half the size away from it: 40 to the right
    // and 20 down.
    widget.SetPivot({0, 1});
    widget.SetAnchoredPosition({10, 20});

    const engine::Vector3 centre = GeneralUtils::GetWidgetWorldPoint(widget);
    EXPECT_EQ(centre, (engine::Vector3{360 + 100 + 10 + 40, 640 + 50 + 20 - 20, 0}));
    // The panel's origin is at (460, 690) and the centre at (510, 690), which leaves (50, 0) in
    // the panel's own space.
    EXPECT_EQ(GeneralUtils::GetWorldPointInWidget(panel, centre), (engine::Vector3{50, 0, 0}));

    const auto local = GeneralUtils::WorldToCanvasPos(panel, {500, 700, 9});
    ASSERT_TRUE(local.has_value());
    // 500 - 460 = 40 and 700 - 690 = 10; the depth of 9 plays no part.
    EXPECT_EQ(*local, (Vector2{40, 10}));
}

// A 100 × 100 viewport over a 300 × 500 content with 100 × 100 items on a grid.
class CenterOnItemTest : public ::testing::Test {
protected:
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    engine::RectTransform& viewport = uitest::MakeRect(world, canvas.GetGameObject(), "Viewport", {}, {100, 100});
    engine::ScrollRect& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = uitest::MakeRect(world, viewport.GetGameObject(), "Content", {}, {300, 500});

    CenterOnItemTest() {
        // Anchors and pivot at the top left make item offsets count from that corner. Normalized
        // position (0, 1) is then the left and top end, the start for each scroll.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({0, 1});
        content.SetPivot({0, 1});
        scroll.SetContent(&content);
        scroll.SetNormalizedPosition({0, 1});
    }

    // The item in column `column` and row `row` from the top-left.
    engine::RectTransform& Item(int column, int row) {
        engine::RectTransform& item = uitest::MakeRect(world, content.GetGameObject(), "Item");
        item.SetAnchorMin({0, 1});
        item.SetAnchorMax({0, 1});
        item.SetPivot({0, 1});
        item.SetAnchoredPosition({100.0f * column, -100.0f * row});
        return item;
    }

    static void ExpectNear(Vector2 actual, Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4);
        EXPECT_NEAR(actual.y, expected.y, 1e-4);
    }
};

TEST_F(CenterOnItemTest, ScrollsTheItemToTheMiddleOverOneRealSecondThenCallsBack) {
    // A time scale of zero stops game time, so the scroll can finish only if it runs on real time.
    // The steps add up to 1.1 seconds, just past its one second. Item (1, 2) has its centre 150
    // right and 250 down; less half the viewport that is 100 of 200 and 200 of 400 hidden units,
    // so both axes end at 0.5.
    test.GetWorld().GetTime().SetTimeScale(0);
    int calls = 0;
    GeneralUtils::CenterOnItem(scroll, viewport, content, Item(1, 2), [&] { ++calls; });
    test.Step(0.5);
    EXPECT_EQ(calls, 0);
    test.Step(0.6);
    ExpectNear(scroll.NormalizedPosition(), {0.5f, 0.5f});
    EXPECT_EQ(calls, 1);
}

TEST_F(CenterOnItemTest, ItemsNearTheEdgesScrollOnlyAsFarAsTheContentGoes) {
    // Vertical positions count from the bottom: row 3 needs 350 - 50 = 300 of 400 units, so y = 1
    // - 0.75 = 0.25. The corner items need exactly none or the whole of the hidden length.
    const struct {
        int column;
        int row;
        Vector2 end;
    } cases[] = {{0, 0, {0, 1}}, {2, 4, {1, 0}}, {1, 3, {0.5f, 0.25f}}};
    for (const auto& sample : cases) {
        SCOPED_TRACE(testing::Message() << sample.column << ", " << sample.row);
        scroll.SetNormalizedPosition({0, 1});
        GeneralUtils::CenterOnItem(scroll, viewport, content, Item(sample.column, sample.row));
        test.Step(1.1);
        ExpectNear(scroll.NormalizedPosition(), sample.end);
    }
}

TEST_F(CenterOnItemTest, AnAxisWhoseContentFitsTheViewportStays) {
    // The content is now as wide as the viewport, so no horizontal length is hidden to divide by.
    // The x value must stay exactly 0, hence the exact comparison, while y still moves to 0.5.
    content.SetSizeDelta({100, 500});
    scroll.SetNormalizedPosition({0, 1});
    GeneralUtils::CenterOnItem(scroll, viewport, content, Item(0, 2));
    test.Step(1.1);
    const Vector2 end = scroll.NormalizedPosition();
    EXPECT_EQ(end.x, 0);
    EXPECT_NEAR(end.y, 0.5f, 1e-4);
}

} // namespace

TEST(GeneralUtilsUi, AWideScreenIsAPad) {
    // A width of 0.75 of the height counts as a pad and 0.7 does not, so the limit lies between
    // them. An empty screen gives false.
    for (const ScreenCase& c : {ScreenCase{{1536, 2048}, true}, ScreenCase{{700, 1000}, false},
                                ScreenCase{{1080, 1920}, false}, ScreenCase{{0, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << c.size.x << " x " << c.size.y);
        EXPECT_EQ(GeneralUtils::IsPad(c.size), c.tall);
    }
}

// The 2D form reads the screen point through the game camera; the other as an overlay canvas does.
TEST(GeneralUtilsUi, TheTwoDimensionalCanvasPointGoesThroughTheGameCamera) {
    TestWorld test;
    engine::Canvas& canvas = uitest::MakeCanvas(test.GetWorld(), "Canvas");
    engine::RectTransform& panel = uitest::MakeRect(test.GetWorld(), canvas.GetGameObject(), "Panel", {100, 50});
    EXPECT_FALSE(GeneralUtils::WorldToCanvasPos(panel, {500, 700, 0}, true).has_value()); // no game camera yet

    engine::GameObject& eye = test.GetWorld().CreateGameObject("Camera");
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.SetPixelSize({720, 1280});
    CameraManager& cameras = eye.AddComponent<CameraManager>();
    // The manager is given one step before its current camera is read; the assertion guards the
    // comparisons below, which would otherwise run without a game camera.
    test.Step(0.1);
    ASSERT_EQ(cameras.CurCamera.Get(), &camera);

    // The expected point is worked out by hand along the same path: screen to world by the camera,
    // then into the panel's space.
    const engine::Vector3 world = camera.ScreenToWorld({500, 700});
    const engine::Vector3 local = panel.GetTransform().InverseTransformPoint(world);
    const auto through = GeneralUtils::WorldToCanvasPos(panel, {500, 700, 9}, true);
    ASSERT_TRUE(through.has_value());
    EXPECT_EQ(*through, (Vector2{local.x, local.y}));
    const auto overlay = GeneralUtils::WorldToCanvasPos(panel, {500, 700, 9}, false);
    ASSERT_TRUE(overlay.has_value());
    EXPECT_EQ(*overlay, (Vector2{40, 10}));
}

TEST(GeneralUtilsUi, ResettingTheVelocityStopsTheBodyAndLeavesAnObjectWithoutOne) {
    TestWorld test;
    engine::GameObject& thrown = test.GetWorld().CreateGameObject("Coin");
    engine::Rigidbody2D& body = thrown.AddComponent<engine::Rigidbody2D>();
    body.SetVelocity({3, -4});
    GeneralUtils::ResetVelocity2D(thrown);
    EXPECT_EQ(body.Velocity(), (Vector2{0, 0}));
    // Passes if the call simply returns on an object that has no body.
    GeneralUtils::ResetVelocity2D(test.GetWorld().CreateGameObject("Plain"));
}
