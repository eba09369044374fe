/*
 * Runs game objects and their components through a real World and checks what can be seen of them:
 * activity down the tree, searches, destruction, references and cloning. The fixture owns the
 * world and the log that its behaviours write to, and Make builds the trees. Destroy takes effect
 * at the end of a frame, so tests that need the object gone call RunFrames first, while
 * DestroyImmediate acts at once. Cloning goes through Instantiate, where the Pointer component
 * shows which references move over to the copy.
 */
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "tests/support/RecordingBehaviour.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

using engine::GameObject;
using engine::Ref;

namespace {

struct Counter : engine::Behaviour {
    int value = 0;
};

// A plain component, not a Behaviour, that refers to other objects. After a clone it passes both
// references through the map, which gives the copy for something inside the cloned tree and leaves
// a reference to something outside it as it was.
struct Pointer : engine::Component {
    Ref<GameObject> target;
    Ref<Counter> counter;
    void OnCloned(const engine::CloneMap& map) override {
        target = map.Remap(target);
        counter = map.Remap(counter);
    }
};

struct Unique : engine::Component {
    Unique() = default;
    Unique(const Unique&) = delete;
};

class GameObjectTest : public ::testing::Test {
protected:
    CallLog log; // outlives the world, which records its last OnDestroy calls
    TestWorld test;
    engine::World& world = test.GetWorld();

    GameObject& Make(const char* name, GameObject* parent = nullptr) {
        return world.CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }
};

} // namespace

