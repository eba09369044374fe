/*
 * Checks route lookup and node lookup on a small graph whose nodes carry their own route tables.
 * The fixture adds nodes to the controller in a known order, which decides ties between equal
 * numbers or equal distances. Gaps are built into the tables on purpose, so the tests can tell a
 * missing route from a route through a missing node, both by the result and by the logged line.
 */
#include "floor/MainPathController.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "floor/MainNode.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Four nodes on a line, 1 to 4 from left to right, with a route table in which 1 knows no way to 4 and 2 sends
// its way to 3 through a node the graph lacks.
class MainPathControllerTest : public testing::Test {
protected:
    MainPathControllerTest() {
        engine::World& world = test.GetWorld();
        controller = &world.CreateGameObject("path").AddComponent<MainPathController>();
        // An entry's place is the target and its text the whole way, both ends included. Node 1
        // has three entries, so target 4 is missing; node 2's third entry passes through 9, which
        // no node carries.
        Add(1, {0, 0, 0}, {"1", "1,2", "1,2,3"});
        Add(2, {1, 0, 0}, {"2,1", "2", "2,9,3", "2,3,4"});
        Add(3, {2, 0, 0}, {"3,2,1", "3,2", "3", "3,4"});
        Add(4, {3, 0, 0}, {"4,3,2,1", "4,3,2", "4,3", "4"});
    }

    // Appends the node to the controller's list, so the order of the Add calls is the order the
    // lookups prefer.
    MainNode& Add(int index, engine::Vector3 at, std::vector<std::string> paths) {
        engine::GameObject& object = test.GetWorld().CreateGameObject("node", &controller->GetTransform());
        object.GetTransform().SetPosition(at);
        MainNode& node = object.AddComponent<MainNode>();
        node.index = index;
        node.paths = std::move(paths);
        controller->nodes.emplace_back(&node);
        return node;
    }

    // Both numbers must belong to nodes in the graph, as the lookups are dereferenced unchecked.
    // An empty result means no route.
    std::vector<int> Route(int from, int to) {
        std::vector<int> numbers;
        for (const MainNode* node : controller->GetRoute(*controller->GetNode(from), *controller->GetNode(to)))
            numbers.push_back(node->index);
        return numbers;
    }

    engine::LogCapture log;
    TestWorld test;
    MainPathController* controller = nullptr;
};

TEST_F(MainPathControllerTest, RoutesAreReadFromTheStartNodesTable) {
    struct Case {
        int from, to;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3}},    // found
        {4, 1, {4, 3, 2, 1}}, // found, the other way
        {3, 3, {3}},          // to itself
        {1, 4, {}},           // missing from the table
        {2, 3, {2, 3}},       // a number the graph lacks is left out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "→" << c.to);
        EXPECT_EQ(Route(c.from, c.to), c.expected);
    }
    // The two gaps are logged in different words: 1 to 4 has no entry at all, while 2 to 3 has one
    // and still yields a route.
    EXPECT_TRUE(log.Contains("the route from node 1 to node 4 is not in the table"));
    EXPECT_TRUE(log.Contains("the route from node 2 to node 3 names a node the floor lacks"));
}

TEST_F(MainPathControllerTest, AMissingRouteIsLoggedOnce) {
    Route(1, 4);
    Route(1, 4);
    int lines = 0;
    for (const std::string& line : log.Lines())
        lines += line.find("is not in the table") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(MainPathControllerTest, LookupsPreferTheEarlierNode) {
    // A second node numbered 2, added last: the search by number passes it over, but
    // GetNode_toLook_start returns it.
    MainNode& twin = Add(2, {1.5f, 0, 0}, {});
    EXPECT_NE(controller->GetNode(2), &twin);
    EXPECT_EQ(controller->GetNode(5), nullptr);
    // Halfway between nodes 1 and 2: the earlier wins the tie.
    EXPECT_EQ(controller->GetNearbyNode({0.5f, 0, 0})->index, 1);
    // Node 4 at x = 3 is about 0.4 away, node 3 at x = 2 about 0.6.
    EXPECT_EQ(controller->GetNearbyNode({2.6f, 0.1f, 0})->index, 4);
    EXPECT_EQ(controller->GetNode_toLook_start(), &twin);
}

// LeaveNode and OutNode hold node numbers, not pointers: 3 is the node's own, 1 leads to another
// node, and 8 matches none and gives null.
TEST_F(MainPathControllerTest, LeaveAndOutNodesAreTheNodeItselfOrTheOneNamed) {
    MainNode& node = *controller->GetNode(3);
    node.LeaveNode = 3;
    node.OutNode = 1;
    EXPECT_EQ(controller->GetLeaveNode(node), &node);
    EXPECT_EQ(controller->GetOutNode(node)->index, 1);
    node.OutNode = 8;
    EXPECT_EQ(controller->GetOutNode(node), nullptr);
}

} // namespace
