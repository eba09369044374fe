/*
 * Records the lifecycle hooks of a recyclable component in one list while its object is created,
 * switched off and on, destroyed or copied, then compares their order.
 */
#include "core/RecyclableObject.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class CountedEffect : public RecyclableObject {
public:
    explicit CountedEffect(Calls& calls) : calls(&calls) {}

protected:
    void Initialize() override { calls->push_back("Initialize"); }
    void OnRestore() override { calls->push_back("OnRestore"); }
    void OnRecyle() override { calls->push_back("OnRecyle"); }
    void Dispose() override { calls->push_back("Dispose"); }

private:
    // A pointer, so a copied component writes to the same list as its original.
    Calls* calls;
};

} // namespace

TEST(RecyclableObject, InitializeRunsOncePerObjectAndTheRestOncePerUse) {
    Calls calls;
    TestWorld test;
    engine::GameObject& effect = test.GetWorld().CreateGameObject("Effect");
    effect.AddComponent<CountedEffect>(calls);
    // Adding the component gave Initialize and OnRestore. Switching off adds OnRecyle, switching
    // on OnRestore again, and destruction OnRecyle and then Dispose.
    effect.SetActive(false);
    effect.SetActive(true);
    test.GetWorld().Destroy(effect);
    test.RunFrames(1);

    EXPECT_EQ(calls, (Calls{"Initialize", "OnRestore", "OnRecyle", "OnRestore", "OnRecyle", "Dispose"}));
}

TEST(RecyclableObject, ACopyOfAnInitialisedEffectInitialisesItself) {
    Calls calls;
    TestWorld test;
    engine::GameObject& effect = test.GetWorld().CreateGameObject("Effect");
    effect.AddComponent<CountedEffect>(calls);
    // Drops the original's entries, so the list checked below comes from the copy.
    calls.clear();
    test.GetWorld().Instantiate(effect);

    EXPECT_EQ(calls, (Calls{"Initialize", "OnRestore"}));
}
