/*
 * Tests how a scroll view moves its content inside a viewport by normalized position, clamping,
 * drags, the wheel and a linked scrollbar. The fixture puts an 800 x 1000 content in a 400 x 400
 * viewport, and the tests read the content's anchored position after each action. Most call the
 * scroll rect directly; the wheel test installs the interface system and runs frames, so its input
 * comes through the pointer source.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::Vector2;

namespace {

class ScrollRectTest : public ::testing::Test {
protected:
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    engine::RectTransform& viewport = uitest::MakeRect(world, canvas.GetGameObject(), "Viewport", {}, {400, 400});
    engine::ScrollRect& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = uitest::MakeRect(world, viewport.GetGameObject(), "Content", {}, {800, 1000});

    ScrollRectTest() {
        // The content hangs by its top-left corner from the viewport's, so {0, 0} is the start of
        // the list. The hidden length is 400 across and 600 down: x runs from 0 to -400 and y from
        // 0 to 600.
        content.SetAnchorMin({0, 1});
        content.SetAnchorMax({0, 1});
        content.SetPivot({0, 1});
        content.SetAnchoredPosition({0, 0});
        scroll.SetContent(&content);
    }
};

TEST_F(ScrollRectTest, NormalizedPositionMapsTheHiddenLengthAndClamps) {
    EXPECT_EQ(scroll.NormalizedPosition(), (Vector2{0, 1}));
    // Vertically 1 is the top and 0 the bottom, so this asks for half of 400 across and the full
    // 600 down.
    scroll.SetNormalizedPosition({0.5f, 0});
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{-200, 600}));
    scroll.SetNormalizedPosition({2, -1});
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{-400, 600}));
    EXPECT_EQ(scroll.NormalizedPosition(), (Vector2{1, 0}));
}

TEST_F(ScrollRectTest, ClampKeepsLargeContentOverTheViewAndSmallContentAtTheStart) {
    content.SetAnchoredPosition({100, -50});
    scroll.Clamp();
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 0}));
    content.SetAnchoredPosition({-900, 900});
    scroll.Clamp();
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{-400, 600}));

    // Smaller than the view on both axes, so there is no hidden length to divide by and the
    // normalized position reads as the start.
    content.SetSizeDelta({100, 100});
    content.SetAnchoredPosition({150, -150});
    scroll.Clamp();
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(scroll.NormalizedPosition(), (Vector2{0, 1}));
}

TEST_F(ScrollRectTest, DragsAreClampedAndOnlyMoveEnabledAxes) {
    scroll.SetHorizontal(false);
    const auto drag = [&](Vector2 from, Vector2 to) {
        scroll.OnBeginDrag({from, from, {}});
        scroll.OnDrag({to, from, to - from});
        scroll.OnEndDrag({to, from, {}});
    };
    drag({300, 600}, {200, 900});
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 300}));
    // From 300 a further 600 would make 900, so the drag stops at the limit of 600.
    drag({300, 600}, {300, 1200});
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 600}));
    drag({300, 600}, {300, 0});
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 0}));
}

// A list that only scrolls up and down keeps its place across, narrower than the view and off its left edge.
TEST_F(ScrollRectTest, ADisabledAxisIsNotClamped) {
    // With this axis enabled, a content narrower than the view would be pulled back to x 0.
    scroll.SetHorizontal(false);
    content.SetSizeDelta({200, 1000});
    content.SetAnchoredPosition({100, 0});
    scroll.OnBeginDrag({{300, 600}, {300, 600}, {}});
    scroll.OnDrag({{300, 900}, {300, 600}, {0, 300}});
    scroll.OnEndDrag({{300, 900}, {300, 600}, {}});
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{100, 300}));
    scroll.Clamp();
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{100, 300}));
}

// The wheel moves the list under the pointer a step a notch, in bounds; a list elsewhere or covered stays.
TEST_F(ScrollRectTest, TheWheelScrollsTheListUnderThePointer) {
    engine::PointerState pointer;
    engine::InstallUi(world, [&pointer] {
        // The notches are handed out once and then cleared, so a turn counts for one read and a
        // later one sees a still wheel.
        engine::PointerState now = pointer;
        pointer.scroll = 0;
        return now;
    });
    // It hangs on the viewport and not on the content, so it stays under the pointer while the
    // list scrolls.
    auto& back = uitest::MakeImage(world, viewport.GetGameObject(), "Back", {}, {400, 400});
    const Vector2 overList = back.Rect().ScreenPoint();
    const auto turn = [&](Vector2 at, float notches) {
        pointer = {at, false, false, false, notches};
        test.RunFrames(1);
        return content.AnchoredPosition().y;
    };
    EXPECT_EQ(turn(overList, -1), engine::ScrollRect::WheelStep) << "a notch towards the player goes down the list";
    EXPECT_EQ(turn(overList, -10), 600) << "as far as the list goes";
    EXPECT_EQ(turn(overList, 2), 600 - 2 * engine::ScrollRect::WheelStep);
    // The view reaches 200 above its centre, so a point 400 above is well outside it.
    EXPECT_EQ(turn(overList + Vector2{0, 400}, -1), 600 - 2 * engine::ScrollRect::WheelStep) << "not over the list";
    // Added to the canvas after the viewport and as large as the canvas, so it is drawn over the
    // whole list.
    auto& cover = uitest::MakeImage(world, canvas.GetGameObject(), "Cover", {}, {720, 1280});
    EXPECT_EQ(turn(overList, -1), 600 - 2 * engine::ScrollRect::WheelStep) << "under something drawn over it";
    cover.GetGameObject().SetActive(false);
    EXPECT_EQ(turn(overList, -1), 600 - engine::ScrollRect::WheelStep);
}

TEST_F(ScrollRectTest, ALinkedScrollbarFollowsAndDrives) {
    auto& barRect = uitest::MakeRect(world, canvas.GetGameObject(), "Bar", {300, 0}, {20, 400});
    auto& bar = barRect.GetGameObject().AddComponent<engine::Scrollbar>();
    bar.SetDirection(engine::ScrollbarDirection::BottomToTop);
    auto& handle = uitest::MakeRect(world, barRect.GetGameObject(), "Handle");
    bar.SetHandleRect(&handle);
    scroll.SetVerticalScrollbar(&bar);

    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.25f);
    // The bar's size is the visible share, 400 / 1000. The handle travels over the remaining 0.6,
    // so its lower edge is at 0.25 * 0.6 = 0.15 and its upper edge 0.4 higher.
    EXPECT_FLOAT_EQ(bar.Size(), 0.4f);
    EXPECT_FLOAT_EQ(handle.AnchorMin().y, 0.15f);
    EXPECT_FLOAT_EQ(handle.AnchorMax().y, 0.55f);

    // The link also works the other way: value 1 on a bottom-to-top bar is the top of the list.
    bar.SetValue(1);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
    EXPECT_EQ(content.AnchoredPosition(), (Vector2{0, 0}));
}

} // namespace
