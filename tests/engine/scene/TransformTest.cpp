/*
 * Checks how objects in a parent tree get their world place, and how a change reaches what lies
 * below it. World maps are worked out on a read and kept, so many tests read first, then move
 * something and read again. A kept map also carries the wake-up of a resting behaviour: it has to
 * be fresh when the watcher registers, and the move that makes it stale wakes the watcher.
 * Callback and update counts come from a log shared by the recording behaviours.
 */
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

// The tolerance absorbs the rounding of float sines and cosines, so a quarter turn need not give
// an exact 0.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTest : public ::testing::Test {
protected:
    CallLog log; // outlives the world, which records its last OnDestroy calls
    TestWorld test;
    engine::World& world = test.GetWorld();

    Transform& Make(const char* name, Transform* parent = nullptr) {
        return world.CreateGameObject(name, parent).GetTransform();
    }
};

} // namespace

// Each row gives one local point and its expected world point, with a single kind of parent change
// per row so a failure names its cause. Mirrored, for example: the parent at 4 with scale -1 puts
// local 1 at 4 - 1 = 3.
TEST_F(TransformTest, WorldPositionComposesParentMoveTurnAndScale) {
    struct Case {
        const char* name;
        Vector3 parentPosition;
        float parentRotation;
        Vector3 parentScale;
        Vector3 local;
        Vector3 world;
    };
    const Case cases[] = {
        {"moved", {10, 5, 1}, 0, {1, 1, 1}, {1, 2, 3}, {11, 7, 4}},
        {"turned a quarter", {0, 0, 0}, 90, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}},
        {"scaled", {0, 0, 0}, 0, {2, 3, 1}, {1, 1, 0}, {2, 3, 0}},
        {"mirrored for facing", {4, 0, 0}, 0, {-1, 1, 1}, {1, 0, 0}, {3, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make("parent");
        parent.SetLocalPosition(c.parentPosition);
        parent.SetLocalRotationZ(c.parentRotation);
        parent.SetLocalScale(c.parentScale);
        Transform& child = Make("child", &parent);
        child.SetLocalPosition(c.local);
        ExpectNear(child.Position(), c.world);
        // The same pair is checked backwards, first through the inverse map, then by setting the
        // world place and reading the local one. In the turned row, world (0, 1) has to give local
        // (1, 0) again.
        ExpectNear(parent.InverseTransformPoint(c.world), c.local);
        child.SetPosition(c.world);
        ExpectNear(child.LocalPosition(), c.local);
    }
}

// The parent has a move, a turn and a scale at once, so a part left out of the conversion shows up
// in the numbers.
TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalOnesAsAsked) {
    Transform& parent = Make("parent");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalRotationZ(30);
    parent.SetLocalScale({2, 2, 1});
    for (const bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld);
        Transform& child = Make("child");
        child.SetLocalPosition({1, 1, 0});
        child.SetLocalRotationZ(45);
        child.SetParent(&parent, keepWorld);
        // Keeping the world values means new local ones: the turn becomes 45 - 30 = 15 degrees and
        // the scale 1 / 2 = 0.5. Keeping the local values lets the parent act on them, so the
        // world scale doubles to 2.
        if (keepWorld) {
            ExpectNear(child.Position(), {1, 1, 0});
            EXPECT_NEAR(child.RotationZ(), 45, 1e-4);
            ExpectNear(child.LossyScale(), {1, 1, 1});
        } else {
            ExpectNear(child.LocalPosition(), {1, 1, 0});
            EXPECT_NEAR(child.LocalRotationZ(), 45, 1e-4);
            ExpectNear(child.LossyScale(), {2, 2, 1});
        }
    }
}

TEST_F(TransformTest, ParentingUnderItsOwnDescendantIsRefused) {
    Transform& root = Make("root");
    Transform& child = Make("child", &root);
    engine::LogCapture capture;
    // Accepting this would close a loop of parents, and a walk up the tree would never reach a
    // root. A refusal leaves both links as they were.
    root.SetParent(&child);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &root);
    EXPECT_TRUE(capture.Contains("own descendant"));
}

