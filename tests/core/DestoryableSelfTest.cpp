#include "core/DestoryableSelf.h"
#include "core/GeneralUtils.h"
#include "core/PooledObject.h"
#include "core/ZarnObjectPool.h"
#include "engine/platform/Log.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/render2d/Rigidbody2D.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::GameObject;
using engine::Ref;
using Type = DestoryableSelf::TYPE;

namespace {

constexpr engine::Color kFadedRed{1, 0, 0, 0.5f};
constexpr engine::Color kOpaqueWhite{1, 1, 1, 1};

// An effect template of one type, with the components that type uses; pooled or not. Its body floats
// still (no gravity), so it settles into sleep after its sleep time; its particles play on awake.
class DestoryableSelfTest : public testing::Test {
protected:
    GameObject& MakeTemplate(Type type, bool pooled) {
        GameObject& made = world.CreateGameObject("Effect");
        made.SetActive(false);
        made.AddComponent<engine::SpriteRenderer>().SetColor(kFadedRed);
        if (type == Type::PHYISC_2D_SLEEP) made.AddComponent<engine::Rigidbody2D>().SetGravityScale(0);
        if (type == Type::PARTICLE) made.AddComponent<engine::ParticleSystem>();
        auto& effect = made.AddComponent<DestoryableSelf>();
        effect.type = type;
        effect.isUseObjectPool = pooled;
        return made;
    }
    GameObject& Spawn(Type type, bool pooled) {
        GameObject& made = MakeTemplate(type, pooled);
        made.SetActive(true);
        return made;
    }
    GameObject& SpawnFromPool(Type type) {
        GameObject& prefab = MakeTemplate(type, true);
        prefab.SetActive(true);
        prefab.SetActive(false);
        GameObject* taken = GeneralUtils::CloneObjectFromPool(prefab);
        EXPECT_NE(taken, nullptr);
        taken->SetActive(true);
        return *taken;
    }
    static bool WaitsInItsPool(const GameObject& object) {
        const auto* pooled = object.GetComponent<PooledObject>();
        if (object.ActiveSelf() || !pooled || !pooled->ParentPool) return false;
        const auto& waiting = pooled->ParentPool->AvailableObjects;
        return std::find(waiting.begin(), waiting.end(), Ref<const GameObject>(&object)) != waiting.end();
    }

    TestWorld test;
    engine::World& world = test.GetWorld();
};

} // namespace

TEST_F(DestoryableSelfTest, AnAnimationCallRecyclesAPooledEffectAndDestroysAnother) {
    GameObject& pooled = SpawnFromPool(Type::ANIMTION_CALL);
    pooled.GetComponent<DestoryableSelf>()->CallToDestory();
    EXPECT_TRUE(WaitsInItsPool(pooled));

    const Ref<GameObject> single(Spawn(Type::ANIMTION_CALL, false));
    single->GetComponent<DestoryableSelf>()->CallToDestory();
    test.RunFrames(1);
    EXPECT_FALSE(single);
}

TEST_F(DestoryableSelfTest, ARestingBodyFadesOutOverHalfASecondOfRealTimeThenGoesBack) {
    const double scales[] = {1.0, 2.0, 0.25};
    for (double scale : scales) {
        SCOPED_TRACE(scale);
        world.GetTime().SetTimeScale(1.0);
        GameObject& effect = SpawnFromPool(Type::PHYISC_2D_SLEEP);
        auto* body = effect.GetComponent<engine::Rigidbody2D>();
        auto* sprite = effect.GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(sprite->GetColor(), kOpaqueWhite) << "restored opaque white";
        test.Step(0.6); // it falls asleep after half a second; the fade starts at the fixed step that finds it
        ASSERT_TRUE(body->IsSleeping());
        world.GetTime().SetTimeScale(scale);
        test.Step(0.3);
        EXPECT_TRUE(effect.ActiveSelf());
        EXPECT_GT(sprite->GetColor().a, 0.0f);
        EXPECT_LT(sprite->GetColor().a, 0.5f);

        test.Step(0.2);
        EXPECT_TRUE(WaitsInItsPool(effect));
        EXPECT_EQ(body->Velocity(), engine::Vector2{});
        EXPECT_FALSE(body->IsSleeping()) << "woken still, so its next use does not end at once";
        EXPECT_EQ(sprite->GetColor().a, 0.0f);
    }
}

