/*
 * Checks where a child rect lands, and how large it is, from its parent's rect, its anchors,
 * pivot, size delta and offsets. The fixture holds a world with a 400 x 200 parent, and most tests
 * hang children on it and compare what they report with fixed numbers. Several then change what
 * the child depends on, such as the parent's size or the hierarchy, and read again without running
 * a frame. The last two turn to screen points under an overlay canvas and to finding a rect among
 * an object's components.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"

#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

using engine::Rect;
using engine::Vector2;

namespace {

struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedInParent; // the child's rect in the parent's local space (parent 400 x 200, pivot centre)
};

class RectTransformTest : public ::testing::Test {
protected:
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::GameObject& parentObject = world.CreateGameObject("Parent");
    engine::RectTransform& parent = parentObject.AddComponent<engine::RectTransform>();

    RectTransformTest() { parent.SetSizeDelta({400, 200}); }

    // GetRect is measured from the child's own pivot, and the local position says where that pivot
    // lies in the parent, so their sum is the rect in parent space. Rotation and scale are left
    // out, so it suits only children that have neither.
    static Rect InParent(const engine::RectTransform& child) {
        const Rect own = child.GetRect();
        const engine::Vector3 at = child.GetTransform().LocalPosition();
        return {own.x + at.x, own.y + at.y, own.width, own.height};
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
    // Anchors are fractions of the parent, so {1, 1} is its corner (200, 100). In the upper-right
    // case the offset (-5, -5) puts the pivot at (195, 95), and a 40 x 30 rect with pivot {1, 1}
    // then starts at (155, 65). Between stretched anchors the size delta is added to the parent's
    // size: 400 - 20 = 380 wide.
    const RectCase cases[] = {
        {"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        {"lower-left corner, pivot lower-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
        {"upper-right corner, pivot upper-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {40, 30}, {155, 65, 40, 30}},
        {"stretched fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        {"stretched with a negative size delta insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {-190, -80, 380, 160}},
        {"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {-200, 40, 400, 60}},
        {"pivot top-left at the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {80, 40}, {0, -40, 80, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& child = uitest::MakeRect(world, parentObject, c.name);
        child.SetAnchorMin(c.anchorMin);
        child.SetAnchorMax(c.anchorMax);
        child.SetPivot(c.pivot);
        child.SetSizeDelta(c.sizeDelta);
        child.SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(InParent(child), c.expectedInParent);
        EXPECT_EQ(child.AnchoredPosition(), c.anchoredPosition);
    }
}

TEST_F(RectTransformTest, OffsetsSetTheEdgesOfAStretchedRect) {
    auto& child = uitest::MakeRect(world, parentObject, "Inset");
    child.Stretch();
    // The offsets move the lower-left corner from (-200, -100) to (-190, -80) and the upper-right
    // from (200, 100) to (170, 60), which leaves 360 x 140.
    child.SetOffsetMin({10, 20});
    child.SetOffsetMax({-30, -40});
    EXPECT_EQ(InParent(child), (Rect{-190, -80, 360, 140}));
    EXPECT_EQ(child.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child.OffsetMax(), (Vector2{-30, -40}));
}

TEST_F(RectTransformTest, ResizingTheParentKeepsChildrenOnTheirAnchors) {
    auto& corner = uitest::MakeRect(world, parentObject, "Corner", {}, {20, 20});
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetAnchoredPosition({-10, -10});
    auto& fill = uitest::MakeRect(world, parentObject, "Fill");
    fill.Stretch();
    // Two levels below the rect that is resized, so the change has to pass through the stretched
    // one to reach it.
    auto& grandchild = uitest::MakeRect(world, fill.GetGameObject(), "Grandchild", {}, {10, 10});
    grandchild.SetAnchorMin({0, 0});
    grandchild.SetAnchorMax({0, 0});

    parent.SetSizeDelta({600, 300});

    // The parent's corner is now (300, 150); the centre sits 10 in from it at (290, 140), and half
    // the size of 20 less gives the edge (280, 130).
    EXPECT_EQ(InParent(corner), (Rect{280, 130, 20, 20}));
    EXPECT_EQ(fill.Size(), (Vector2{600, 300}));
    EXPECT_EQ(grandchild.GetTransform().LocalPosition().x, -300.0f);
    EXPECT_EQ(corner.AnchoredPosition(), (Vector2{-10, -10}));
}

// Sizes are kept between reads: a stretched rect must follow whatever its size hangs on, at once.
TEST_F(RectTransformTest, AKeptSizeFollowsEveryChangeItHangsOn) {
    auto& fill = uitest::MakeRect(world, parentObject, "Fill");
    fill.Stretch();
    auto& inner = uitest::MakeRect(world, fill.GetGameObject(), "Inner");
    inner.Stretch();
    engine::GameObject& bare = world.CreateGameObject("Bare");
    EXPECT_EQ(inner.Size(), (Vector2{400, 200})); // read once, so it is kept

    struct Step {
        const char* name;
        std::function<void()> change;
        Vector2 innerSize;
    };
    // The steps build on one another, and the inner rect has no inset, so it shows the middle's
    // size throughout. The inset takes 600 x 300 to 590 x 280. Under an object with no rect the
    // parent size counts as zero, leaving (-10, -20); a 50 x 40 rect there gives 40 x 20.
    const Step steps[] = {
        {"the parent resized",
         [&] {
             parent.SetSizeDelta({600, 300});
         },
         {600, 300}},
        {"the middle inset",
         [&] {
             fill.SetOffsetMin({10, 20});
         },
         {590, 280}},
        {"the middle moved under an object with no rect: only its inset is left",
         [&] { fill.GetTransform().SetParent(&bare.GetTransform()); },
         {-10, -20}},
        {"that object given a rect",
         [&] {
             bare.AddComponent<engine::RectTransform>().SetSizeDelta({50, 40});
         },
         {40, 20}},
        {"the middle back under the parent",
         [&] { fill.GetTransform().SetParent(&parentObject.GetTransform()); },
         {590, 280}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // This read also renews the kept size, so the next step starts from a value that has to be
        // dropped.
        EXPECT_EQ(inner.Size(), step.innerSize);
    }
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto& child = uitest::MakeRect(world, parentObject, "Moved");
    child.SetAnchorMin({0, 0});
    child.SetAnchorMax({0, 0});
    // The anchor is the parent's lower-left corner (-200, -100), so the anchored position is (-150
    // + 200, -50 + 100).
    child.GetTransform().SetLocalPosition({-150, -50, 0});
    EXPECT_EQ(child.AnchoredPosition(), (Vector2{50, 50}));
}

TEST_F(RectTransformTest, ScreenPointsOfAnOverlayCanvasAreItsWorldPoints) {
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    // The canvas centre is (360, 640) on screen, so the button's centre is (460, 440) with its
    // edges 25 away. A point 20 off is inside, one 30 off is not.
    auto& button = uitest::MakeRect(world, canvas.GetGameObject(), "Button", {100, -200}, {50, 50});
    EXPECT_EQ(canvas.CanvasSize(), (Vector2{720, 1280}));
    EXPECT_EQ(button.ScreenPoint(), (Vector2{460, 440}));
    EXPECT_TRUE(button.ContainsScreenPoint({480, 460}));
    EXPECT_FALSE(button.ContainsScreenPoint({490, 440}));
    const auto local = button.ScreenToLocal({470, 430});
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(*local, (Vector2{10, -10}));
}

} // namespace

// Rects are found by their kind, not by a cast: the look must still tell them from every other component.
TEST_F(RectTransformTest, ARectIsFoundAmongOtherComponentsOnMadeClonedAndBareObjects) {
    engine::GameObject& made = world.CreateGameObject("made");
    made.AddComponent<engine::SpriteRenderer>();
    engine::RectTransform& rect = made.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({30, 40});
    made.AddComponent<engine::Image>();
    engine::GameObject& clone = world.Instantiate(made);
    engine::GameObject& bare = world.CreateGameObject("bare");
    bare.AddComponent<engine::SpriteRenderer>();
    bare.AddComponent<engine::SortingGroup>();
    engine::GameObject& dropped = world.CreateGameObject("dropped");
    // The rect is removed at once, so a lookup that still remembers it would fail the last case.
    world.DestroyImmediate(dropped.AddComponent<engine::RectTransform>());
    dropped.AddComponent<engine::SpriteRenderer>();
    struct Case {
        const char* name;
        engine::GameObject& object;
        bool hasRect;
    };
    const Case cases[] = {
        {"made", made, true}, {"cloned", clone, true}, {"bare", bare, false}, {"dropped", dropped, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RectTransform* found = engine::RectTransform::Of(c.object);
        ASSERT_EQ(found != nullptr, c.hasRect);
        EXPECT_EQ(c.object.GetComponents<engine::RectTransform>().size(), c.hasRect ? 1u : 0u);
        EXPECT_NE(c.object.GetComponent<engine::SpriteRenderer>(), nullptr);
        if (found) {
            EXPECT_EQ(found->SizeDelta(), Vector2(30, 40));
        }
    }
    EXPECT_EQ(engine::RectTransform::Of(made), &rect);
    // The clone has the same size but must answer with its own component, not the one it was
    // copied from.
    EXPECT_NE(engine::RectTransform::Of(clone), &rect);
    EXPECT_EQ(made.GetComponentInChildren<engine::RectTransform>(), &rect);
}
