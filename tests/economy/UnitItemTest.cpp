#include "economy/UnitItem.h"

#include "core/ObserverConfig.h"
#include "economy/FactoryItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "floor/ChefController.h"
#include "tests/economy/FloorFixture.h"
#include "tests/support/GameUi.h"
#include "ui/effects/FullScreenEffect.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Shown = std::vector<bool>;

// A floor of three stations, each with its two chefs shown as the shipped floors have them, started; the events
// of the chef line recorded in the order they go out.
class ChefChangeTest : public testing::Test {
protected:
    explicit ChefChangeTest(int fid = 1, std::vector<int> units = {11, 12, 13})
        : floors(std::map<std::string, std::string>{
              {"json/scene", R"({"itemList": [{"id": 1, "name": "f1", "name_unit": "工匠"},
                                                   {"id": 2, "name": "f2", "name_unit": "面点师"}]})"}}),
          floor(floors.AddFloor(fid, units)) {
        for (const auto& station : floor.unitItemList) {
            for (int i = 0; i < 2; ++i) {
                engine::GameObject& object = floors.economy.game.world.GetWorld().CreateGameObject(
                    "chef_" + std::to_string(i + 1), &station->GetTransform());
                station->chefList.emplace_back(&object.AddComponent<ChefController>());
            }
        }
        for (const int uid : units)
            floors.economy.SetUnit(uid, 1);
        floors.StepFloors(0.02);
        events.clear();
        listeners.push_back(floors.economy.game.bus.AddListener(
            ObserverConfig::chef_change_check_condition,
            [this](const int& factory) { events.push_back("12_1 " + std::to_string(factory)); }));
        listeners.push_back(floors.economy.game.bus.AddListener(
            ObserverConfig::unit_unlock_complete, [this](const int& factory, const int& uid) {
                events.push_back("15_2 " + std::to_string(factory) + " " + std::to_string(uid));
            }));
    }

    UnitItem& Station(int position) { return *floor.unitItemList[static_cast<std::size_t>(position)]; }

    // The unit closed (its chefs go), then opened again with one active chef; only the opening's events are kept.
    void OpenUnit(int position, int uid) {
        floors.economy.SetUnit(uid, 0, false);
        Station(position).chefChange(0, 1);
        events.clear();
        floors.economy.SetUnit(uid, 1);
        Station(position).chefChange(0, 1);
    }

    Shown ChefsShown(int position) {
        Shown shown;
        for (const auto& chef : Station(position).chefList)
            shown.push_back(chef->GetGameObject().ActiveSelf());
        return shown;
    }

    FloorFixture floors;
    FactoryItem& floor;
    std::vector<std::string> events;
    std::vector<Subscription> listeners;
};

class SecondFactoryChefChangeTest : public ChefChangeTest {
protected:
    SecondFactoryChefChangeTest() : ChefChangeTest(2, {21, 22}) {}
};

// Each station's second chef serves from its own number of active chefs: 2, 3 and 4 at positions 0, 1 and 2.
TEST_F(ChefChangeTest, FurtherChefsServeFromTheCountOfTheirStationsPosition) {
    struct Case {
        int position;
        int chefs;
        Shown shown;
    };
    const Case cases[] = {{0, 1, {true, false}}, {0, 2, {true, true}},  {1, 2, {true, false}},
                          {1, 3, {true, true}},  {2, 3, {true, false}}, {2, 4, {true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", " << c.chefs << " chefs");
        Station(c.position).chefList[1]->GetGameObject().SetActive(true); // as shipped
        Station(c.position).chefChange(0, c.chefs);
        EXPECT_EQ(ChefsShown(c.position), c.shown);
        EXPECT_EQ(ShownShowcase(), nullptr) << "a chef already shown is not shown again";
    }
}

// A chef that comes into service is shown large with the factory's word for chefs, and the unlock conditions hear
// of it only when that showcase has ended; when nobody new comes they hear at once.
TEST_F(ChefChangeTest, ANewChefsShowcaseAnnouncesTheChangeAtItsEndElseItGoesOutAtOnce) {
    Station(1).chefChange(0, 2);
    EXPECT_EQ(events, std::vector<std::string>{"12_1 1"});
    EXPECT_EQ(ShownShowcase(), nullptr);

    events.clear();
    Station(1).chefChange(0, 3);
    EXPECT_EQ(ChefsShown(1), (Shown{true, true}));
    const FullScreenEffect* showcase = ShownShowcase();
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->text_title->GetText(), "解锁新工匠");
    EXPECT_TRUE(events.empty()) << "nothing before the showcase ends";
    floors.StepFloors(3);
    EXPECT_EQ(events, std::vector<std::string>{"12_1 1"}) << "a second chef of factory 1 unlocks no unit";
    EXPECT_EQ(ShownShowcase(), nullptr);
}

TEST_F(ChefChangeTest, ALockedUnitHidesEveryChefAndAnnouncesAtOnce) {
    floors.economy.SetUnit(12, 0, false);
    Station(1).chefChange(0, 3);
    EXPECT_EQ(ChefsShown(1), (Shown{false, false}));
    EXPECT_EQ(events, std::vector<std::string>{"12_1 1"});
    EXPECT_EQ(ShownShowcase(), nullptr);
}

// A unit's first chef shows when the unit opens; in factory 1 its showcase's end also tells that the unit's
// first chef is at work ("15_2"), after the chef line's "12_1".
TEST_F(ChefChangeTest, AnOpeningUnitsFirstChefInTheFirstFactoryAlsoSendsTheUnitsUnlock) {
    OpenUnit(2, 13);
    EXPECT_EQ(ChefsShown(2), (Shown{true, false}));
    ASSERT_NE(ShownShowcase(), nullptr);
    EXPECT_TRUE(events.empty());
    floors.StepFloors(3);
    EXPECT_EQ(events, (std::vector<std::string>{"12_1 1", "15_2 1 13"}));
}

TEST_F(SecondFactoryChefChangeTest, AnOpeningUnitsFirstChefElsewhereSendsOnlyTheChefLine) {
    OpenUnit(1, 22);
    floors.StepFloors(3);
    EXPECT_EQ(events, std::vector<std::string>{"12_1 2"});
}

} // namespace
