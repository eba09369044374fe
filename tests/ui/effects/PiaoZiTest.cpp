/*
 * Follows a floating text through its life: it rises, stays visible for a while, fades and is
 * deactivated. A first text with a coin is played to its end, so that the second, without one,
 * shows whether anything of the first is left over.
 */
#include "ui/effects/PiaoZi.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectManager.h"

#include <gtest/gtest.h>

namespace {

PiaoZi* LastText() {
    const engine::Transform& layer = EffectManager::Instance()->panel_effect_2d->GetTransform();
    // Gives null for an empty layer; otherwise the last child is taken as the newest text.
    return layer.ChildCount() ? layer.GetChild(layer.ChildCount() - 1).GetGameObject().GetComponent<PiaoZi>() : nullptr;
}

TEST(PiaoZi, ATextRisesFadesAndReturnsAfterTwoSecondsWithoutAStaleCoin) {
    GameFixture game;
    game.StartGame();
    EffectManager& effects = *EffectManager::Instance();
    effects.PlayPiaoZiEffect_ui("售价+3", game.coinIcon, true, 30);
    game.world.Step(2.1);

    effects.PlayPiaoZiEffect_ui("升级成功", game.coinIcon, false, 20);
    PiaoZi& text = *LastText();
    // Read before any time passes, because the rise is measured from where the text starts.
    const float startY = text.rt_piaoZi->AnchoredPosition().y;
    EXPECT_FALSE(text.img_coin_icon->ActiveSelf());
    EXPECT_EQ(text.text_piaoZi->GetText(), "升级成功");
    EXPECT_EQ(text.text_piaoZi->FontSize(), 20);

    game.world.Step(1.05);
    EXPECT_NEAR(text.rt_piaoZi->AnchoredPosition().y, startY + PiaoZi::RiseUi, 0.01);
    EXPECT_GT(text.cg_piaoZi->Alpha(), 0.9f);
    // The checks fall at 1.05, 1.9 and 2.1 seconds, so the text has to go between the last two.
    game.world.Step(0.85);
    EXPECT_TRUE(text.GetGameObject().ActiveSelf());
    game.world.Step(0.2);
    EXPECT_FALSE(text.GetGameObject().ActiveSelf());
    EXPECT_EQ(text.cg_piaoZi->Alpha(), 0);
}

} // namespace
