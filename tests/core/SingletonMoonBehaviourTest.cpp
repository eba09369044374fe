/*
 * Checks that a scene-bound singleton is looked up in the world rather than made on demand, while
 * a plain one is created on first use and keeps its state between calls. The scene tests each
 * build their own TestWorld, and a manager has to be added to it before Instance() can return one.
 */
#include "core/SingletonMoonBehaviour.h"
#include "core/Singleton.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
class SomeManager : public SingletonMoonBehaviour<SomeManager> {};
class Counter : public Singleton<Counter> {
public:
    int value = 0;
};
} // namespace

TEST(SingletonMoonBehaviour, FindsTheSceneObjectAndNeverCreatesOne) {
    TestWorld test;
    EXPECT_EQ(SomeManager::Instance(), nullptr);
    EXPECT_TRUE(SomeManager::IsDestory());

    auto& object = test.GetWorld().CreateGameObject("Manager");
    auto& manager = object.AddComponent<SomeManager>();
    EXPECT_EQ(SomeManager::Instance(), &manager);
    EXPECT_FALSE(SomeManager::IsDestory());
}

TEST(SingletonMoonBehaviour, ADestroyedInstanceIsReplacedByTheNextOneFound) {
    TestWorld test;
    auto& first = test.GetWorld().CreateGameObject("First").AddComponent<SomeManager>();
    ASSERT_EQ(SomeManager::Instance(), &first);
    test.GetWorld().Destroy(first.GetGameObject());
    // Destroy alone is not relied on: a frame runs before the instance is expected to be gone.
    test.RunFrames(1);
    EXPECT_TRUE(SomeManager::IsDestory());

    auto& second = test.GetWorld().CreateGameObject("Second").AddComponent<SomeManager>();
    EXPECT_EQ(SomeManager::Instance(), &second);
}

TEST(Singleton, IsMadeOnceForTheWholeRun) {
    Counter::Instance().value = 3;
    EXPECT_EQ(Counter::Instance().value, 3);
}
