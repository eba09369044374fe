/*
 * Follows pooled objects from being taken to being returned, destroyed or lost with their scene.
 * Taking goes through GeneralUtils, which finds or makes the pool for a template, and a copy's
 * PooledObject component leads back to that pool. Shared pools are registered by name in static
 * state and hang below one marker object. Tests run a frame after destroying something and then
 * look through a Ref or the pool, because a plain reference to the destroyed object can no longer
 * be used.
 */
#include "core/ZarnObjectPool.h"
#include "core/GeneralUtils.h"
#include "core/PooledObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

class ZarnObjectPoolTest : public testing::Test {
protected:
    ZarnObjectPoolTest() : templateObject(world.CreateGameObject("Coin")) {}

    GameObject& Take(const PoolTemplate& from) {
        GameObject* taken = GeneralUtils::CloneObjectFromPool(from);
        EXPECT_NE(taken, nullptr);
        return *taken;
    }
    GameObject& Take() { return Take(templateObject); }
    // Only for objects that a pool made: both the component and its ParentPool are dereferenced
    // without a check.
    static ZarnObjectPool& PoolOf(const GameObject& object) {
        return *object.GetComponent<PooledObject>()->ParentPool.Get();
    }

    // These three depend on their order: world is bound from test, and templateObject is created
    // in world by the constructor.
    TestWorld test;
    engine::World& world = test.GetWorld();
    GameObject& templateObject;
};

} // namespace

TEST_F(ZarnObjectPoolTest, TheObjectReturnedLastIsHandedOutFirst) {
    GameObject& a = Take();
    GameObject& b = Take();
    EXPECT_NE(&a, &b);
    EXPECT_NE(&a, &templateObject);
    EXPECT_EQ(&PoolOf(a), &PoolOf(b));

    GeneralUtils::RecylseToPool(a, true);
    GeneralUtils::RecylseToPool(b, true);
    // Returned as a, then b, so b lies on top and comes out first. The list still holds two
    // objects at the end, so both takes reused a copy.
    EXPECT_EQ(&Take(), &b);
    EXPECT_EQ(&Take(), &a);
    EXPECT_EQ(PoolOf(a).ObjectList.size(), 2u);
}

TEST_F(ZarnObjectPoolTest, ReturningTwiceListsTheObjectOnce) {
    GameObject& a = Take();
    GeneralUtils::RecylseToPool(a, true);
    GeneralUtils::RecylseToPool(a, true);
    ZarnObjectPool& pool = PoolOf(a);
    // Listed twice, the object would be handed to two takers at once. With one entry, the first
    // take below gets it and the second has to get another copy, which makes two active.
    EXPECT_EQ(pool.AvailableObjectCount(), 1);

    EXPECT_EQ(&Take(), &a);
    EXPECT_NE(&Take(), &a);
    EXPECT_EQ(pool.ActiveObjectCount(), 2);
}

