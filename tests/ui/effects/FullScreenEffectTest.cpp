/*
 * Follows the full-screen showcase from its start to its return, both for rows of pictures and for
 * figures of the world that are lifted over the dimming. The tests build small figures, stations
 * and decorations, play them through EffectManager, check layers, orders, places and scales while
 * the showcase is up, then step past its end and check that everything was handed back. The
 * showcase borrows a figure instead of copying it, so sorters, sorting groups and transforms are
 * state it shares with the figure's owner and has to restore. ShownShowcase gives the showcase on
 * screen, or null once it has ended.
 */
#include "ui/effects/FullScreenEffect.h"

#include "economy/FactoryStageObjFix.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/TweenSystem.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

class FullScreenEffectTest : public testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        effects = EffectManager::Instance();
    }

    // Without a parent the object is made at the top of the scene.
    engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
        return game.world.GetWorld().CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    // A figure sorted by its own sorter, with a sorted arm and a "floor" picture under it.
    engine::GameObject& SortedFigure() {
        // Nothing here adds a SortingGroup to the figure or the arm, yet the tests read one on
        // both: it comes with the sorter.
        engine::GameObject& figure = Make("waiter");
        figure.AddComponent<AutoUpdateSortingOrder>();
        engine::GameObject& arm = Make("arm", &figure);
        arm.AddComponent<AutoUpdateSortingOrder>();
        engine::GameObject& floor = Make("shadow", &figure);
        floor.SetTag("floor");
        auto& sprite = floor.AddComponent<engine::SpriteRenderer>();
        // A layer and an order that differ from those of the showcase, so a test can tell whether
        // they were put back.
        sprite.SetSortingLayerName("2D_floor");
        sprite.SetSortingOrder(7);
        return figure;
    }

    // A chef as a station holds it: under the station's own sorting group, beside another chef.
    engine::GameObject& ChefAtAStation() {
        engine::GameObject& station = Make("unit");
        // The group sits two levels above the chef, on the station and not on its direct parent,
        // so the showcase has to look further up than the holder.
        station.AddComponent<engine::SortingGroup>().SetSortingLayerName("2D");
        engine::GameObject& holder = Make("panel_chef", &station);
        Make("chef_1", &holder);
        engine::GameObject& chef = SortedFigure();
        chef.GetTransform().SetParent(&holder.GetTransform(), false);
        Make("chef_3", &holder);
        // Fixes the chef between its neighbours at index 1. A chef taken out and put back at the
        // end would show up at index 2.
        chef.GetTransform().SetSiblingIndex(1);
        // Gives the chef a picture of its own, which DrawnAt can look for in the drawing list.
        chef.AddComponent<engine::SpriteRenderer>().SetSprite("chef_body");
        return chef;
    }

    // Where a component's picture comes in this frame's drawing order, if it is drawn.
    std::optional<std::size_t> DrawnAt(const engine::Component& source) {
        // The list is built anew on each call, so the answer fits the scene as it is now. A higher
        // index is drawn later and so lies on top; an empty result means the component is not
        // drawn.
        const engine::DrawList list = engine::DrawList::Build(game.world.GetWorld());
        for (std::size_t i = 0; i < list.Items().size(); ++i) {
            if (list.Items()[i].source.Get() == &source) return i;
        }
        return std::nullopt;
    }

    GameFixture game;
    EffectManager* effects = nullptr;
};

TEST_F(FullScreenEffectTest, APictureShowcaseEndsOnRealTimeWithOneCallbackBeforeItsReturn) {
    // At double speed 2.7 real seconds are 5.4 scaled ones. The callback must still be waiting
    // after 2.7 and have come after 2.9, which a showcase running on scaled time would miss.
    game.world.GetWorld().GetTime().SetTimeScale(2);
    int called = 0;
    bool shownAtCall = false;
    effects->PlayFullScreenEffect("manager_p_1", game.coinIcon, "获得经理", [&] {
        ++called;
        // Notes whether the showcase is still on screen at the moment of the call, which fixes the
        // order: first the callback, then the return to the pool.
        shownAtCall = ShownShowcase() != nullptr;
    });
    FullScreenEffect* showcase = ShownShowcase();
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->text_title->GetText(), "获得经理");

    game.world.Step(2.7);
    EXPECT_EQ(called, 0);
    game.world.Step(0.2);

    EXPECT_EQ(called, 1);
    EXPECT_TRUE(shownAtCall);
    EXPECT_EQ(ShownShowcase(), nullptr);
    // The pooled object can still be read after its return. Its picture must be back at scale 1,
    // or the next showcase would start with a wrong size.
    const engine::Image& picture = *showcase->pic_list.front();
    EXPECT_EQ(picture.GetTransform().LocalScale().x, 1);
}