TEST_F(GameObjectTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    GameObject& root = Make("root");
    GameObject& middle = Make("middle", &root);
    GameObject& leaf = Make("leaf", &middle);
    middle.SetActive(false);
    EXPECT_TRUE(root.ActiveInHierarchy());
    EXPECT_FALSE(middle.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(leaf.ActiveSelf());
    middle.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
}

// The activity is kept between questions; each step changes something above the leaf after it was asked.
TEST_F(GameObjectTest, AKeptActivityFollowsEveryChangeAboveIt) {
    GameObject& root = Make("root");
    GameObject& middle = Make("middle", &root);
    GameObject& leaf = Make("leaf", &middle);
    GameObject& hidden = Make("hidden");
    hidden.SetActive(false);
    struct Step {
        const char* name;
        std::function<void()> change;
        bool leafActive;
    };
    // The steps build on one another and can't be reordered, because each expected value counts on
    // the state left by the earlier ones. With root and middle both hidden, for example, showing
    // root is not enough; the leaf shows again once middle is switched on too.
    const Step steps[] = {
        {"root hidden", [&] { root.SetActive(false); }, false},
        {"middle hidden under a hidden root", [&] { middle.SetActive(false); }, false},
        {"root shown, middle still hidden", [&] { root.SetActive(true); }, false},
        {"middle shown", [&] { middle.SetActive(true); }, true},
        {"middle moved under a hidden parent", [&] { middle.GetTransform().SetParent(&hidden.GetTransform()); }, false},
        {"that parent shown", [&] { hidden.SetActive(true); }, true},
        {"that parent hidden again", [&] { hidden.SetActive(false); }, false},
        {"middle back at the root", [&] { middle.GetTransform().SetParent(nullptr); }, true},
        {"middle reordered among the roots", [&] { middle.GetTransform().SetAsFirstSibling(); }, true},
        {"leaf moved under the hidden parent", [&] { leaf.GetTransform().SetParent(&hidden.GetTransform()); }, false},
    };
    // Asking before the first step gives the leaf an answer to keep, which the first change must
    // then overturn.
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(leaf.ActiveInHierarchy(), step.leafActive);
        EXPECT_EQ(leaf.ActiveInHierarchy(), step.leafActive); // asked again: the kept answer
    }
    // A copy of a hidden tree is hidden, and shows once its own root does.
    GameObject& copy = world.Instantiate(hidden);
    // By now middle is back at the root and hidden has the leaf as its one child, so the index is
    // 1 - 1 = 0.
    GameObject& copiedLeaf = copy.GetTransform().GetChild(copy.GetTransform().ChildCount() - 1).GetGameObject();
    EXPECT_FALSE(copiedLeaf.ActiveInHierarchy());
    copy.SetActive(true);
    EXPECT_TRUE(copiedLeaf.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST_F(GameObjectTest, ComponentSearchesLookWhereAsked) {
    GameObject& root = Make("root");
    root.AddComponent<Counter>().value = 1;
    GameObject& child = Make("child", &root);
    GameObject& hidden = Make("hidden", &child);
    hidden.AddComponent<Counter>().value = 3;
    hidden.SetActive(false);
    child.AddComponent<Counter>().value = 2;

    EXPECT_EQ(child.GetComponent<Counter>()->value, 2);
    // The search upwards starts at the object itself, so with inactive ones allowed it meets
    // hidden's own 3 before child's 2.
    EXPECT_EQ(hidden.GetComponentInParent<Counter>(true)->value, 3);
    EXPECT_EQ(child.GetComponentInParent<Counter>()->value, 2);
    EXPECT_EQ(Make("bare", &root).GetComponentInParent<Counter>()->value, 1);
    // The search downwards counts root as well: root and child make 2, and the inactive object
    // brings it to 3.
    EXPECT_EQ(root.GetComponentsInChildren<Counter>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Counter>(true).size(), 3u);
    EXPECT_EQ(hidden.GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInChildren<Counter>(true)->value, 3);
    EXPECT_EQ(root.GetComponent<Pointer>(), nullptr);
}

// Behaviours are told apart from other components without a cast: made, added and cloned ones alike.
TEST_F(GameObjectTest, BehavioursAreFoundAmongOtherComponentsInOrder) {
    GameObject& original = Make("original");
    // Pointers stand before and between the behaviours, so a search that went by position and not
    // by kind would return the wrong component.
    original.AddComponent<Pointer>();
    auto& first = original.AddComponent<Counter>();
    original.AddComponent<Pointer>();
    auto& second = original.AddComponent<RecordingBehaviour>("second", log);
    GameObject& clone = world.Instantiate(original);
    struct Case {
        const char* name;
        GameObject& object;
        std::vector<engine::Behaviour*> behaviours;
    };
    // The clone has one component of each behaviour class, so its expected list can be put
    // together from the concrete types, without asking for Behaviour.
    const Case cases[] = {
        {"made", original, {&first, &second}},
        {"cloned", clone, {clone.GetComponent<Counter>(), clone.GetComponent<RecordingBehaviour>()}},
        {"bare", Make("bare"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.object.GetComponents<engine::Behaviour>(), c.behaviours);
        EXPECT_EQ(c.object.GetComponent<engine::Behaviour>(), c.behaviours.empty() ? nullptr : c.behaviours[0]);
    }
    EXPECT_NE(clone.GetComponent<Counter>(), nullptr);
}

TEST_F(GameObjectTest, FindObjectOfTypeReturnsTheFirstActiveOne) {
    GameObject& inactive = Make("inactive");
    inactive.AddComponent<Counter>().value = 1;
    inactive.SetActive(false);
    GameObject& first = Make("first");
    first.AddComponent<Counter>().value = 2;
    Make("second").AddComponent<Counter>().value = 3;
    GameObject& kept = Make("kept");
    kept.AddComponent<Pointer>();
    // An object kept across scene loads must still turn up in searches by type and by name.
    world.DontDestroyOnLoad(kept);

    EXPECT_EQ(world.FindObjectOfType<Counter>()->value, 2);
    EXPECT_NE(world.FindObjectOfType<Pointer>(), nullptr);
    first.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Counter>()->value, 3);
    EXPECT_EQ(world.FindByName("second")->GetComponent<Counter>()->value, 3);
    EXPECT_EQ(world.FindByName("inactive"), nullptr);
    EXPECT_EQ(world.FindByName("kept"), &kept);
}

// A kind found missing is remembered, so each way one can come in must be seen by the next search.
TEST_F(GameObjectTest, AKindFoundMissingIsFoundOnceItComesIn) {
    using Step = std::function<void(GameObject & holder, GameObject & parent)>;
    const auto nothing = [](GameObject&, GameObject&) {};
    // The Pointer is added last, when the holder already sits under a hidden parent, so it is not
    // active at any moment before bringIn.
    const auto hiddenUnderItsParent = [](GameObject& holder, GameObject& parent) {
        parent.SetActive(false);
        holder.GetTransform().SetParent(&parent.GetTransform());
        holder.AddComponent<Pointer>();
    };
    const struct {
        const char* way;
        Step hide, bringIn;
    } ways[] = {
        {"added to an active object", nothing, [](GameObject& holder, GameObject&) { holder.AddComponent<Pointer>(); }},
        {"its object activated",
         [](GameObject& holder, GameObject&) {
             holder.SetActive(false);
             holder.AddComponent<Pointer>();
         },
         [](GameObject& holder, GameObject&) { holder.SetActive(true); }},
        {"its parent activated", hiddenUnderItsParent, [](GameObject&, GameObject& parent) { parent.SetActive(true); }},
        {"moved out from under its parent", hiddenUnderItsParent,
         [](GameObject& holder, GameObject&) { holder.GetTransform().SetParent(nullptr); }},
    };
    for (const auto& [way, hide, bringIn] : ways) {
        GameObject& holder = Make("holder");
        GameObject& parent = Make("parent");
        hide(holder, parent);
        // This search has two jobs: it proves that no active object has a Pointer, and it is the
        // miss that gets remembered, which the search after bringIn must not repeat.
        ASSERT_EQ(world.FindObjectOfType<Pointer>(), nullptr) << way;
        bringIn(holder, parent);
        EXPECT_EQ(world.FindObjectOfType<Pointer>(), holder.GetComponent<Pointer>()) << way;
        // Both objects go before the next way is tried, or its first search could find this
        // Pointer. Destroy waits for the end of the frame, hence the RunFrames.
        world.Destroy(holder);
        world.Destroy(parent);
        test.RunFrames(1);
    }
}

TEST_F(GameObjectTest, DestroyWaitsForTheEndOfTheFrameAndRefsNoticeIt) {
    GameObject& object = Make("doomed");
    Counter& counter = object.AddComponent<Counter>();
    Make("child", &object);
    const Ref<GameObject> objectRef(object);
    const Ref<Counter> counterRef(counter);
    std::vector<std::string> gone;
    const engine::Connection listening = world.OnObjectDestroyed([&](engine::Object& o) {
        // The listener accepts any engine::Object, so the cast picks out the game objects.
        if (auto* g = dynamic_cast<GameObject*>(&o)) gone.push_back(g->Name());
    });

    world.Destroy(object);
    // A second request for the same object must change nothing: its name is expected just once in
    // gone.
    world.Destroy(object);
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(world.FindByName("doomed"), &object);
    test.RunFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(objectRef, nullptr);
    EXPECT_EQ(world.FindByName("doomed"), nullptr);
    // The child goes along with its parent and is reported after it.
    EXPECT_EQ(gone, (std::vector<std::string>{"doomed", "child"}));
}

TEST(Ref, ADeadRefStaysDeadWhenANewObjectTakesItsPlace) {
    // Freed places are handed out again at once, often at the very same address.
    auto first = std::make_unique<Counter>();
    const Ref<Counter> old(*first);
    // From here old refers to a dead object. A new Counter may land on the same address, so
    // comparing addresses alone could not tell the two apart.
    first.reset();
    for (int i = 0; i < 3; ++i) {
        auto next = std::make_unique<Counter>();
        const Ref<Counter> fresh(*next);
        EXPECT_EQ(old.Get(), nullptr);
        EXPECT_FALSE(old == fresh);
        EXPECT_EQ(fresh.Get(), next.get());
        EXPECT_EQ(Ref<engine::Behaviour>(fresh).Get(), next.get()) << "a widened copy names the same object";
    }
}

TEST_F(GameObjectTest, DestroyingOneComponentKeepsTheObject) {
    GameObject& object = Make("object");
    Counter& counter = object.AddComponent<Counter>();
    const Ref<Counter> ref(counter);
    world.Destroy(counter);
    test.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<Counter>(), nullptr);
    engine::LogCapture capture;
    // An object can't be left without its transform, so this request is turned down with a log
    // message.
    world.Destroy(object.GetTransform());
    EXPECT_TRUE(capture.Contains("cannot be destroyed"));
}

TEST_F(GameObjectTest, InstantiateClonesTheTreeAndRetargetsItsOwnReferences) {
    GameObject& original = Make("card");
    original.SetTag("floor");
    GameObject& label = Make("label", &original);
    label.GetTransform().SetLocalPosition({1, 2, 0});
    label.AddComponent<Counter>().value = 7;
    GameObject& outside = Make("outside");
    auto& pointer = original.AddComponent<Pointer>();
    // Both references point into the tree being cloned, one to an object and one to a component,
    // so both must be retargeted.
    pointer.target = label;
    pointer.counter = label.GetComponent<Counter>();
    Make("off", &original).SetActive(false);

    GameObject& parent = Make("parent");
    GameObject& clone = world.Instantiate(original, &parent.GetTransform());
    auto* clonedPointer = clone.GetComponent<Pointer>();
    ASSERT_NE(clonedPointer, nullptr);
    EXPECT_EQ(clone.Name(), "card");
    EXPECT_EQ(clone.Tag(), "floor");
    EXPECT_EQ(clone.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(clonedPointer->target.Get(), &clone.GetTransform().GetChild(0).GetGameObject());
    EXPECT_EQ(clonedPointer->counter->value, 7);
    EXPECT_NE(clonedPointer->counter.Get(), label.GetComponent<Counter>());
    EXPECT_EQ(clone.GetTransform().GetChild(0).LocalPosition(), (engine::Vector3{1, 2, 0}));
    EXPECT_FALSE(clone.GetTransform().Find("off")->GetGameObject().ActiveSelf());

    // outside is not part of the cloned tree, so the clone must keep pointing at the very same
    // object.
    pointer.target = outside;
    EXPECT_EQ(world.Instantiate(original).GetComponent<Pointer>()->target.Get(), &outside);
}

TEST_F(GameObjectTest, InstantiatePlacesTheCloneInWorldSpace) {
    GameObject& parent = Make("parent");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    GameObject& original = Make("original");
    // The placement is in world space even though a parent is given. The parent sits at x = 10
    // without a rotation, so world x = 3 becomes local 3 - 10 = -7, while y and z stay the same.
    GameObject& clone = world.Instantiate(original, &parent.GetTransform(), engine::Placement{{3, 4, 5}, 90.0f});
    EXPECT_EQ(clone.GetTransform().Position(), (engine::Vector3{3, 4, 5}));
    EXPECT_EQ(clone.GetTransform().LocalPosition(), (engine::Vector3{-7, 4, 5}));
    EXPECT_FLOAT_EQ(clone.GetTransform().RotationZ(), 90.0f);
}

TEST_F(GameObjectTest, AComponentThatCannotBeCopiedIsLeftOutOfTheClone) {
    GameObject& original = Make("original");
    original.AddComponent<Unique>();
    original.AddComponent<Counter>();
    engine::LogCapture capture;
    GameObject& clone = world.Instantiate(original);
    EXPECT_EQ(clone.GetComponent<Unique>(), nullptr);
    EXPECT_NE(clone.GetComponent<Counter>(), nullptr);
    EXPECT_TRUE(capture.Contains("cannot be copied"));
}

TEST_F(GameObjectTest, InstantiatingAnInactiveOriginalGivesAnAsleepClone) {
    GameObject& original = Make("original");
    original.SetActive(false);
    original.AddComponent<RecordingBehaviour>("r", log);
    GameObject& clone = world.Instantiate(original);
    // The original was off when its behaviour was added, so that one has not woken, and the clone
    // takes over the inactive state. The empty log shows that neither ran a hook.
    EXPECT_TRUE(log.empty());
    clone.SetActive(true);
    EXPECT_EQ(log, (CallLog{"r.Awake", "r.OnEnable"}));
    // No frame runs after this: OnDestroy must be in the log by the time the call returns.
    world.DestroyImmediate(clone);
    EXPECT_EQ(log.back(), "r.OnDestroy");
}

TEST_F(GameObjectTest, DestroyImmediateDuringAnUpdateSkipsTheDestroyedBehaviour) {
    auto& a = Make("a").AddComponent<RecordingBehaviour>("a", log);
    auto& b = Make("b").AddComponent<RecordingBehaviour>("b", log);
    // A fixed step this long doesn't come due in these frames, which keeps FixedUpdate entries out
    // of the log.
    world.GetTime().SetFixedDeltaTime(1000.0);
    test.RunFrames(1);
    // a was created first, so its Update runs before b's turn and the pass has to drop b. The
    // action refers to b and may run just once, since b is gone afterwards.
    a.onUpdate = [&] { world.DestroyImmediate(b.GetGameObject()); };
    log.clear();
    test.RunFrames(1);
    EXPECT_EQ(log, (CallLog{"a.Update", "b.OnDisable", "b.OnDestroy", "a.LateUpdate"}));
}