TEST_F(TransformTest, SiblingOrderCanBeChangedAndFindWalksPaths) {
    Transform& root = Make("root");
    Make("a", &root);
    Transform& b = Make("b", &root);
    Transform& c = Make("c", &root);
    Make("deep", &b);
    // The order goes from a, b, c to c, a, b here, then to b, c, a and at last back to c, a, b.
    // Moving one child shifts the indices of its siblings, which is why b is at 2 without having
    // been moved itself.
    c.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0).GetGameObject().Name(), "c");
    EXPECT_EQ(b.GetSiblingIndex(), 2u);
    b.SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0).GetGameObject().Name(), "b");
    b.SetAsLastSibling();
    EXPECT_EQ(b.GetSiblingIndex(), 2u);
    EXPECT_EQ(root.Find("b/deep")->GetGameObject().Name(), "deep");
    EXPECT_EQ(root.Find("b/none"), nullptr);
    // An empty path finds nothing; it does not stand for the object the search starts from.
    EXPECT_EQ(root.Find(""), nullptr);
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesAndBack) {
    Transform& hidden = Make("hidden");
    hidden.GetGameObject().SetActive(false);
    Transform& item = Make("item");
    item.GetGameObject().AddComponent<RecordingBehaviour>("item", log);
    // Adding the behaviour to an active object has already logged callbacks, which are not part of
    // this check.
    log.clear();
    // The item's own active flag is not touched: the parent alone decides here. No frame is run,
    // so both callbacks have to come from within SetParent.
    item.SetParent(&hidden);
    item.SetParent(nullptr);
    EXPECT_EQ(log, (CallLog{"item.OnDisable", "item.OnEnable"}));
}