TEST_F(FullScreenEffectTest, PicturesStandInARowAndTheShowcaseEndsWithTheShownOnes) {
    struct Case {
        std::vector<std::string> pictures;
        std::vector<float> row;
    };
    // Neighbours stand 120 apart around 0: three pictures take -120, 0 and 120. Six names fill
    // five places, from -240 to 240, and the sixth is not shown.
    for (const Case& c : {Case{{"a", "b", "c"}, {-120, 0, 120}}, Case{{"a"}, {0}},
                          Case{{"a", "b", "c", "d", "e", "f"}, {-240, -120, 0, 120, 240}}, Case{{}, {}}}) {
        SCOPED_TRACE(c.pictures.size());
        int called = 0;
        effects->PlayFullScreenEffect(c.pictures, game.coinIcon, "", [&called] { ++called; });
        // With nothing to show, the callback comes at once and no showcase appears, so a caller
        // waiting for the end is not left hanging.
        if (c.pictures.empty()) {
            EXPECT_EQ(called, 1);
            EXPECT_EQ(ShownShowcase(), nullptr);
            continue;
        }
        const FullScreenEffect& showcase = *ShownShowcase();
        std::vector<float> row;
        for (const auto& slot : showcase.pic_list) {
            // Hidden slots are skipped, because pic_list also holds places this showcase does not
            // use.
            if (slot->GetGameObject().ActiveSelf()) row.push_back(slot->Rect().AnchoredPosition().x);
        }
        EXPECT_EQ(row, c.row);
        // Ends this showcase before the next case starts, so ShownShowcase cannot find the old
        // one.
        game.world.Step(3);
        EXPECT_EQ(called, 1);
        EXPECT_EQ(ShownShowcase(), nullptr);
    }
}

TEST_F(FullScreenEffectTest, AFigureIsLiftedAboveTheDimmingAndHandedBackAsItWas) {
    engine::GameObject& figure = SortedFigure();
    figure.GetTransform().SetPosition({3, 1.5f, 0});
    auto* sorter = figure.GetComponent<AutoUpdateSortingOrder>();
    auto& shadow = *figure.GetTransform().Find("shadow")->GetGameObject().GetComponent<engine::SpriteRenderer>();
    auto& armGroup = *figure.GetTransform().Find("arm")->GetGameObject().GetComponent<engine::SortingGroup>();
    int called = 0;

    effects->PlayFullScreenEffect_2dActor(figure, {3, 1.5f}, "解锁新服务员", [&called] { ++called; });

    // The sorter is off during the showcase, so it does not compete with the borrowed orders. The
    // arm stays one above the body, 101 over 100, and the floor picture stays beneath both at 50.
    EXPECT_FALSE(sorter->Enabled());
    EXPECT_EQ(figure.GetComponent<engine::SortingGroup>()->SortingLayerName(), "ui_effect_middle");
    EXPECT_EQ(figure.GetComponent<engine::SortingGroup>()->SortingOrder(), 100);
    EXPECT_EQ(armGroup.SortingOrder(), 101);
    EXPECT_EQ(shadow.SortingLayerName(), "ui_effect_middle");
    EXPECT_EQ(shadow.SortingOrder(), 50);
    EXPECT_EQ(figure.GetTransform().LocalScale().x, 6);

    game.world.Step(3);

    EXPECT_EQ(called, 1);
    EXPECT_TRUE(sorter->Enabled());
    EXPECT_EQ(figure.GetComponent<engine::SortingGroup>()->SortingLayerName(), "2D");
    // The test sets -150 nowhere: it is the order that goes with a figure standing at height 1.5.
    // The shadow has no sorter, so its own layer and order 7 must be restored from what was there
    // before.
    EXPECT_EQ(figure.GetComponent<engine::SortingGroup>()->SortingOrder(), -150);
    EXPECT_EQ(armGroup.SortingLayerName(), "2D");
    EXPECT_EQ(shadow.SortingLayerName(), "2D_floor");
    EXPECT_EQ(shadow.SortingOrder(), 7);
    EXPECT_EQ(figure.GetTransform().LocalScale().x, 1);
    EXPECT_NEAR(figure.GetTransform().Position().x, 3, 1e-4);
}

