#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"
#include "ui/decorators/BreatheEffec.h"
#include "ui/decorators/ImageFlashEffect.h"
#include "ui/decorators/ImageGrayEffect.h"
#include "ui/decorators/RotateEffect.h"

#include <gtest/gtest.h>

namespace {

struct DecoratorsTest : ::testing::Test {
    TestWorld world;
    engine::GameObject& Object(const char* name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = world.GetWorld().CreateGameObject(name);
        if (parent) object.GetTransform().SetParent(&parent->GetTransform());
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Image>();
        return object;
    }
};

} // namespace

TEST_F(DecoratorsTest, GreyReachesTheActiveImagesBeneathOnly) {
    engine::GameObject& button = Object("button");
    engine::GameObject& icon = Object("icon", &button);
    engine::GameObject& hidden = Object("hidden", &button);
    hidden.SetActive(false);
    auto& grey = button.AddComponent<ImageGrayEffect>();
    grey.SetIsGrey(true);
    EXPECT_TRUE(button.GetComponent<engine::Image>()->Gray());
    EXPECT_TRUE(icon.GetComponent<engine::Image>()->Gray());
    EXPECT_FALSE(hidden.GetComponent<engine::Image>()->Gray());
    grey.SetIsGrey(false);
    EXPECT_FALSE(icon.GetComponent<engine::Image>()->Gray());
}

TEST_F(DecoratorsTest, AFlashRisesForASecondFallsForASecondAndStopsTransparent) {
    engine::GameObject& light = Object("light");
    auto& flash = light.AddComponent<ImageFlashEffect>();
    flash.img_flash = light.GetComponent<engine::Image>();
    flash.PlayEffect();
    world.GetWorld().GetTime().SetTimeScale(2); // unscaled: the double speed of a hot sale changes nothing
    for (const auto& [after, alpha] : {std::pair{0.5, 0.505f}, {0.5, 1.0f}, {0.5, 0.505f}}) {
        world.GetWorld().Frame(after);
        EXPECT_NEAR(flash.img_flash->GetColor().a, alpha, 0.01);
    }
    flash.StopEffect();
    EXPECT_FLOAT_EQ(flash.img_flash->GetColor().a, 0);
}

TEST_F(DecoratorsTest, ABreathDisabledMidwayIsBackAtScaleOne) {
    engine::GameObject& badge = Object("badge");
    badge.AddComponent<BreatheEffec>();
    world.Step(0.25);
    EXPECT_GT(badge.GetTransform().LocalScale().x, 1.0f);
    badge.SetActive(false);
    EXPECT_FLOAT_EQ(badge.GetTransform().LocalScale().x, 1.0f);
    badge.SetActive(true);
    world.Step(0.5);
    EXPECT_NEAR(badge.GetTransform().LocalScale().x, 1.1f, 0.01);
}

TEST_F(DecoratorsTest, ARotationTurnsForEverAndStopsWhereItIs) {
    engine::GameObject& ring = Object("ring");
    auto& rotate = ring.AddComponent<RotateEffect>();
    rotate.speed = 4;
    world.Step(1);
    EXPECT_NEAR(ring.GetTransform().LocalRotationZ(), 90, 2);
    rotate.Stop();
    const float stopped = ring.GetTransform().LocalRotationZ();
    world.Step(1);
    EXPECT_FLOAT_EQ(ring.GetTransform().LocalRotationZ(), stopped);
}
