#include "floor/AutoUpdateSortingOrder.h"

#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(AutoUpdateSortingOrder, OrderIsMinusAHundredTimesTheHeightWithHalvesToEven) {
    struct Case {
        float y;
        int order;
    };
    for (const Case c : {Case{1.5f, -150}, Case{0.125f, -12}, Case{0.375f, -38}, Case{-0.125f, 12}, Case{1.004f, -100},
                         Case{0, 0}, Case{-2.3f, 230}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(AutoUpdateSortingOrder::SortingOrderAt(c.y), c.order);
    }
}

// A figure with a sprite and a bubble canvas under it.
class SortedFigure : public testing::Test {
protected:
    AutoUpdateSortingOrder& Make(bool isStatic) {
        engine::World& world = test.GetWorld();
        engine::GameObject& object = world.CreateGameObject("figure");
        object.GetTransform().SetPosition({0, 1.5f, 0});
        sprite = &object.AddComponent<engine::SpriteRenderer>();
        bubble = &world.CreateGameObject("bubble", &object.GetTransform()).AddComponent<engine::Canvas>();
        bubble->GetGameObject().SetActive(false);
        object.SetActive(false);
        auto& sorting = object.AddComponent<AutoUpdateSortingOrder>();
        sorting.IsStatic = isStatic;
        object.SetActive(true);
        test.RunFrames(1);
        return sorting;
    }

    TestWorld test;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Canvas* bubble = nullptr;
};

TEST_F(SortedFigure, SpriteGroupAndCanvasTakeTheLayerAndTheOrder) {
    AutoUpdateSortingOrder& sorting = Make(false);
    const auto* group = sorting.GetGameObject().GetComponent<engine::SortingGroup>();
    ASSERT_NE(group, nullptr);
    for (const auto& [layer, order] : {std::pair{sprite->SortingLayerName(), sprite->SortingOrder()},
                                       std::pair{group->SortingLayerName(), group->SortingOrder()},
                                       std::pair{bubble->SortingLayerName(), bubble->SortingOrder()}}) {
        EXPECT_EQ(layer, "2D");
        EXPECT_EQ(order, -150);
    }
}

TEST_F(SortedFigure, AMovingFigureIsResortedEachFrameAStaticOneOnlyOnRefresh) {
    struct Case {
        bool isStatic;
        int afterMove;
    };
    for (const Case c : {Case{false, -38}, Case{true, -150}}) {
        SCOPED_TRACE(c.isStatic);
        AutoUpdateSortingOrder& sorting = Make(c.isStatic);
        sorting.GetTransform().SetPosition({0, 0.375f, 0});
        test.RunFrames(1);
        EXPECT_EQ(sprite->SortingOrder(), c.afterMove);
        sorting.Refresh();
        EXPECT_EQ(sprite->SortingOrder(), -38);
    }
}

} // namespace
