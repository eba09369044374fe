/*
 * Checks where layout groups put their children: first rows, columns and grids placed by a direct
 * LayoutNow, then the pass that InstallUi adds, which lays them out as part of a frame. The tests
 * fill a 400 by 200 box and compare the children's places in the box's space, where y is negative
 * below the top edge. The later ones change, hide, copy or destroy objects and check that the pass
 * follows.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using engine::Rect;
using engine::Vector2;

namespace {

class LayoutGroupTest : public ::testing::Test {
protected:
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::GameObject& root = world.CreateGameObject("Root");
    engine::RectTransform& box = root.AddComponent<engine::RectTransform>();

    LayoutGroupTest() {
        box.SetSizeDelta({400, 200});
        box.SetPivot({0, 1}); // the box's local origin is its top-left corner
    }

    std::vector<engine::RectTransform*> Children(std::vector<Vector2> sizes) {
        std::vector<engine::RectTransform*> children;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            children.push_back(&uitest::MakeRect(world, root, "child" + std::to_string(i), {}, sizes[i]));
        return children;
    }

    // A child's rect in the box's local space (x right, y up from the top-left corner).
    static Rect Placed(const engine::RectTransform& child) {
        // GetRect is relative to the child's own pivot, so the position is added: a 50 by 40 child
        // with its pivot in the middle starts at (-25, -20), and at position (35, -25) that gives
        // (10, -45).
        const Rect own = child.GetRect();
        const auto at = child.GetTransform().LocalPosition();
        return {own.x + at.x, own.y + at.y, own.width, own.height};
    }
};

TEST_F(LayoutGroupTest, ARowPlacesChildrenInOrderWithPaddingAndSpacing) {
    auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {10, 10, 5, 5};
    row.spacing = 20;
    const auto children = Children({{50, 40}, {80, 60}, {30, 30}});
    row.LayoutNow();
    // Each x is the one before plus width and spacing: 10, then 10 + 50 + 20 = 80, then 80 + 80 +
    // 20 = 180. The tops line up 5 below the edge, so y is -5 less the child's height.
    EXPECT_EQ(Placed(*children[0]), (Rect{10, -45, 50, 40}));
    EXPECT_EQ(Placed(*children[1]), (Rect{80, -65, 80, 60}));
    EXPECT_EQ(Placed(*children[2]), (Rect{180, -35, 30, 30}));
    EXPECT_EQ(row.PreferredSize(), (Vector2{220, 70}));
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheWholeLineAndHiddenChildrenTakeNoRoom) {
    auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    const auto children = Children({{100, 40}, {500, 500}, {100, 20}});
    children[1]->GetGameObject().SetActive(false);
    row.LayoutNow();
    // The visible line is 200 wide in a box of 400, so it starts at 100. Each child is centred by
    // its own height: 40 in 200 leaves 80 above, hence a lower edge at -120.
    EXPECT_EQ(Placed(*children[0]), (Rect{100, -120, 100, 40}));
    EXPECT_EQ(Placed(*children[2]), (Rect{200, -110, 100, 20}));
}

TEST_F(LayoutGroupTest, AColumnControllingSizesSharesTheFreeSpace) {
    auto& column = root.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 10;
    column.childControlWidth = true;
    column.childControlHeight = true;
    column.childForceExpandWidth = true;
    column.childForceExpandHeight = true;
    const auto children = Children({{10, 50}, {10, 70}});
    // Takes the place of the child's own height of 50 in the sum below.
    children[0]->GetGameObject().AddComponent<engine::LayoutElement>().preferredHeight = 30;
    column.LayoutNow();
    // 200 high: 30 + 70 + 10 spacing leaves 90, 45 each.
    EXPECT_EQ(Placed(*children[0]), (Rect{0, -75, 400, 75}));
    EXPECT_EQ(Placed(*children[1]), (Rect{0, -200, 400, 115}));
}

TEST_F(LayoutGroupTest, AGridFillsRowsOfFixedCells) {
    auto& grid = root.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.cellSpacing = {20, 10};
    const auto children = Children({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    grid.LayoutNow();
    // Three cells and two gaps take 340 of the 400; a fourth would need 460, so it starts the next
    // row, 60 lower. The children's own 1 by 1 sizes give way to the cell's.
    EXPECT_EQ(Placed(*children[2]), (Rect{240, -50, 100, 50}));
    EXPECT_EQ(Placed(*children[3]), (Rect{0, -110, 100, 50}));
    EXPECT_EQ(grid.PreferredSize(), (Vector2{340, 110}));
}

TEST_F(LayoutGroupTest, TheLayoutPassRunsEveryFrame) {
    engine::InstallUi(world, nullptr);
    root.AddComponent<engine::HorizontalLayoutGroup>().spacing = 5;
    const auto children = Children({{50, 50}, {50, 50}});
    test.RunFrames(1);
    EXPECT_FLOAT_EQ(Placed(*children[1]).x, 55);
}

} // namespace

// Rects are kept from frame to frame: the group must still see every change of its children at once.
TEST_F(LayoutGroupTest, AChangedChildReLaysItsGroupTheSameFrame) {
    engine::InstallUi(world, nullptr);
    root.AddComponent<engine::HorizontalLayoutGroup>().spacing = 5;
    const auto children = Children({{50, 50}, {50, 50}, {50, 50}});
    test.RunFrames(1);
    ASSERT_FLOAT_EQ(Placed(*children[2]).x, 110);

    struct Step {
        const char* name;
        std::function<void()> change;
        float lastX;
    };
    // The steps build on one another, with a single frame after each. The last child's x is the
    // sum of widths and gaps before it: 100 + 5 + 50 + 5 = 160, 100 + 5 = 105 with the middle one
    // hidden, and 20 + 5 + 160 = 185 behind a new first child.
    const Step steps[] = {
        {"the first child widened",
         [&] {
             children[0]->SetSizeDelta({100, 50});
         },
         160},
        {"the middle child hidden", [&] { children[1]->GetGameObject().SetActive(false); }, 105},
        {"the middle child shown again", [&] { children[1]->GetGameObject().SetActive(true); }, 160},
        {"a new child put first",
         [&] {
             uitest::MakeRect(world, root, "first", {}, {20, 50}).GetTransform().SetAsFirstSibling();
         },
         185},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        test.RunFrames(1);
        EXPECT_FLOAT_EQ(Placed(*children[2]).x, step.lastX);
    }
}

// The pass finds its controllers from their list, not by walking the scene: it must still drive exactly the
// enabled ones on active objects of its own world, copies included, and none that are gone.
TEST_F(LayoutGroupTest, ThePassDrivesTheEnabledGroupsOfActiveObjectsOfItsWorldOnly) {
    engine::InstallUi(world, nullptr);
    TestWorld elsewhere;
    // Both children start on the same spot, so their distance is 0 until a layout has run and 50 +
    // 10 = 60 after it.
    const auto rowOf = [](engine::World& in, engine::GameObject* parent, const char* name) {
        engine::GameObject& object = in.CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
        object.AddComponent<engine::RectTransform>().SetSizeDelta({400, 100});
        object.AddComponent<engine::HorizontalLayoutGroup>().spacing = 10;
        uitest::MakeRect(in, object, "a", {}, {50, 50});
        uitest::MakeRect(in, object, "b", {}, {50, 50});
        return &object;
    };
    const auto secondX = [](engine::GameObject& row) {
        return row.GetTransform().GetChild(1).LocalPosition().x - row.GetTransform().GetChild(0).LocalPosition().x;
    };
    engine::GameObject& hiddenParent = world.CreateGameObject("hidden");
    hiddenParent.SetActive(false);
    engine::GameObject* shown = rowOf(world, &root, "shown");
    engine::GameObject* underHidden = rowOf(world, &hiddenParent, "under hidden");
    engine::GameObject* disabled = rowOf(world, &root, "disabled");
    disabled->GetComponent<engine::HorizontalLayoutGroup>()->SetEnabled(false);
    // No interface is installed in the other world and it runs no frame, so a moved child there
    // would mean that this world's pass had reached across.
    engine::GameObject* foreign = rowOf(elsewhere.GetWorld(), nullptr, "other world");
    // Copied before any frame has run, so the copy's children are still on one spot and the pass
    // has to reach the copy itself to part them.
    engine::GameObject& copy = world.Instantiate(*shown, &root.GetTransform());
    engine::GameObject* gone = rowOf(world, &root, "gone");
    // Gone after its group was added but before the first frame, so the pass must cope with a
    // group that has left.
    world.Destroy(*gone);
    test.RunFrames(2);

    EXPECT_FLOAT_EQ(secondX(*shown), 60);
    EXPECT_FLOAT_EQ(secondX(copy), 60);
    EXPECT_FLOAT_EQ(secondX(*underHidden), 0);
    EXPECT_FLOAT_EQ(secondX(*disabled), 0);
    EXPECT_FLOAT_EQ(secondX(*foreign), 0);
    // Switching on the parent is enough: the group under it is laid out in the next frame.
    hiddenParent.SetActive(true);
    test.RunFrames(1);
    EXPECT_FLOAT_EQ(secondX(*underHidden), 60);
}
