/*
 * Checks that a marquee text starts beyond one side of the interface, crosses it, begins again and
 * returns to its start when stopped.
 */
#include "ui/pages/TextScrolllH.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/GameUI.h"

#include <gtest/gtest.h>

namespace {

TEST(TextScrolllH, TheMarqueeCrossesTheInterfaceAndStartsAgain) {
    GameFixture game;
    game.StartGame();
    GameUI::GameUIWidth = 720;
    engine::GameObject& object = game.world.GetWorld().CreateGameObject("Marquee");
    object.AddComponent<engine::RectTransform>();
    engine::GameObject& label = game.world.GetWorld().CreateGameObject("text", &object.GetTransform());
    label.AddComponent<engine::RectTransform>();
    auto& text = label.AddComponent<engine::Text>();
    text.SetFontSize(20); // eight Chinese characters: 160 wide
    auto& marquee = object.AddComponent<TextScrolllH>();
    marquee.text_msg = &text;

    marquee.moveMsg("收购成功恭喜老板");
    // The start is half the interface plus half the text: 720 / 2 + 160 / 2 = 440.
    EXPECT_EQ(text.Rect().AnchoredPosition().x, 440);
    game.world.Step(7.48);
    EXPECT_NEAR(text.Rect().AnchoredPosition().x, -469, 4);
    // At 7.53 s in all the text has jumped back and is just leaving its start again, hence the
    // wider tolerance.
    game.world.Step(0.05);
    EXPECT_NEAR(text.Rect().AnchoredPosition().x, 440, 8);

    marquee.Stop();
    game.world.Step(1);
    // Stop puts the text at its start exactly, and a further second does not move it.
    EXPECT_EQ(text.Rect().AnchoredPosition().x, 440);
}

} // namespace