TEST_F(FullScreenEffectTest, AFigureInsideItsStationsSortingGroupDrawsAboveTheDimming) {
    engine::GameObject& eye = Make("camera");
    eye.AddComponent<engine::Camera>().SetPixelSize({720, 1280});
    eye.GetTransform().SetPosition({0, 0, -10});
    // The chef's own group lies inside the station's. Raising the chef's order alone would count
    // only within the station, so the drawing order itself is compared here and not the layer
    // names.
    engine::GameObject& chef = ChefAtAStation();
    const auto& body = *chef.GetComponent<engine::SpriteRenderer>();
    effects->PlayFullScreenEffect_2dActor(chef, {1, 2}, "解锁新厨师", nullptr);
    const FullScreenEffect* showcase = ShownShowcase();
    ASSERT_NE(showcase, nullptr);

    const auto dim = DrawnAt(*showcase->img_bg);
    const auto figure = DrawnAt(body);
    // Both must be drawn at all before their places can be compared.
    ASSERT_TRUE(dim.has_value());
    ASSERT_TRUE(figure.has_value());
    EXPECT_GT(*figure, *dim) << "the chef is drawn after the dimming, so over it";
}

// The caption stands over the lifted figure (a tall mascot reaches it); a picture showcase taken from the same
// pool afterwards keeps its caption on its own layer.
TEST_F(FullScreenEffectTest, AFiguresCaptionDrawsOverTheFigureAndAPicturesStaysOnItsLayer) {
    engine::GameObject& eye = Make("camera");
    eye.AddComponent<engine::Camera>().SetPixelSize({720, 1280});
    eye.GetTransform().SetPosition({0, 0, -10});
    engine::GameObject& chef = ChefAtAStation();
    effects->PlayFullScreenEffect_2dActor(chef, {1, 2}, "解锁新装饰", nullptr);
    FullScreenEffect* showcase = ShownShowcase();
    ASSERT_NE(showcase, nullptr);
    const auto caption = DrawnAt(*showcase->text_title);
    const auto figure = DrawnAt(*chef.GetComponent<engine::SpriteRenderer>());
    ASSERT_TRUE(caption && figure);
    EXPECT_GT(*caption, *figure);
    game.world.Step(3);
    // The first showcase must be back in its pool, so that the next one can take it up again with
    // whatever the figure's caption left on it.
    ASSERT_EQ(ShownShowcase(), nullptr);

    effects->PlayFullScreenEffect("icon_coin", nullptr, "升级至", nullptr);
    showcase = ShownShowcase();
    ASSERT_NE(showcase, nullptr);
    const auto* titleCanvas = showcase->text_title->GetGameObject().GetComponent<engine::Canvas>();
    // Either state will do: no canvas on the caption, or one that no longer overrides the sorting.
    // Both leave the caption on the showcase's own layer.
    EXPECT_TRUE(titleCanvas == nullptr || !titleCanvas->OverrideSorting());
}

// The station's own work (its chefs by place, their products) finds the chef where it left it: the showcase
// turns the station's drawing group off for its length instead of taking the chef out.
TEST_F(FullScreenEffectTest, AChefShownFromItsStationStaysInItAndTheStationsGroupComesBack) {
    engine::GameObject& chef = ChefAtAStation();
    // Parent and group are noted before the showcase, so the later checks compare with the very
    // same objects.
    engine::Transform& holder = *chef.GetTransform().Parent();
    auto& group = *holder.Parent()->GetGameObject().GetComponent<engine::SortingGroup>();
    int called = 0;
    effects->PlayFullScreenEffect_2dActor(chef, {1, 2}, "", [&called] { ++called; });
    // One second in, the showcase is still running; the group must be off by now while the chef
    // has not changed its parent.
    game.world.Step(1);
    EXPECT_EQ(chef.GetTransform().Parent(), &holder) << "mid-showcase";
    EXPECT_FALSE(group.Enabled());

    game.world.Step(2);

    EXPECT_EQ(called, 1);
    EXPECT_TRUE(group.Enabled());
    EXPECT_EQ(chef.GetTransform().Parent(), &holder);
    EXPECT_EQ(chef.GetTransform().GetSiblingIndex(), 1u);
    EXPECT_EQ(chef.GetTransform().LocalScale(), (engine::Vector3{1, 1, 1}));
    // The chef was never placed by the test, so (1, 2) comes from the position passed to the call:
    // that point is where a figure ends up.
    EXPECT_NEAR(chef.GetTransform().Position().x, 1, 1e-4);
    EXPECT_NEAR(chef.GetTransform().Position().y, 2, 1e-4);
}

