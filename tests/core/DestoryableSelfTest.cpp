/*
 * Tests how DestoryableSelf takes a finished effect out of the scene: on an animation's call, once
 * its body rests, or once its particles die. The fixture builds an effect from fake components
 * whose state a test sets by hand, spawns it singly or through a pool, and the test then runs the
 * world forward. A pooled effect has to end up waiting in its pool, while another is destroyed,
 * which shows as a Ref that turns false.
 */
#include "core/DestoryableSelf.h"
#include "core/GeneralUtils.h"
#include "core/PooledObject.h"
#include "core/ZarnObjectPool.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>

using engine::GameObject;
using engine::Ref;
using Type = DestoryableSelf::TYPE;

namespace {

struct FakeBody : engine::PhysicsBody2D {
    bool sleeping = false;
    engine::Vector2 velocity{3, 3};
    bool IsSleeping() const override { return sleeping; }
    void SetVelocity(engine::Vector2 v) override { velocity = v; }
};

struct FakeParticles : engine::ParticleEmitter {
    std::function<bool()> alive;
    bool IsAlive() const override { return alive(); }
};

struct FakeSprite : engine::TintedRenderer {
    engine::Color color{1, 0, 0, 0.5f};
    engine::Color GetColor() const override { return color; }
    void SetColor(engine::Color c) override { color = c; }
};

// An effect template of one type, with the components that type uses; pooled or not.
class DestoryableSelfTest : public testing::Test {
protected:
    GameObject& MakeTemplate(Type type, bool pooled) {
        GameObject& made = world.CreateGameObject("Effect");
        // Inactive while it is put together, so the effect already has its components, type and
        // pool flag when a caller first activates it.
        made.SetActive(false);
        made.AddComponent<FakeSprite>();
        if (type == Type::PHYISC_2D_SLEEP) made.AddComponent<FakeBody>();
        // The fake asks the fixture's flag at each call, so a test can let the particles die while
        // the effect is running.
        if (type == Type::PARTICLE) made.AddComponent<FakeParticles>().alive = [this] { return particlesAlive; };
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
    // Being inactive is not enough: the object must also carry a PooledObject with a parent pool
    // and be listed among that pool's available objects.
    static bool WaitsInItsPool(const GameObject& object) {
        const auto* pooled = object.GetComponent<PooledObject>();
        if (object.ActiveSelf() || !pooled || !pooled->ParentPool) return false;
        const auto& waiting = pooled->ParentPool->AvailableObjects;
        return std::find(waiting.begin(), waiting.end(), Ref<const GameObject>(&object)) != waiting.end();
    }

    TestWorld test;
    engine::World& world = test.GetWorld();
    bool particlesAlive = true;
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
    // Step counts real seconds, so a fade on game time would fail here: at scale 2 the 0.4 s below
    // would be 0.8 s and finish it, and at 0.25 the whole 0.65 s would be about 0.16 s and leave
    // it unfinished.
    const double scales[] = {1.0, 2.0, 0.25};
    for (double scale : scales) {
        SCOPED_TRACE(scale);
        world.GetTime().SetTimeScale(1.0);
        GameObject& effect = SpawnFromPool(Type::PHYISC_2D_SLEEP);
        auto* body = effect.GetComponent<FakeBody>();
        auto* sprite = effect.GetComponent<FakeSprite>();
        EXPECT_FLOAT_EQ(sprite->color.a, 1.0f) << "restored opaque white";
        world.GetTime().SetTimeScale(scale);
        test.Step(0.2);
        body->sleeping = true;
        // 0.4 s of a 0.5 s fade leaves some alpha; a range is checked because the fade waits for a
        // fixed step to notice the resting body.
        test.Step(0.4);
        EXPECT_TRUE(effect.ActiveSelf());
        EXPECT_GT(sprite->color.a, 0.0f);
        EXPECT_LT(sprite->color.a, 0.5f);

        test.Step(0.25); // the rest comes at the first fixed step that finds it resting
        EXPECT_TRUE(WaitsInItsPool(effect));
        EXPECT_EQ(body->velocity.x, 0.0f);
        EXPECT_EQ(sprite->color.a, 0.0f);
        body->sleeping = false;
    }
}

TEST_F(DestoryableSelfTest, AnEffectReusedMidFadeIsNotTakenAwayByTheOldFade) {
    GameObject& effect = SpawnFromPool(Type::PHYISC_2D_SLEEP);
    auto* body = effect.GetComponent<FakeBody>();
    body->sleeping = true;
    test.Step(0.2);
    // The fade is about 0.2 s in when the effect is recycled, so some 0.3 s of it would remain.
    // The 1 s after the reuse outlasts that, and the effect must still be active and opaque.
    GeneralUtils::RecylseToPool(effect, true);
    body->sleeping = false;
    effect.SetActive(true);
    test.Step(1.0);

    EXPECT_TRUE(effect.ActiveSelf());
    EXPECT_FLOAT_EQ(effect.GetComponent<FakeSprite>()->color.a, 1.0f);
}

TEST_F(DestoryableSelfTest, WithoutABodyItWarnsAtEveryFixedStepAndStays) {
    GameObject& effect = Spawn(Type::PHYISC_2D_SLEEP, false);
    world.DestroyImmediate(*effect.GetComponent<FakeBody>());
    world.GetTime().SetFixedDeltaTime(0.1);
    engine::LogCapture capture;
    test.Step(0.5, 10);

    // 0.5 s at a fixed step of 0.1 s gives five steps, and each logs its line.
    EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                            [](const std::string& line) { return line.find("Rig2D is null") != std::string::npos; }),
              5);
    EXPECT_TRUE(effect.ActiveSelf());
}

TEST_F(DestoryableSelfTest, ParticlesAreCheckedEveryHalfSecondOfGameTime) {
    world.GetTime().SetTimeScale(2.0);
    GameObject& effect = SpawnFromPool(Type::PARTICLE);
    test.Step(0.6); // checks at 0, 0.5 and 1.0 s of game time find them alive
    particlesAlive = false;
    test.Step(0.1);
    EXPECT_TRUE(effect.ActiveSelf()) << "not checked again before 1.5 s of game time";
    // At scale 2 this takes game time from 1.4 s to 1.6 s, past the check at 1.5 s.
    test.Step(0.1);
    EXPECT_TRUE(WaitsInItsPool(effect));
}

TEST_F(DestoryableSelfTest, DeadParticlesAtTheStartGoAtOnce) {
    particlesAlive = false;
    const Ref<GameObject> effect(Spawn(Type::PARTICLE, false));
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
    // Instantiate has to turn this into the copy's own root. If the copy still pointed at the
    // template, the call below would destroy templateRoot and leave copyRef alive.
    prefab.GetComponent<DestoryableSelf>()->target = &root;
    GameObject& copy = world.Instantiate(root);
    copy.SetActive(true);
    const Ref<GameObject> copyRef(copy);
    copy.GetTransform().GetChild(0).GetGameObject().GetComponent<DestoryableSelf>()->CallToDestory();
    test.RunFrames(1);

    EXPECT_FALSE(copyRef);
    EXPECT_TRUE(templateRoot) << "nothing happened to the template";
}
