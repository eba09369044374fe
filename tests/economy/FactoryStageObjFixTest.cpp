/*
 * Checks that a decoration's pieces collapse onto x = 0 with their heights kept, wait out a delay,
 * then return exactly to their starting positions, unaffected by the game's time scale.
 */
#include "economy/FactoryStageObjFix.h"

#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// A decoration of two pieces at (-0.5, 0.2) and (0.4, -0.3).
class FactoryStageObjFixTest : public testing::Test {
protected:
    FactoryStageObjFixTest() {
        engine::World& world = test.GetWorld();
        engine::GameObject& object = world.CreateGameObject("decoration");
        // Kept inactive until objs holds both pieces, so the component is never active with an
        // incomplete list.
        object.SetActive(false);
        for (const engine::Vector3 at : {engine::Vector3{-0.5f, 0.2f, 0}, engine::Vector3{0.4f, -0.3f, 0}}) {
            engine::GameObject& piece = world.CreateGameObject("piece", &object.GetTransform());
            piece.GetTransform().SetLocalPosition(at);
            pieces.push_back(&piece.GetTransform());
        }
        fix = &object.AddComponent<FactoryStageObjFix>();
        for (auto* piece : pieces)
            fix->objs.emplace_back(piece);
        object.SetActive(true);
    }

    TestWorld test;
    std::vector<engine::Transform*> pieces;
    FactoryStageObjFix* fix = nullptr;
};

TEST_F(FactoryStageObjFixTest, PiecesGatherOnTheMiddleLineAndSpreadBackOnRealTimeAfterTheDelay) {
    fix->ToCenter();
    EXPECT_EQ(pieces[0]->LocalPosition(), (engine::Vector3{0, 0.2f, 0}));
    EXPECT_EQ(pieces[1]->LocalPosition(), (engine::Vector3{0, -0.3f, 0}));

    // The showcase runs while the game may be at double speed: the spread keeps real time.
    test.GetWorld().GetTime().SetTimeScale(2);
    fix->PlayEffect(1.5f);
    // Just short of the 1.5 s delay. At double speed 2.8 s of game time have passed, so a delay on
    // game time would have let the pieces move.
    test.Step(1.4);
    EXPECT_EQ(pieces[0]->LocalPosition(), (engine::Vector3{0, 0.2f, 0}));
    // Brings the total to 2.6 s, so the spread must finish within 1.1 s of its start.
    test.Step(1.2);
    EXPECT_EQ(pieces[0]->LocalPosition(), (engine::Vector3{-0.5f, 0.2f, 0}));
    EXPECT_EQ(pieces[1]->LocalPosition(), (engine::Vector3{0.4f, -0.3f, 0}));
}

} // namespace
