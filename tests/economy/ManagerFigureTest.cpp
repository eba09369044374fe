/*
 * Checks the figure that stands at a unit's station for the manager sent there. Figure templates
 * are registered as JSON, BuildModel turns a manager id into a ModelController, and a UnitItem
 * puts that figure under its panel_model. A station picks up its stored manager when it starts and
 * afterwards reacts to manager_pai_qian, so it must have run a frame before a dispatch is
 * announced. The dispatch first plays a showcase and then opens the result page, so the tests step
 * the world in between.
 */
#include "core/Announce.h"
#include "core/GlobalData.h"
#include "economy/ModelController.h"
#include "economy/PageManagerPaiqianResult.h"
#include "economy/UnitItem.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/economy/ManagerFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <string>
#include <vector>

namespace {

// The manager fixture with figures for managers 1 and 2 (manager 3 has none). Manager 1 has two templates;
// the second, a decoy, must never be the one used.
class ManagerFigureTest : public testing::Test {
protected:
    ManagerFigureTest() {
        AddFigure("Test/Manager_1", 1, "first");
        AddFigure("Test/Manager_2", 2, "second");
        AddFigure("Test/Manager_1_decoy", 1, "decoy");
        // A template without a ModelController heads the list, so the search has to pass over it
        // to reach manager 1's.
        game.game.ui.Add("Test/Plain", R"({"name": "plain"})");
        game.managers->model_template_list = {"Test/Plain", "Test/Manager_1", "Test/Manager_2", "Test/Manager_1_decoy"};
        for (const int mid : {1, 2, 3})
            game.managers->AddModel(mid);
    }

    void AddFigure(const std::string& path, int mid, const std::string& name) {
        // Doubled braces are fmt's escape for single ones. The SpriteRenderer names no sprite, so
        // the photo a test reads was set by the figure.
        game.game.ui.Add(path, fmt::format(R"({{"name": "{}",
            "components": [{{"type": "ModelController", "ManagerID": {}, "modelSprite": "photo"}}],
            "children": [{{"name": "photo", "components": [{{"type": "SpriteRenderer"}}]}}]}})",
                                           name, mid));
    }

    // A station of unit 11 with its figure holder; it starts in the next frame.
    UnitItem& Station() {
        engine::GameObject& object = game.game.world.GetWorld().CreateGameObject("unit_11");
        UnitItem& station = object.AddComponent<UnitItem>();
        station.unitID = 11;
        engine::GameObject& holder = game.game.world.GetWorld().CreateGameObject("panel_model");
        holder.GetTransform().SetParent(&object.GetTransform(), false);
        // The holder is moved and halved, so a figure that kept its own world place or size would
        // fail the local checks of ExpectStandsUnder.
        holder.GetTransform().SetLocalPosition({0.3f, 0.4f, 0});
        holder.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        // Set before the frame below, in which the station starts and looks for the figure of a
        // manager already stored.
        station.panel_model = &holder;
        game.game.world.RunFrames(1);
        return station;
    }

    // A dispatch, and the showcase it may play run to its end.
    void Dispatch(int mid, int uid) {
        Announce(ObserverConfig::manager_pai_qian, mid, uid);
        game.game.world.Step(3);
    }

    // Compares local values: scale 1 and position 0 mean the figure takes its place and size from
    // the holder alone, even after a showcase or a stay in the pool.
    static void ExpectStandsUnder(const ModelController& figure, const UnitItem& station) {
        const engine::Transform& transform = figure.GetTransform();
        EXPECT_EQ(transform.Parent(), &station.panel_model->GetTransform());
        EXPECT_EQ(transform.LocalScale(), (engine::Vector3{1, 1, 1}));
        EXPECT_EQ(transform.LocalPosition(), (engine::Vector3{0, 0, 0}));
        EXPECT_TRUE(figure.GetGameObject().ActiveInHierarchy());
    }

    ManagerFixture game;
};

TEST_F(ManagerFigureTest, FigureOfAManagerIsTheFirstTemplateNamingItAndShowsItsPhoto) {
    struct Case {
        int mid;
        const char* object; // "" for no figure
    };
    // Manager 3 is in the table but in no template; 99 is in neither. Both must give null.
    const Case cases[] = {{1, "first"}, {2, "second"}, {3, ""}, {99, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mid);
        ModelController* figure = game.managers->BuildModel(c.mid);
        if (std::string(c.object).empty()) {
            EXPECT_EQ(figure, nullptr);
            continue;
        }
        ASSERT_NE(figure, nullptr);
        game.game.world.RunFrames(1);
        EXPECT_EQ(figure->GetGameObject().Name(), c.object);
        EXPECT_EQ(figure->ManagerID, c.mid);
        EXPECT_EQ(figure->modelSprite->SpriteName(), fmt::format("manager_p_{}", c.mid));
    }
}