TEST_F(ZarnObjectPoolTest, HandedOutObjectsArePlacedAndActiveReturnedOnesWaitAtTheOriginUnderThePool) {
    GameObject& holder = world.CreateGameObject("Holder");
    // The holder stands away from the origin, so an object that kept its parent or place on return
    // would be noticed.
    holder.GetTransform().SetPosition({50, 50, 0});
    GameObject* taken = GeneralUtils::CloneObjectFromPool(templateObject, Vector3{3, 4, 0});
    ASSERT_NE(taken, nullptr);
    EXPECT_TRUE(taken->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(taken->GetTransform().Position().x, 3.0f);
    EXPECT_EQ(taken->GetTransform().Parent(), &PoolOf(*taken).GetTransform());
    EXPECT_EQ(PoolOf(*taken).GetTransform().Parent(), &ZarnObjectPool::Marker->GetTransform());
    EXPECT_EQ(ZarnObjectPool::Marker->Name(), "Zarn Object Pools Container");

    // Moved out of the pool on purpose: returning with true must undo this, putting the object
    // back under its pool and at x 0.
    taken->GetTransform().SetParent(&holder.GetTransform());
    GeneralUtils::RecylseToPool(*taken, true);
    EXPECT_FALSE(taken->ActiveSelf());
    EXPECT_FLOAT_EQ(taken->GetTransform().Position().x, 0.0f);
    EXPECT_EQ(taken->GetTransform().Parent(), &PoolOf(*taken).GetTransform());

    GameObject& again = *GeneralUtils::CloneObjectFromPool(templateObject, Vector3{7, 8, 0});
    EXPECT_EQ(&again, taken);
    EXPECT_TRUE(again.ActiveSelf());
    EXPECT_FLOAT_EQ(again.GetTransform().Position().y, 8.0f);
}

TEST_F(ZarnObjectPoolTest, ReturningWithoutResettingTheParentLeavesItWhereItHangs) {
    GameObject& holder = world.CreateGameObject("Holder");
    GameObject& taken = Take();
    taken.GetTransform().SetParent(&holder.GetTransform());
    // With false the parent stays as it is, yet the object still counts as available.
    GeneralUtils::RecylseToPool(taken, false);

    EXPECT_EQ(taken.GetTransform().Parent(), &holder.GetTransform());
    EXPECT_EQ(PoolOf(taken).AvailableObjectCount(), 1);
}

TEST_F(ZarnObjectPoolTest, AnObjectDestroyedWhileWaitingIsReplacedByANewCopy) {
    GameObject& a = Take();
    // Fetched while a still exists, since PoolOf goes through a component of the object.
    ZarnObjectPool& pool = PoolOf(a);
    const Ref<GameObject> first(a);
    GeneralUtils::RecylseToPool(a, true);
    world.Destroy(a);
    test.RunFrames(1);

    EXPECT_FALSE(first);
    // The destroyed copy has left the list, so the replacement makes the size 1, not 2.
    EXPECT_TRUE(pool.ObjectList.empty());
    GameObject& replacement = Take();
    EXPECT_EQ(pool.ObjectList.size(), 1u);
    EXPECT_TRUE(replacement.ActiveSelf());
}

TEST_F(ZarnObjectPoolTest, ADeadEntryIsReplacedEvenInAPoolThatDoesNotGrow) {
    ZarnObjectPool& pool = ZarnObjectPool::CreateObjectPool(templateObject, "Fixed", 2, false, true, false);
    GameObject& stray = world.CreateGameObject("Stray");
    // Puts an object that was not copied from the template among the waiting ones. Destroying it
    // then leaves the pool with a dead entry to deal with.
    pool.AddToAvailableObjects(stray);
    world.Destroy(stray);
    test.RunFrames(1);

    GameObject* obj = nullptr;
    EXPECT_TRUE(pool.TryGetNextObject({1, 1, 0}, 0, obj));
    ASSERT_NE(obj, nullptr);
    // The name tells a copy of the template from the stray object.
    EXPECT_EQ(obj->Name(), "Coin");
    EXPECT_FALSE(pool.TryGetNextObject({1, 1, 0}, 0, obj)) << "exhausted, and it does not grow";
    // The call before left a valid pointer in obj, so null here shows that a failed request clears
    // it.
    EXPECT_EQ(obj, nullptr);
}

TEST_F(ZarnObjectPoolTest, DestroyingAHandedOutObjectStrikesItFromThePool) {
    GameObject& a = Take();
    ZarnObjectPool& pool = PoolOf(a);
    world.Destroy(a);
    test.RunFrames(1);

    EXPECT_TRUE(pool.ObjectList.empty());
    EXPECT_EQ(pool.ActiveObjectCount(), 0);
}

TEST_F(ZarnObjectPoolTest, RecyclingAnObjectNoPoolMadeOnlyDeactivatesIt) {
    GameObject& holder = world.CreateGameObject("Holder");
    GameObject& plain = world.CreateGameObject("Plain", &holder.GetTransform());
    plain.GetTransform().SetPosition({5, 5, 0});
    // Asks for the parent to be reset, but there is no pool to return to, so position and parent
    // must both stay.
    GeneralUtils::RecylseToPool(plain, true);

    EXPECT_FALSE(plain.ActiveSelf());
    EXPECT_FLOAT_EQ(plain.GetTransform().Position().x, 5.0f);
    EXPECT_EQ(plain.GetTransform().Parent(), &holder.GetTransform());
}

TEST_F(ZarnObjectPoolTest, TemplatesOfOneNameShareThePoolOfTheFirst) {
    templateObject.SetTag("first");
    GameObject& namesake = world.CreateGameObject("Coin");
    namesake.SetTag("second");
    GameObject& a = Take(templateObject);
    GameObject& b = Take(namesake);

    EXPECT_EQ(&PoolOf(a), &PoolOf(b));
    // The second template asked for a copy and got one of the first, because the pool is found by
    // name and copies its own template.
    EXPECT_EQ(b.Tag(), "first");
}

TEST_F(ZarnObjectPoolTest, AfterASceneChangeTheFirstCloneMakesAFreshPool) {
    world.Scenes().Register("MainScene", [](engine::Scene&) {});
    world.Scenes().Register("SubScene", [](engine::Scene&) {});
    world.Scenes().LoadScene("MainScene");
    test.RunFrames(1);
    GameObject& kept = world.CreateGameObject("Coin");
    // The template has to survive the scene change so that the same one can be cloned on both
    // sides of it.
    world.DontDestroyOnLoad(kept);
    GameObject& before = Take(kept);
    // Refs are used because the pool and the marker go away with the scene; they turn false, where
    // plain references would dangle.
    const Ref<ZarnObjectPool> oldPool(&PoolOf(before));
    const Ref<GameObject> oldMarker = ZarnObjectPool::Marker;
    GeneralUtils::RecylseToPool(before, true);

    world.Scenes().LoadScene("SubScene");
    test.RunFrames(1);
    EXPECT_FALSE(oldPool);
    EXPECT_FALSE(oldMarker);

    GameObject& after = Take(kept);
    EXPECT_TRUE(ZarnObjectPool::Marker);
    EXPECT_EQ(&ZarnObjectPool::Marker->GetScene(), &world.ActiveScene());
    // One object in one shared pool: the copy returned in the first scene is not carried over.
    EXPECT_EQ(PoolOf(after).ObjectList.size(), 1u);
    EXPECT_EQ(ZarnObjectPool::SharedPools.size(), 1u);
}

TEST_F(ZarnObjectPoolTest, APrefabBuilderIsCopiedUnderItsName) {
    // The template is a name and a function that fills in the root object, with no scene object
    // behind it. The name is used for the copies and for the pool.
    const PoolTemplate prefab("Ribbon", [](GameObject& root) { root.SetTag("effect"); });
    GameObject& a = Take(prefab);
    GameObject& b = Take(prefab);

    EXPECT_EQ(a.Name(), "Ribbon");
    EXPECT_EQ(b.Tag(), "effect");
    EXPECT_EQ(&PoolOf(a), &PoolOf(b));
    EXPECT_EQ(PoolOf(a).GetGameObject().Name(), "Ribbon");
}

TEST_F(ZarnObjectPoolTest, APoolWithoutATemplateSaysSoAndHandsOutNothing) {
    engine::LogCapture capture;
    ZarnObjectPool& pool = ZarnObjectPool::CreateObjectPool(PoolTemplate{}, "Nothing", 1, true, true, false);
    EXPECT_TRUE(capture.Contains("object pool 'Nothing': no template is assigned"));

    GameObject* obj = nullptr;
    EXPECT_FALSE(pool.TryGetNextObject({0, 0, 0}, 0, obj));
    const Ref<GameObject> gone(world.CreateGameObject("Gone"));
    // The template is built while its object is alive and used after the object has gone, so the
    // request has to yield null.
    const PoolTemplate lost(*gone);
    world.Destroy(*gone);
    test.RunFrames(1);
    EXPECT_EQ(GeneralUtils::CloneObjectFromPool(lost), nullptr);
}

TEST_F(ZarnObjectPoolTest, ASecondSharedPoolOfARegisteredNameIsRefused) {
    ZarnObjectPool& first = ZarnObjectPool::CreateObjectPool(templateObject, "Coin", 1, true, false, true);
    engine::LogCapture capture;
    GameObject& holder = world.CreateGameObject("Another");
    // Kept inactive while the fields are filled in, so that the component comes to life with its
    // name and Shared flag already set.
    holder.SetActive(false);
    auto& second = holder.AddComponent<ZarnObjectPool>();
    second.PoolName = "Coin";
    second.Shared = true;
    holder.SetActive(true);

    EXPECT_TRUE(capture.Contains("a shared pool of that name exists already"));
    EXPECT_EQ(ZarnObjectPool::SharedPools["Coin"].Get(), &first);
    // Asking for a shared pool under a registered name gives back the existing one.
    EXPECT_EQ(&ZarnObjectPool::CreateObjectPool(templateObject, "Coin", 1, true, false, true), &first);
}

TEST_F(ZarnObjectPoolTest, DeletingAPoolDestroysTheWaitingObjectsAndTheHandedOutOnlyWhenAsked) {
    struct Case {
        bool deleteActiveObjects;
        bool handedOutSurvives;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.deleteActiveObjects);
        // Each round has its own world, so nothing from the first deletion is left for the second.
        TestWorld local;
        GameObject& prefab = local.GetWorld().CreateGameObject("Star");
        GameObject& waiting = *GeneralUtils::CloneObjectFromPool(prefab);
        const Ref<GameObject> handedOut(GeneralUtils::CloneObjectFromPool(prefab));
        const Ref<GameObject> waitingRef(waiting);
        // Leaves the pool with one copy waiting and one handed out, the two kinds that deletion
        // treats differently.
        GeneralUtils::RecylseToPool(waiting, true);
        ZarnObjectPool& pool = PoolOf(*handedOut);
        pool.DeletePool(c.deleteActiveObjects);
        local.RunFrames(1);

        EXPECT_FALSE(waitingRef);
        EXPECT_EQ(static_cast<bool>(handedOut), c.handedOutSurvives);
    }
}
