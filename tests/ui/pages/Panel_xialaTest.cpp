#include "ui/pages/Panel_xiala.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScreenTap.h"
#include "ui/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace {

TEST(Panel_xiala, TheHintLoopsUntilTappedAndThenStaysStill) {
    GameFixture game;
    game.StartGame();
    EffectManager::Instance()->PlayXiala("下拉查看更多店铺");
    auto* hint = game.world.GetWorld().FindObjectOfType<Panel_xiala>();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetGameObject().ActiveSelf());
    EXPECT_EQ(hint->text_info->GetText(), "下拉查看更多店铺");

    game.world.Step(1.5);
    // Half way through the second loop, three quarters of the way down with the default ease.
    EXPECT_NEAR(hint->img_hand->AnchoredPosition().y, Panel_xiala::HandDrop * 0.75f, 5);
    EXPECT_GT(hint->img_xiala_tip->GetTransform().LocalScale().y, 1.2f);

    hint->OnClickSelf();
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
    const float y = hint->img_hand->AnchoredPosition().y;
    game.world.Step(0.5);
    EXPECT_EQ(hint->img_hand->AnchoredPosition().y, y);
}

// The hint lies over the whole screen, the locked floor's unlock button included: the first tap ends it and still
// reaches what the player aimed at.
TEST(Panel_xiala, TheFirstTapEndsTheHintAndReachesWhatLiesBeneath) {
    GameFixture game;
    game.StartGame();
    engine::World& world = game.world.GetWorld();
    engine::InstallUi(world, nullptr);
    engine::GameObject* canvas = world.FindByName("Canvas");
    ASSERT_NE(canvas, nullptr);
    engine::GameObject& unlock = world.CreateGameObject("btn_unlock", &canvas->GetTransform());
    unlock.AddComponent<engine::RectTransform>().SetSizeDelta({200, 80});
    auto& face = unlock.AddComponent<engine::Image>();
    int unlocked = 0;
    unlock.AddComponent<engine::Button>().AddListener([&unlocked] { ++unlocked; });
    unlock.GetTransform().SetAsFirstSibling(); // under the hint, as the floor's card is
    EffectManager::Instance()->PlayXiala("");
    auto* hint = world.FindObjectOfType<Panel_xiala>();
    game.world.Step(0.5);

    EXPECT_EQ(testing_support::TapOn(world, face, [&game] { game.world.RunFrames(1); }), "");
    EXPECT_EQ(unlocked, 1);
    EXPECT_FALSE(hint->GetGameObject().ActiveSelf());
}

} // namespace
