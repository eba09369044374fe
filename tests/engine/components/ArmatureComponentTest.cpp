/*
 * Checks that armatures advance on their world's game time, in the order they were enabled, and
 * that their events reach listeners on the right frame. Both fixtures load the same skeleton file
 * into the world's ArmatureSystem, build "guest" bodies from it and collect what listeners hear in
 * a vector, which tests compare after stepping the world. The file has to be loaded before Build,
 * which finds the body by name. Several tests switch objects or playback from inside a listener,
 * while the system is still working through the frame's armatures.
 */
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/components/EngineComponents.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(KELMAR2_SOURCE_DIR) / "tests/support/fixtures/skeleton";

class ArmatureComponentTest : public testing::Test {
protected:
    ArmatureComponentTest() {
        ArmatureSystem::Of(test.GetWorld()).Registry().LoadFile(kFixtures / "guest.json");
        component = &object.AddComponent<ArmatureComponent>();
        Armature& armature = component->GetArmature();
        // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(armature.Build("guest"));
        frames = armature.Subscribe(ArmatureEventType::FrameEvent,
                                    [this](const ArmatureEvent& e) { heard.push_back(e.animation + ":" + e.name); });
        completes = armature.Subscribe(ArmatureEventType::Complete,
                                       [this](const ArmatureEvent& e) { heard.push_back(e.animation + ":complete"); });
    }

    TestWorld test;
    // Initialised from test, so it has to be declared after it: members are initialised in
    // declaration order.
    GameObject& object = test.GetWorld().CreateGameObject("guest");
    ArmatureComponent* component = nullptr;
    // Entries read "animation:event", so the end of "hold" is noted as "hold:complete".
    std::vector<std::string> heard;
    Connection frames;
    Connection completes;
};

} // namespace

TEST_F(ArmatureComponentTest, EventsFireOnGameTimeWithNothingDrawn) {
    component->GetArmature().Play("hold");
    // "hold" ends between 1.9 s and 2.1 s, so the first step stays just short of its end and the
    // second passes it.
    test.Step(1.9);
    EXPECT_TRUE(heard.empty());
    test.Step(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"hold:complete"}));
    EXPECT_EQ(test.Backend().PresentedFrames(), test.GetWorld().GetTime().FrameCount()); // headless: never drawn
}

TEST_F(ArmatureComponentTest, DoubleGameSpeedPlaysInHalfTheRealTime) {
    test.GetWorld().GetTime().SetTimeScale(2.0);
    component->GetArmature().Play("hold");
    // At scale 2, 1.1 s of real time is 2.2 s of game time, enough to finish "hold"; at normal
    // speed it would still be playing.
    test.Step(1.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"hold:complete"}));
}

TEST_F(ArmatureComponentTest, AnInactiveObjectsArmatureWaitsAndGoesOnWhenActiveAgain) {
    component->GetArmature().Play("hold");
    test.Step(1.5);
    object.SetActive(false);
    // These 5 s must not count. Only the 1.5 s before and the 0.6 s after the pause do, which
    // together take "hold" past its end.
    test.Step(5.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(component->GetArmature().IsPlaying());

    object.SetActive(true);
    test.Step(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"hold:complete"}));
}

// The fixture's armature was enabled first, so its Complete event fires before the second one has
// its turn in that frame. The second armature must lose that very frame, which is why its time
// stays below 2 s.
TEST_F(ArmatureComponentTest, AListenerDeactivatingAnotherArmatureHoldsItThisFrame) {
    GameObject& other = test.GetWorld().CreateGameObject("other");
    auto& second = other.AddComponent<ArmatureComponent>();
    second.GetArmature().Build("guest");
    second.GetArmature().Play("hold");
    component->GetArmature().Play("hold");
    auto stopper = component->GetArmature().Subscribe(ArmatureEventType::Complete,
                                                      [&](const ArmatureEvent&) { other.SetActive(false); });
    test.Step(2.0);
    const double held = second.GetArmature().CurrentTime();
    test.Step(1.0);

    EXPECT_DOUBLE_EQ(second.GetArmature().CurrentTime(), held);
    EXPECT_LT(held, 2.0);
}

TEST_F(ArmatureComponentTest, AnArmatureSwitchingItselfOffMidFrameLeavesTheNextOneAdvancing) {
    GameObject& other = test.GetWorld().CreateGameObject("other");
    auto& second = other.AddComponent<ArmatureComponent>();
    second.GetArmature().Build("guest");
    second.GetArmature().Play("hold");
    component->GetArmature().Play("wave");
    auto stopper = component->GetArmature().Subscribe(ArmatureEventType::FrameEvent, [&](const ArmatureEvent& e) {
        if (e.name == "hit") object.SetActive(false);
    });
    test.Step(1.0);

    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_NEAR(second.GetArmature().CurrentTime(), 1.0, 1e-4); // not a frame (1/60 s) short
}

TEST_F(ArmatureComponentTest, AClonedObjectHasTheSameBodyPlayingNothing) {
    component->GetArmature().Play("walk");
    // Cloned while "walk" is playing, to show that the copy takes over the built body but not the
    // playback.
    GameObject& clone = test.GetWorld().Instantiate(object);
    const Armature& copy = clone.GetComponent<ArmatureComponent>()->GetArmature();

    EXPECT_TRUE(copy.IsBuilt());
    EXPECT_EQ(copy.DataName(), "guest");
    EXPECT_TRUE(copy.HasAnimation("wave"));
    EXPECT_FALSE(copy.IsPlaying());
}

