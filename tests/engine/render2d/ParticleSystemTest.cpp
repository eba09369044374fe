/*
 * Moves particle systems and a rigid body through chosen stretches of time and checks the state
 * they reach. The systems keep their default settings and are advanced either directly with
 * Simulate or by the world's frame loop through TestWorld::Step. Their states follow in order:
 * playing while emitting, alive while particles remain, then stopped until Play is called again.
 * The body is stepped by hand until it falls asleep.
 */
#include "engine/render2d/ParticleSystem.h"

#include "engine/render2d/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleSystem, StaysAliveForItsDurationThenUntilItsParticlesDie) {
    TestWorld test;
    auto& system = test.GetWorld().CreateGameObject("Burst").AddComponent<engine::ParticleSystem>();
    EXPECT_TRUE(system.IsPlaying()) << "plays on awake";
    system.Simulate(0.5f);
    EXPECT_TRUE(system.IsAlive());
    EXPECT_EQ(system.Particles().size(), 6u);
    // This brings the total to 1.1 s, past the default duration. Emission is over, but the
    // youngest particles still have time to live, so IsAlive and IsPlaying part here.
    system.Simulate(0.6f);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive()) << "particles in flight finish";
    system.Simulate(1.0f);
    EXPECT_TRUE(system.IsStopped());
}

TEST(ParticleSystem, StopEndsEmissionAndPlayStartsAgain) {
    TestWorld test;
    auto& system = test.GetWorld().CreateGameObject("Fire").AddComponent<engine::ParticleSystem>();
    system.Simulate(0.2f);
    system.Stop();
    // The count is taken after Stop, with 0.2 s of particles in flight. It holds for the next 0.5
    // s, as none is born or dies, and by 1.1 s they have run out.
    const auto count = system.Particles().size();
    system.Simulate(0.5f);
    EXPECT_EQ(system.Particles().size(), count);
    system.Simulate(0.6f);
    EXPECT_TRUE(system.IsStopped());
    system.Play();
    EXPECT_TRUE(system.IsAlive());
}

TEST(ParticleSystem, RunsOnGameTimeInTheFrameLoop) {
    TestWorld test;
    auto& system = test.GetWorld().CreateGameObject("Burst").AddComponent<engine::ParticleSystem>();
    test.Step(0.5);
    EXPECT_TRUE(system.IsPlaying());
    test.Step(0.55);
    EXPECT_FALSE(system.IsPlaying());
    test.Step(1.1);
    EXPECT_TRUE(system.IsStopped());
}

TEST(ParticleSystem, ComesBackFromRestWhenPlayedAndFinishesAStopInTheFrameLoop) {
    TestWorld test;
    auto& system = test.GetWorld().CreateGameObject("Sparkle").AddComponent<engine::ParticleSystem>();
    test.Step(2.2);
    ASSERT_TRUE(system.IsStopped());
    // A further second at rest makes sure that Play wakes a system that the frame loop has already
    // seen finished.
    test.Step(1.0);
    system.Play();
    test.Step(0.5);
    EXPECT_TRUE(system.IsPlaying());
    // Six is also what a new system holds after 0.5 s, so no time or particles are carried over
    // from the first run.
    EXPECT_EQ(system.Particles().size(), 6u) << "a played system is simulated again from its first particle";
    system.Stop();
    test.Step(0.5);
    EXPECT_TRUE(system.IsAlive()) << "a stopped system still moves its live particles on";
    EXPECT_FALSE(system.Particles().empty());
    test.Step(0.6);
    EXPECT_TRUE(system.IsStopped());
}

TEST(Rigidbody2D, FallsUnderGravityAndSleepsOnceSettled) {
    TestWorld test;
    auto& body = test.GetWorld().CreateGameObject("Coin").AddComponent<engine::Rigidbody2D>();
    body.Step(0.5f);
    EXPECT_FLOAT_EQ(body.Velocity().y, -9.81f * 0.5f);
    EXPECT_LT(body.GetTransform().Position().y, 0);
    EXPECT_FALSE(body.IsSleeping());

    // With gravity off, drag alone acts on the speed and the body can come to rest.
    body.SetGravityScale(0);
    body.SetDrag(20);
    // The cap of 200 steps, 4 s of body time, turns a body that stays awake into a failed check
    // instead of an endless loop.
    for (int i = 0; i < 200 && !body.IsSleeping(); ++i)
        body.Step(0.02f);
    EXPECT_TRUE(body.IsSleeping());
    const auto rest = body.GetTransform().Position();
    // A whole second passes without moving the sleeping body. Setting a velocity is what wakes it.
    body.Step(1);
    EXPECT_EQ(body.GetTransform().Position(), rest);
    body.SetVelocity({1, 0});
    EXPECT_FALSE(body.IsSleeping());
}

} // namespace