// The world map is kept between reads: every change above an object must reach it at once.
TEST_F(TransformTest, AKeptWorldPlaceFollowsEveryChangeAboveIt) {
    Transform& root = Make("root");
    Transform& middle = Make("middle", &root);
    Transform& leaf = Make("leaf", &middle);
    Transform& other = Make("other");
    other.SetLocalPosition({100, 0, 0});
    leaf.SetLocalPosition({1, 0, 0});
    ExpectNear(leaf.Position(), {1, 0, 0}); // read once, so it is kept

    struct Step {
        const char* name;
        std::function<void()> change;
        Vector3 leafWorld;
    };
    // The steps build on each other, so their order is part of the expected numbers. After the
    // scaling the leaf is at 10 + 2 * 0 = 10 across and 2 * 1 = 2 up. Placing the middle at the
    // world origin makes its local x (0 - 10) / 2 = -5, which explains the later 100 - 5 = 95, 200
    // - 5 = 195 and, without a parent, -5.
    const Step steps[] = {
        {"root moved",
         [&] {
             root.SetLocalPosition({10, 0, 0});
         },
         {11, 0, 0}},
        {"middle turned", [&] { middle.SetLocalRotationZ(90); }, {10, 1, 0}},
        {"root scaled",
         [&] {
             root.SetLocalScale({2, 2, 1});
         },
         {10, 2, 0}},
        {"middle placed in the world",
         [&] {
             middle.SetPosition({0, 0, 0});
         },
         {0, 2, 0}},
        {"middle moved under another parent, keeping its local place",
         [&] { middle.SetParent(&other, false); },
         {95, 1, 0}},
        {"the old parent moved",
         [&] {
             root.SetLocalPosition({50, 0, 0});
         },
         {95, 1, 0}},
        {"the new parent moved",
         [&] {
             other.SetLocalPosition({200, 0, 0});
         },
         {195, 1, 0}},
        {"middle back at the root", [&] { middle.SetParent(nullptr, false); }, {-5, 1, 0}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        ExpectNear(leaf.Position(), step.leafWorld);
        // The leaf's own world place has to map back to its local origin, so the inverse must
        // follow the change as well as the forward map.
        ExpectNear(leaf.InverseTransformPoint(step.leafWorld), {});
    }
}

TEST_F(TransformTest, ChildrenLeftBehindOrDestroyedNoLongerFollowTheirParent) {
    Transform& parent = Make("parent");
    Transform* children[4];
    for (Transform*& child : children) {
        child = &Make("child", &parent);
        child->SetLocalPosition({1, 0, 0});
        // Read for its effect only: it leaves a kept map for the parent's later move to make
        // stale.
        child->Position();
    }
    // The first two siblings go, one by leaving and one by being destroyed, so the two that stay
    // have moved up in the parent's list and must still be reached. The one that left keeps its
    // world place of (1, 0, 0).
    children[0]->SetParent(nullptr, true);
    world.Destroy(children[1]->GetGameObject());
    // The frame lets the destruction run its course before the parent moves; children[1] must not
    // be used after this.
    test.RunFrames(1);
    parent.SetLocalPosition({0, 10, 0});
    ExpectNear(children[0]->Position(), {1, 0, 0});
    ExpectNear(children[2]->Position(), {1, 10, 0});
    ExpectNear(children[3]->Position(), {1, 10, 0});
}

// Each case counts the updates of a resting watcher after one change. Setting the same place again
// is no change and must leave it asleep; a move of the leaf, of its parent or to another parent
// wakes it.
TEST_F(TransformTest, AWatcherRestingOnAFreshPlaceIsWokenOnceByAChangeAtOrAboveIt) {
    struct Case {
        const char* name;
        std::function<void(Transform& parent, Transform& leaf, Transform& elsewhere)> change;
        int updates;
    };
    const Case cases[] = {
        {"the same place set again",
         [](Transform&, Transform& leaf, Transform&) {
             leaf.SetLocalPosition({1, 0, 0});
         },
         0},
        {"moved itself",
         [](Transform&, Transform& leaf, Transform&) {
             leaf.SetLocalPosition({2, 0, 0});
         },
         1},
        {"its parent turned", [](Transform& parent, Transform&, Transform&) { parent.SetLocalRotationZ(30); }, 1},
        {"put elsewhere", [](Transform&, Transform& leaf, Transform& elsewhere) { leaf.SetParent(&elsewhere); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make("parent");
        Transform& leaf = Make("leaf", &parent);
        Transform& elsewhere = Make("elsewhere");
        leaf.SetLocalPosition({1, 0, 0});
        auto& watcher = leaf.GetGameObject().AddComponent<RecordingBehaviour>("watcher", log);
        auto& other = leaf.GetGameObject().AddComponent<RecordingBehaviour>("other", log);
        // The frame gets the new behaviours started, and also clears away what the previous case
        // destroyed, before the watcher rests.
        test.RunFrames(1);
        watcher.SetResting(true);
        EXPECT_FALSE(leaf.WakeOnMove(watcher)) << "a stale map cannot notice a change";
        // Reading brings the map up to date, and that alone turns the refusal above into an
        // acceptance.
        leaf.Position();
        EXPECT_TRUE(leaf.WakeOnMove(watcher));
        EXPECT_FALSE(leaf.WakeOnMove(other)) << "one watcher at a time";
        c.change(parent, leaf, elsewhere);
        log.clear();
        test.RunFrames(2);
        // A woken watcher stays awake, so two frames give two updates; one left resting gives
        // none.
        EXPECT_EQ(std::count(log.begin(), log.end(), "watcher.Update"), 2 * c.updates);
        // Removed so that this case's watcher, which logs under the same name, cannot add to the
        // next count. The leaf goes with whichever of the two it is under.
        world.Destroy(parent.GetGameObject());
        world.Destroy(elsewhere.GetGameObject());
    }
}

// Reads come now and then, between many moves: after every step each kept map must be exactly the one a
// reader would trust (fresh only when nothing at or above it moved since it was read) and read right.
TEST_F(TransformTest, PlacesReadNowAndThenStayExactAcrossManyMoves) {
    Transform& root = Make("root");
    Transform& middle = Make("middle", &root);
    Transform& left = Make("left", &middle);
    Transform& right = Make("right", &middle);
    Transform& below = Make("below", &right);
    struct Node {
        Transform& transform;
        int parent; // index into nodes, -1 for the root
        bool fresh = false;
    };
    // A parent stands before its children, and the branch under right gives the deepest chain:
    // below, right, middle, root.
    Node nodes[] = {{root, -1}, {middle, 0}, {left, 1}, {right, 1}, {below, 3}};
    // Works out the expected place without the kept maps. Adding up x is enough because no node is
    // turned or scaled, and whole numbers this small add exactly in a float, so the reads can be
    // compared for equality.
    const auto worldX = [&](int i) {
        float x = 0;
        for (; i >= 0; i = nodes[i].parent)
            x += nodes[i].transform.LocalPosition().x;
        return x;
    };
    // A node counts as below itself, since its own move makes its map stale too.
    const auto isBelow = [&](int i, int above) {
        for (; i >= 0; i = nodes[i].parent)
            if (i == above) return true;
        return false;
    };
    std::uint32_t random = 7;
    for (int step = 0; step < 400; ++step) {
        // The fixed seed and the wrap-around of unsigned numbers give the same steps on every run,
        // so a failing step can be repeated. Node and action are taken from higher bits because
        // the low bits of such a generator repeat after few steps.
        random = random * 1664525u + 1013904223u;
        const int node = static_cast<int>(random >> 8) % 5;
        if ((random >> 20) % 2 == 0) {
            SCOPED_TRACE("step " + std::to_string(step) + " moved " + std::to_string(node));
            // The step number serves as the new x, so from step 1 on each move is to a place not
            // used before. A repeated value would be no change and would leave the maps fresh,
            // against what the model expects.
            nodes[node].transform.SetLocalPosition({static_cast<float>(step), 0, 0});
            // Moving right, for instance, makes right and below stale, while root, middle and left
            // keep their state.
            for (int i = 0; i < 5; ++i)
                nodes[i].fresh = nodes[i].fresh && !isBelow(i, node);
        } else {
            SCOPED_TRACE("step " + std::to_string(step) + " read " + std::to_string(node));
            EXPECT_EQ(nodes[node].transform.Position().x, worldX(node));
            // A read works out the maps of the parents on the way, so the whole chain up to the
            // root becomes fresh.
            for (int i = node; i >= 0; i = nodes[i].parent)
                nodes[i].fresh = true;
        }
        // All nodes are compared after each step, so a mark spread too far is caught as well as
        // one that is missing.
        for (const Node& n : nodes)
            EXPECT_EQ(n.transform.WorldFresh(), n.fresh) << n.transform.GetGameObject().Name();
    }
}

TEST_F(TransformTest, AWatcherBelowAParentThatMovedUnseenIsWokenByItsNextMove) {
    Transform& parent = Make("parent");
    Transform& leaf = Make("leaf", &parent);
    auto& watcher = leaf.GetGameObject().AddComponent<RecordingBehaviour>("watcher", log);
    test.RunFrames(1);
    leaf.Position();
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalPosition({2, 0, 0}); // the leaf was not read between: nothing below is fresh
    watcher.SetResting(true);
    // This read makes the leaf and its parent fresh again. Without it the watcher would be
    // refused, and the next move would have nothing fresh below it to make stale.
    leaf.Position();
    ASSERT_TRUE(leaf.WakeOnMove(watcher));
    parent.SetLocalPosition({3, 0, 0});
    // Clearing after the move is fine because the move only wakes the watcher; its update comes
    // with the next frame.
    log.clear();
    test.RunFrames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "watcher.Update"), 1);
}