TEST_F(FullScreenEffectTest, AFloorSkeletonWithoutASorterComesBackOnTheFloorLayer) {
    engine::GameObject& figure = Make("decoration");
    engine::GameObject& body = Make("body", &figure);
    body.SetTag("floor");
    body.AddComponent<engine::ArmatureComponent>();
    // Order 42 is a marker. The skeleton is tagged as floor and has no sorter, and it comes back
    // with the fixed order 10 on the floor layer, not with 42; a floor sprite, by contrast, gets
    // its old order back.
    body.AddComponent<engine::SortingGroup>().SetSortingOrder(42);

    effects->PlayFullScreenEffect_2dActor(figure, {0, 0}, "解锁新装饰", nullptr);
    EXPECT_EQ(body.GetComponent<engine::SortingGroup>()->SortingLayerName(), "ui_effect_middle");
    game.world.Step(3);

    EXPECT_EQ(body.GetComponent<engine::SortingGroup>()->SortingLayerName(), "2D_floor");
    EXPECT_EQ(body.GetComponent<engine::SortingGroup>()->SortingOrder(), 10);
}

TEST_F(FullScreenEffectTest, ADecorationsPiecesGatherOnTheCentreLineAndSpreadBackAfterwards) {
    engine::GameObject& decoration = Make("decoration");
    decoration.GetTransform().SetPosition({2, 3, 0});
    auto& group = decoration.AddComponent<FactoryStageObjFix>();
    for (const float x : {-1.0f, 1.0f}) {
        engine::GameObject& piece = Make("piece", &decoration);
        piece.GetTransform().SetLocalPosition({x, 0.5f, 0});
        // The pieces have to be listed in `objs`; that list, not the child order, is what the
        // checks below go through.
        group.objs.emplace_back(&piece.GetTransform());
    }

    effects->PlayFullScreenEffect_2dActor(decoration, {2, 3}, "解锁新装饰", nullptr);
    // Gathering happens within the call, before any Step, and touches x alone: the pieces at -1
    // and 1 both move to 0 while their height stays 0.5. At the end each must find its own x
    // again.
    EXPECT_EQ(group.objs[0]->LocalPosition().x, 0);
    EXPECT_EQ(group.objs[1]->LocalPosition().y, 0.5f);
    game.world.Step(3);

    EXPECT_NEAR(group.objs[0]->LocalPosition().x, -1, 1e-4);
    EXPECT_NEAR(group.objs[1]->LocalPosition().x, 1, 1e-4);
}

// A figure's own work may stop the tweens on it while it is shown (a waiter told to serve again walks off): the
// showcase still ends with the figure at its place and its scale, never half enlarged.
TEST_F(FullScreenEffectTest, AFigureWhoseOwnTweensStopStillEndsAtItsPlaceAndScale) {
    engine::GameObject& figure = SortedFigure();
    figure.GetTransform().SetPosition({-2, 1, 0});
    effects->PlayFullScreenEffect_2dActor(figure, {-2, 1}, "解锁新服务员", {});
    // While it grows, while it holds, while it flies back.
    for (const double wait : {0.5, 1.1, 0.6}) {
        game.world.Step(wait);
        // Stops the tweens keyed to the figure's transform, as its own code would. The end of the
        // showcase must therefore not hang on one of them completing.
        engine::Tweens().KillTarget(engine::TweenKey(figure.GetTransform()));
    }
    // Leaves ample time, 4.2 seconds in all, before the exact scale and the place are checked.
    game.world.Step(2);
    EXPECT_EQ(ShownShowcase(), nullptr);
    EXPECT_EQ(figure.GetTransform().LocalScale().x, 1);
    EXPECT_EQ(figure.GetTransform().LocalScale().y, 1);
    EXPECT_NEAR(figure.GetTransform().Position().x, -2, 1e-4);
    EXPECT_NEAR(figure.GetTransform().Position().y, 1, 1e-4);
}

TEST_F(FullScreenEffectTest, AFigureThatGoesAwayStillEndsTheShowcase) {
    engine::GameObject& figure = SortedFigure();
    int called = 0;
    effects->PlayFullScreenEffect_2dActor(figure, {0, 0}, "", [&called] { ++called; });
    game.world.Step(1);

    // The figure is destroyed in the middle of the showcase. The callback must still come exactly
    // once and the showcase must leave the screen, although there is nothing left to hand back.
    game.world.GetWorld().Destroy(figure);
    game.world.Step(2);

    EXPECT_EQ(called, 1);
    EXPECT_EQ(ShownShowcase(), nullptr);
}

} // namespace
