/*
 * Checks how GameUI picks between matching width and height, and when it measures the interface.
 */
#include "ui/pages/GameUI.h"

#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(GameUI, ScreensUpToFortyBySeventyOneMatchTheWidthAndWiderOnesTheHeight) {
    // 1080 / 1920 is 0.5625, below 40 / 71 at about 0.5634, so width wins; 1080 / 1800 is 0.6 and
    // goes to height. The limit itself still counts as width.
    EXPECT_EQ(GameUI::MatchFor(1080, 1920), 0);
    EXPECT_EQ(GameUI::MatchFor(40, 71), 0);
    EXPECT_EQ(GameUI::MatchFor(1080, 1800), 1);
    EXPECT_EQ(GameUI::MatchFor(720, 1280), 0);
}

TEST(GameUI, TheInterfaceIsMeasuredAtTheEndOfItsFirstFrame) {
    GameFixture game;
    // These are static values, so they must read 0 here even if an earlier test in the same
    // process has run a game.
    EXPECT_EQ(GameUI::GameUIWidth, 0);
    game.StartGame();
    EXPECT_EQ(GameUI::GameUIWidth, 720);
    EXPECT_EQ(GameUI::GameUIHeight, 1280);
}

} // namespace
