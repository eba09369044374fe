#include "ui/pages/Panel_xiala.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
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

} // namespace