TEST_F(ManagerFigureTest, FigureFacesByItsDirection) {
    ModelController* figure = game.managers->BuildModel(1);
    ASSERT_NE(figure, nullptr);
    // Only the sign counts, and zero mirrors like a negative: 3 gives 1, not 3, and 0 gives -1.
    for (const auto& [dir, scaleX] : {std::pair{1, 1.0f}, {-1, -1.0f}, {0, -1.0f}, {3, 1.0f}}) {
        figure->UpdateDir(dir);
        EXPECT_EQ(figure->GetTransform().LocalScale().x, scaleX) << "dir " << dir;
    }
}

TEST_F(ManagerFigureTest, AStationShowsItsStoredManagerAndFollowsEveryDispatch) {
    // Both records, the unit's manager and the manager's unit, are written before the station
    // exists, so it has to find them at its start without an event.
    game.Unit(11).SetCarModelID(1);
    game.Manager(1).UnitID = 11;
    UnitItem& station = Station();
    ASSERT_TRUE(station.model);
    EXPECT_EQ(station.model->ManagerID, 1);
    ExpectStandsUnder(*station.model, station);
    // Kept to compare identity: going back to the pool only deactivates the object, so this
    // reference still holds when manager 1 returns.
    engine::GameObject& first = station.model->GetGameObject();

    Dispatch(2, 11); // manager 2 takes the unit: manager 1's figure goes back to its pool
    ASSERT_TRUE(station.model);
    EXPECT_EQ(station.model->ManagerID, 2);
    ExpectStandsUnder(*station.model, station);
    EXPECT_FALSE(first.ActiveSelf());

    Dispatch(3, 11); // manager 3 has no figure
    EXPECT_FALSE(station.model);

    Dispatch(1, 11);
    ASSERT_TRUE(station.model);
    EXPECT_EQ(&station.model->GetGameObject(), &first) << "the pooled figure is handed out again";
    ExpectStandsUnder(*station.model, station);

    Dispatch(1, 12); // the manager leaves for another unit, and the station stands empty
    EXPECT_FALSE(station.model);
    EXPECT_FALSE(first.ActiveSelf());
}

TEST_F(ManagerFigureTest, DispatchToAStationShowcasesTheFigureThenTellsTheResult) {
    UnitItem& station = Station();
    // Announced without Dispatch, whose three seconds would run past the showcase that the next
    // checks look for.
    Announce(ObserverConfig::manager_pai_qian, 1, 11);
    game.game.world.RunFrames(1);
    ASSERT_TRUE(station.model);
    ASSERT_NE(ShownShowcase(), nullptr) << "the new manager's figure is shown full screen";
    EXPECT_EQ(game.pages->GetPage_name(PageConfig::PageManagerPaiqianResult), nullptr)
        << "the result waits for the showcase";

    game.game.world.Step(3);
    EXPECT_EQ(ShownShowcase(), nullptr);
    auto* result =
        dynamic_cast<PageManagerPaiqianResult*>(game.pages->GetPage_name(PageConfig::PageManagerPaiqianResult));
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->IsClose);
    // One dispatch uses panel_1 alone. The tip's names come from the fixture's tables: m1 is
    // manager 1, f1 the factory of unit 11.
    EXPECT_TRUE(result->panel_1->ActiveSelf());
    EXPECT_FALSE(result->panel_2->ActiveSelf());
    const std::string tip = result->text_tip->GetText();
    EXPECT_NE(tip.find("m1"), std::string::npos) << tip;
    EXPECT_NE(tip.find("f1"), std::string::npos) << tip;
    ExpectStandsUnder(*station.model, station);
}

TEST_F(ManagerFigureTest, ResultIsToldOnlyForThisStationAndAManagerWithAFigure) {
    Station();
    Dispatch(1, 12); // another unit
    Dispatch(3, 11); // no figure
    // Three more seconds on top of those in Dispatch, so a result that is merely late would still
    // be caught.
    game.game.world.Step(3);
    EXPECT_EQ(ShownShowcase(), nullptr);
    EXPECT_EQ(game.pages->GetPage_name(PageConfig::PageManagerPaiqianResult), nullptr);
}

} // namespace