TEST_F(DestoryableSelfTest, AnEffectReusedMidFadeIsNotTakenAwayByTheOldFade) {
    GameObject& effect = SpawnFromPool(Type::PHYISC_2D_SLEEP);
    auto* body = effect.GetComponent<engine::Rigidbody2D>();
    test.Step(0.6);
    ASSERT_TRUE(body->IsSleeping());
    GeneralUtils::RecylseToPool(effect, true);
    effect.SetActive(true);
    body->SetVelocity({1, 0}); // thrown again
    test.Step(1.0);

    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_EQ(effect.GetComponent<engine::SpriteRenderer>()->GetColor(), kOpaqueWhite);
}

TEST_F(DestoryableSelfTest, WithoutABodyItWarnsAtEveryFixedStepAndStays) {
    GameObject& effect = Spawn(Type::PHYISC_2D_SLEEP, false);
    world.DestroyImmediate(*effect.GetComponent<engine::Rigidbody2D>());
    world.GetTime().SetFixedDeltaTime(0.1);
    engine::LogCapture capture;
    test.Step(0.5, 10);

    EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                            [](const std::string& line) { return line.find("Rig2D is null") != std::string::npos; }),
              5);
    EXPECT_TRUE(effect.ActiveSelf());
}

TEST_F(DestoryableSelfTest, ParticlesAreCheckedEveryHalfSecondOfGameTime) {
    world.GetTime().SetTimeScale(2.0);
    GameObject& effect = SpawnFromPool(Type::PARTICLE);
    auto* particles = effect.GetComponent<engine::ParticleSystem>();
    test.Step(0.1);
    particles->Stop(); // those out by 0.2 s of game time live a second
    test.Step(0.5);    // checks at 0, 0.5 and 1.0 s of game time find them alive
    test.Step(0.1);
    EXPECT_FALSE(particles->IsAlive());
    EXPECT_TRUE(effect.ActiveSelf()) << "not checked again before 1.5 s of game time";
    test.Step(0.1);
    EXPECT_TRUE(WaitsInItsPool(effect));
}

TEST_F(DestoryableSelfTest, DeadParticlesAtTheStartGoAtOnce) {
    GameObject& made = MakeTemplate(Type::PARTICLE, false);
    made.GetComponent<engine::ParticleSystem>()->SetEnabled(false); // never plays
    const Ref<GameObject> effect(made);
    made.SetActive(true);
    test.RunFrames(1);
    EXPECT_FALSE(effect);
}

TEST_F(DestoryableSelfTest, ATargetInsideTheTemplateIsTheCopysOwn) {
    GameObject& prefab = MakeTemplate(Type::ANIMTION_CALL, false);
    GameObject& root = world.CreateGameObject("EffectRoot");
    const Ref<GameObject> templateRoot(root);
    root.SetActive(false);
    prefab.GetTransform().SetParent(&root.GetTransform());
    prefab.SetActive(true);
    prefab.GetComponent<DestoryableSelf>()->target = &root;
    GameObject& copy = world.Instantiate(root);
    copy.SetActive(true);
    const Ref<GameObject> copyRef(copy);
    copy.GetTransform().GetChild(0).GetGameObject().GetComponent<DestoryableSelf>()->CallToDestory();
    test.RunFrames(1);

    EXPECT_FALSE(copyRef);
    EXPECT_TRUE(templateRoot) << "nothing happened to the template";
}
