#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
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
        EXPECT_TRUE(armature.Build("guest"));
        frames = armature.Subscribe(ArmatureEventType::FrameEvent,
                                    [this](const ArmatureEvent& e) { heard.push_back(e.animation + ":" + e.name); });
        completes = armature.Subscribe(ArmatureEventType::Complete,
                                       [this](const ArmatureEvent& e) { heard.push_back(e.animation + ":complete"); });
    }

    TestWorld test;
    GameObject& object = test.GetWorld().CreateGameObject("guest");
    ArmatureComponent* component = nullptr;
    std::vector<std::string> heard;
    Connection frames;
    Connection completes;
};

} // namespace

TEST_F(ArmatureComponentTest, EventsFireOnGameTimeWithNothingDrawn) {
    component->GetArmature().Play("hold");
    test.Step(1.9);
    EXPECT_TRUE(heard.empty());
    test.Step(0.2);
    EXPECT_EQ(heard, (std::vector<std::string>{"hold:complete"}));
    EXPECT_EQ(test.Backend().PresentedFrames(), test.GetWorld().GetTime().FrameCount()); // headless: never drawn
}

TEST_F(ArmatureComponentTest, DoubleGameSpeedPlaysInHalfTheRealTime) {
    test.GetWorld().GetTime().SetTimeScale(2.0);
    component->GetArmature().Play("hold");
    test.Step(1.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"hold:complete"}));
}

TEST_F(ArmatureComponentTest, AnInactiveObjectsArmatureWaitsAndGoesOnWhenActiveAgain) {
    component->GetArmature().Play("hold");
    test.Step(1.5);
    object.SetActive(false);
    test.Step(5.0);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(component->GetArmature().IsPlaying());

    object.SetActive(true);
    test.Step(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"hold:complete"}));
}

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

TEST_F(ArmatureComponentTest, AClonedObjectHasTheSameBodyPlayingNothing) {
    component->GetArmature().Play("walk");
    GameObject& clone = test.GetWorld().Instantiate(object);
    const Armature& copy = clone.GetComponent<ArmatureComponent>()->GetArmature();

    EXPECT_TRUE(copy.IsBuilt());
    EXPECT_EQ(copy.DataName(), "guest");
    EXPECT_TRUE(copy.HasAnimation("wave"));
    EXPECT_FALSE(copy.IsPlaying());
}
