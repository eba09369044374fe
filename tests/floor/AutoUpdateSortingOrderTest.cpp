/*
 * Tests a component that derives a figure's sorting order from its height and hands it to the
 * renderers on and under the figure. The rounding is checked on its own first. The other tests
 * build a figure through the fixture, move it or what it stands on, run a frame and read the
 * sprite's order. They cover moving and static figures, and figures that have rested for a long
 * time before something moves them.
 */
#include "floor/AutoUpdateSortingOrder.h"

#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

TEST(AutoUpdateSortingOrder, OrderIsMinusAHundredTimesTheHeightWithHalvesToEven) {
    struct Case {
        float y;
        int order;
    };
    // 0.125 and 0.375 are exact in binary, so they give true halves: -12.5 goes to -12 and -37.5
    // to -38, the even neighbour each time. Rounding halves away from zero would give -13 for the
    // first.
    for (const Case c : {Case{1.5f, -150}, Case{0.125f, -12}, Case{0.375f, -38}, Case{-0.125f, 12}, Case{1.004f, -100},
                         Case{0, 0}, Case{-2.3f, 230}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(AutoUpdateSortingOrder::SortingOrderAt(c.y), c.order);
    }
}

// A figure with a sprite and a bubble canvas under it.
class SortedFigure : public testing::Test {
protected:
    // Builds a figure at height 1.5, so its first order is -150, and runs one frame. The sprite
    // and bubble pointers are replaced on each call and refer to the latest figure.
    AutoUpdateSortingOrder& Make(bool isStatic) {
        engine::World& world = test.GetWorld();
        engine::GameObject& object = world.CreateGameObject("figure");
        object.GetTransform().SetPosition({0, 1.5f, 0});
        sprite = &object.AddComponent<engine::SpriteRenderer>();
        bubble = &world.CreateGameObject("bubble", &object.GetTransform()).AddComponent<engine::Canvas>();
        // The bubble stays inactive after the figure is switched on, so the order has to reach
        // inactive children too.
        bubble->GetGameObject().SetActive(false);
        // The figure is off while the component is added, so the static flag is set before the
        // component first becomes active.
        object.SetActive(false);
        auto& sorting = object.AddComponent<AutoUpdateSortingOrder>();
        sorting.IsStatic = isStatic;
        object.SetActive(true);
        test.RunFrames(1);
        return sorting;
    }

    CallLog log; // outlives the world
    TestWorld test;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Canvas* bubble = nullptr;
};

TEST_F(SortedFigure, SpriteGroupAndCanvasTakeTheLayerAndTheOrder) {
    AutoUpdateSortingOrder& sorting = Make(false);
    // Make adds no sorting group itself, so finding one shows that it comes with the sorting
    // component.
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
        // Height 0.375 means order -38; a static figure keeps -150 until it is refreshed.
        sorting.GetTransform().SetPosition({0, 0.375f, 0});
        test.RunFrames(1);
        EXPECT_EQ(sprite->SortingOrder(), c.afterMove);
        sorting.Refresh();
        EXPECT_EQ(sprite->SortingOrder(), -38);
    }
}

// Standing figures stop looking; whatever moves them must still resort them at the frame it always did.
TEST_F(SortedFigure, AFigureThatStoodStillIsResortedWhenItMovesAgain) {
    struct Case {
        const char* name;
        std::function<void(engine::Transform& figure, engine::Transform& floor, engine::Transform& raised)> move;
        int order;
    };
    const Case cases[] = {
        {"moved itself",
         [](auto& figure, auto&, auto&) {
             figure.SetPosition({0, 0.375f, 0});
         },
         -38},
        {"its floor moved",
         [](auto&, auto& floor, auto&) {
             floor.SetLocalPosition({0, -1, 0});
         },
         -50},
        {"put on a raised floor", [](auto& figure, auto&, auto& raised) { figure.SetParent(&raised, false); }, -350},
    };
    for (const Case& c : cases) {
        for (const bool byAnEarlierBehaviour : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (byAnEarlierBehaviour ? ", by an earlier behaviour" : ""));
            engine::World& world = test.GetWorld();
            // Created before the figure, so that its update comes earlier in the frame and a move
            // made there must still count in that same frame.
            auto& mover = world.CreateGameObject("mover").AddComponent<RecordingBehaviour>("mover", log);
            engine::Transform& floor = world.CreateGameObject("floor").GetTransform();
            engine::Transform& raised = world.CreateGameObject("raised").GetTransform();
            // The third case keeps the figure's local height when it changes parent, so 1.5 on a
            // floor at 2 makes 3.5 and order -350.
            raised.SetLocalPosition({0, 2, 0});
            AutoUpdateSortingOrder& sorting = Make(false);
            engine::Transform& figure = sorting.GetTransform();
            // The floor is at height 0, so the figure stays at 1.5; lowering the floor by 1 later
            // leaves 0.5 and order -50.
            figure.SetParent(&floor);
            test.RunFrames(300); // long enough to rest
            bool armed = byAnEarlierBehaviour;
            mover.onUpdate = [&] {
                // The exchange clears the flag as it reads it, so the move is made once at most,
                // and not at all when it is made directly below.
                if (std::exchange(armed, false)) c.move(figure, floor, raised);
            };
            if (!byAnEarlierBehaviour) c.move(figure, floor, raised);
            test.RunFrames(1);
            EXPECT_EQ(sprite->SortingOrder(), c.order);
            mover.onUpdate = nullptr; // it outlives this case's locals
        }
    }
}

} // namespace
