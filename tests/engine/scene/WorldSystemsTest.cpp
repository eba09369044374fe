/*
 * Checks that a world finds its systems by type and that remembered answers stay right. Lookups
 * are made before and after systems are added, so a remembered miss has to give way once a match
 * exists. A base type, even one that is not itself a system, finds the object derived from it.
 */
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

struct Ticker : engine::System {
    void Tick(const engine::Time&) override {}
};
struct Mover : engine::System {
    void Tick(const engine::Time&) override {}
};
// A second base first, so the found system's address differs from its System part's.
struct Counted {
    int count = 7;
    virtual ~Counted() = default;
};
struct CountingMover : Counted, Mover {};

} // namespace

// The answers are kept between calls: each must still follow the systems added since.
TEST(WorldSystems, AnswersKeptBetweenCallsFollowEverySystemAdded) {
    TestWorld test;
    engine::World& world = test.GetWorld();
    // Asked while the world has neither, so that a miss is there to be remembered.
    EXPECT_EQ(world.FindSystem<Mover>(), nullptr);
    EXPECT_EQ(world.FindSystem<Ticker>(), nullptr);

    Ticker& ticker = world.AddSystem<Ticker>(engine::SystemPhase::AfterUpdate);
    EXPECT_EQ(world.FindSystem<Ticker>(), &ticker);
    EXPECT_EQ(world.FindSystem<Mover>(), nullptr) << "a missing type stays missing";

    CountingMover& mover = world.AddSystem<CountingMover>(engine::SystemPhase::AfterCoroutines);
    EXPECT_EQ(world.FindSystem<Mover>(), &mover) << "a derived system answers for its base";
    EXPECT_EQ(world.FindSystem<CountingMover>(), &mover);
    // Reading the member shows that the pointer leads to the whole object: one off by the size of
    // a base would read other memory.
    EXPECT_EQ(world.FindSystem<CountingMover>()->count, 7);
    EXPECT_EQ(world.FindSystem<Counted>(), &mover);
    EXPECT_EQ(world.FindSystem<Ticker>(), &ticker);

    // A second system of the same type is allowed but does not take over the answer.
    world.AddSystem<Ticker>(engine::SystemPhase::AfterUpdate);
    EXPECT_EQ(world.FindSystem<Ticker>(), &ticker) << "the first added is the one found";
}

TEST(WorldSystems, EachWorldAnswersWithItsOwnSystems) {
    TestWorld first;
    Ticker& mine = first.GetWorld().AddSystem<Ticker>(engine::SystemPhase::AfterUpdate);
    EXPECT_EQ(first.GetWorld().FindSystem<Ticker>(), &mine);
    // Created after the first world has answered, so an answer shared between worlds would show up
    // here as a false find.
    TestWorld second;
    EXPECT_EQ(second.GetWorld().FindSystem<Ticker>(), nullptr);
    Ticker& theirs = second.GetWorld().AddSystem<Ticker>(engine::SystemPhase::AfterUpdate);
    EXPECT_EQ(second.GetWorld().FindSystem<Ticker>(), &theirs);
    EXPECT_EQ(first.GetWorld().FindSystem<Ticker>(), &mine);
}
