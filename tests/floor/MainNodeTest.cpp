/*
 * Checks how a floor node reads its text routes and how it follows its station's height. The
 * fixture builds one factory with unit 7 in its list, and each test hangs nodes under that
 * factory. The route tests compare parsed numbers and logged complaints, while the position tests
 * move the unit, call FixPos and look at where the node ends up.
 */
#include "floor/MainNode.h"

#include "economy/FactoryItem.h"
#include "economy/UnitItem.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// A factory with one station (unit 7) at height 2 and the nodes the test adds.
class MainNodeTest : public testing::Test {
protected:
    MainNodeTest() {
        engine::World& world = test.GetWorld();
        factory = &world.CreateGameObject("factory").AddComponent<FactoryItem>();
        engine::GameObject& unitObject = world.CreateGameObject("unit_7", &factory->GetTransform());
        unitObject.GetTransform().SetPosition({1, 2, 0});
        unit = &unitObject.AddComponent<UnitItem>();
        unit->unitID = 7;
        factory->unitItemList.emplace_back(unit);
    }

    // With unitID 0 the node is tied to no station. The position is given in world space, although
    // the node hangs under the factory.
    MainNode& AddNode(int unitID, engine::Vector3 at, std::vector<std::string> paths = {}) {
        engine::GameObject& object = test.GetWorld().CreateGameObject("node", &factory->GetTransform());
        object.GetTransform().SetPosition(at);
        // Fields are set before the node wakes, as a template sets them.
        object.SetActive(false);
        MainNode& node = object.AddComponent<MainNode>();
        node.unitID = unitID;
        node.paths = std::move(paths);
        object.SetActive(true);
        return node;
    }

    // Declared ahead of the world, so it exists before the world is built and outlives its
    // teardown.
    engine::LogCapture log;
    TestWorld test;
    FactoryItem* factory = nullptr;
    UnitItem* unit = nullptr;
};

TEST_F(MainNodeTest, RouteEntriesParseWithSpacesIgnored) {
    MainNode& node = AddNode(0, {}, {"3 , 5 ,7", "2", " 4,1 "});
    // The key is the entry's place counted from 1, so the first text, "3 , 5 ,7", lands under 1.
    const std::map<int, std::vector<int>> expected{{1, {3, 5, 7}}, {2, {2}}, {3, {4, 1}}};
    EXPECT_EQ(node.movePaths(), expected);
}

TEST_F(MainNodeTest, AnEntryThatIsNoListOfNumbersIsLoggedAndReadAsNoRoute) {
    // One bad piece drops the whole entry: "1,x" gives no route, not {1}. Key 2 must still exist,
    // or at() would throw.
    for (const char* entry : {"", "1,,2", "1,x", "3;4"}) {
        SCOPED_TRACE(entry);
        log.Clear();
        MainNode& node = AddNode(0, {}, {"1", entry});
        EXPECT_TRUE(node.movePaths().at(2).empty());
        EXPECT_EQ(node.movePaths().at(1), std::vector<int>{1});
        EXPECT_TRUE(log.Contains("paths entry 2"));
    }
}

TEST_F(MainNodeTest, ANodeTiedToItsUnitKeepsItsDistanceBelowItWhenTheStationMoves) {
    struct Case {
        const char* name;
        float nodeY;
    };
    // A node level with its unit (distance 0) follows it like any other.
    for (const Case c : {Case{"below", 0.5f}, Case{"level", 2.0f}}) {
        SCOPED_TRACE(c.name);
        MainNode& node = AddNode(7, {3, c.nodeY, 0});
        unit->GetTransform().SetPosition({1, 3.5f, 0});
        node.FixPos();
        // Below: the node starts 2 - 0.5 = 1.5 under the unit, so with the unit at 3.5 it stands
        // at 2. Level: the distance is 0 and it stands at 3.5.
        EXPECT_FLOAT_EQ(node.GetTransform().Position().y, 3.5f - (2.0f - c.nodeY));
        EXPECT_FLOAT_EQ(node.GetTransform().Position().x, 3);
        // Back to height 2, since the next case's expected distance is reckoned from there.
        unit->GetTransform().SetPosition({1, 2, 0});
    }
}

// Unit 99 is not in the factory's list, so that node has nothing to follow and behaves like the
// free one.
TEST_F(MainNodeTest, FreeNodesAndNodesOfAMissingUnitStayPut) {
    MainNode& free = AddNode(0, {1, 0.5f, 0});
    MainNode& orphan = AddNode(99, {2, 0.5f, 0});
    unit->GetTransform().SetPosition({1, 5, 0});
    free.FixPos();
    orphan.FixPos();
    EXPECT_FLOAT_EQ(free.GetTransform().Position().y, 0.5f);
    EXPECT_FLOAT_EQ(orphan.GetTransform().Position().y, 0.5f);
}

} // namespace