TEST_F(ArmatureComponentTest, TemplateSettingsBuildTheBodyAndStartItsAnimationAndACopyKeepsThem) {
    ComponentRegistry registry;
    RegisterEngineComponents(registry);
    const ComponentType* type = registry.Find("ArmatureComponent");
    ASSERT_NE(type, nullptr);
    GameObject& visitor = test.GetWorld().CreateGameObject("visitor");
    auto& made = visitor.AddComponent<ArmatureComponent>();
    const std::vector<std::pair<std::string, nlohmann::json>> settings = {{"skeleton", "guest"},
                                                                          {"animation", "walk"},
                                                                          {"sortingLayer", "2D"},
                                                                          {"sortingOrder", 7},
                                                                          {"color", "#ff000080"}};
    for (const auto& [name, value] : settings) {
        // Stops at an unknown field name, because the next line dereferences the result.
        ASSERT_NE(type->Field(name), nullptr) << name;
        EXPECT_TRUE(type->Field(name)->read(made, value)) << name;
    }
    // Setting the skeleton builds the body at once, while the animation waits until the component
    // starts on a frame.
    EXPECT_EQ(made.GetArmature().DataName(), "guest");
    EXPECT_FALSE(made.GetArmature().IsPlaying());
    test.Step(0.1);
    EXPECT_EQ(made.GetArmature().LastAnimationName(), "walk") << "played when it starts";

    const auto& copy = *test.GetWorld().Instantiate(visitor).GetComponent<ArmatureComponent>();
    EXPECT_EQ(copy.SortingLayerName(), "2D");
    EXPECT_EQ(copy.SortingOrder(), 7);
    // The last two digits of #ff000080 are the alpha: hex 80 is 128 of 255.
    EXPECT_FLOAT_EQ(copy.GetColor().a, 128.0f / 255.0f);
}

namespace {

// Three armatures enabled a, b, c; "pose" completes on the first advance, "walk" loops.
class ArmatureTurnsTest : public testing::Test {
protected:
    ArmatureTurnsTest() {
        ArmatureSystem::Of(test.GetWorld()).Registry().LoadFile(kFixtures / "guest.json");
        for (const char* name : {"a", "b", "c"}) {
            GameObject& object = test.GetWorld().CreateGameObject(name);
            auto& body = object.AddComponent<ArmatureComponent>();
            EXPECT_TRUE(body.GetArmature().Build("guest"));
            // The lambda below copies name, since the loop variable is gone by the time an event
            // fires. The pointer stays good because it points to a string literal.
            objects.push_back(&object);
            completes.push_back(body.GetArmature().Subscribe(
                ArmatureEventType::Complete, [this, name](const ArmatureEvent&) { completed.push_back(name); }));
        }
    }
    Armature& Body(int index) {
        return objects[static_cast<size_t>(index)]->GetComponent<ArmatureComponent>()->GetArmature();
    }

    TestWorld test;
    std::vector<GameObject*> objects;
    std::vector<Connection> completes;
    std::vector<std::string> completed;
};

} // namespace

TEST_F(ArmatureTurnsTest, ArmaturesAdvanceInTheOrderTheyWereEnabledNotTheOrderTheyStartedPlaying) {
    // Started as c, a, b, so a system that served armatures in order of Play would note a
    // different sequence.
    for (int index : {2, 0, 1})
        Body(index).Play("pose");
    test.RunFrames(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"a", "b", "c"}));

    // Switching off and on moves "a" behind "c", although it is then the first to be played.
    objects[0]->SetActive(false);
    objects[0]->SetActive(true);
    completed.clear();
    for (int index : {0, 1, 2})
        Body(index).Play("pose");
    test.RunFrames(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"b", "c", "a"})) << "enabled again: last";
}

// Body 1 completes "pose" on its turn and its listener acts on the target. Armature 0 has already
// had its turn by then and armature 2 has not, so "walk" started on 2 moves 0.1 s in the same
// frame, while on 0 it stays at 0.
TEST_F(ArmatureTurnsTest, WhatAListenerDoesToAnotherArmatureCountsFromThatArmaturesTurnOn) {
    struct Case {
        const char* what;
        int target;
        bool targetWalks; // before the frame
        std::function<void(GameObject&, Armature&)> action;
        double walkedInFrame;
    };
    const auto play = [](GameObject&, Armature& body) { body.Play("walk"); };
    const auto stop = [](GameObject&, Armature& body) { body.Stop(); };
    const auto offAndOn = [](GameObject& object, Armature&) {
        object.SetActive(false);
        object.SetActive(true);
    };
    const std::vector<Case> cases = {
        {"played, its turn still to come", 2, false, play, 0.1},
        {"played, its turn gone", 0, false, play, 0.0},
        {"stopped before its turn", 2, true, stop, 0.0},
        {"switched off and on before its turn: served once, at its old turn", 2, true, offAndOn, 0.1},
    };
    for (const Case& c : cases) {
        Armature& target = Body(c.target);
        // Clears the "walk" that an earlier case left playing on the same target.
        target.Stop();
        if (c.targetWalks) target.Play("walk");
        Connection hook = Body(1).Subscribe(ArmatureEventType::Complete, [&](const ArmatureEvent&) {
            c.action(*objects[static_cast<size_t>(c.target)], target);
        });
        Body(1).Play("pose");
        // One frame at 10 frames per second, so a full turn is worth 0.1 s.
        test.RunFrames(1, 10);
        EXPECT_NEAR(target.CurrentTime(), c.walkedInFrame, 1e-9) << c.what;
        // Disconnected before the second frame, so that the action cannot run again and the target
        // advances undisturbed.
        hook.Disconnect();
        target.Play("walk");
        // Measured from here, so the check holds whatever time the target had reached.
        const double before = target.CurrentTime();
        test.RunFrames(1, 10);
        EXPECT_NEAR(target.CurrentTime(), before + 0.1, 1e-9) << c.what << ": playing on the next frame";
    }
}
