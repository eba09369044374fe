/*
 * Checks the three buttons of the debug panel by calling their click handlers directly and reading
 * the result from the game's shared state. Each test gets a freshly started game, with the panel
 * attached to an object of its own.
 */
#include "core/Debug_panel.h"

#include "core/GlobalData.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Debug_panelTest : ::testing::Test {
    GameFixture game;
    Debug_panel* panel = nullptr;

    void SetUp() override {
        game.StartGame();
        panel = &game.world.GetWorld().CreateGameObject("test_panel").AddComponent<Debug_panel>();
    }
};

} // namespace

TEST_F(Debug_panelTest, AddsNineAaaCoinsToTheCurrentScene) {
    const BigNumber before = GameManager::CurGameSceneData->Coin();
    panel->OnClick_add_coin();
    EXPECT_EQ(GameManager::CurGameSceneData->Coin(), before + BigNumber(9, "AAA"));
}

TEST_F(Debug_panelTest, TheDiamondGiftStopsAtTheLargestCount) {
    GlobalData::SetDiamond(5);
    panel->OnClick_add_diamond();
    EXPECT_EQ(GlobalData::Diamond(), 999999999 + 5);
    // Two more gifts would take 1000000004 to 2000000003 and then to 3000000002, past the int
    // limit of 2147483647, so the third has to stop there.
    panel->OnClick_add_diamond();
    panel->OnClick_add_diamond();
    EXPECT_EQ(GlobalData::Diamond(), std::numeric_limits<int>::max());
}

TEST_F(Debug_panelTest, ClearingTheSaveDeletesEveryValueAndReadsTheProfileAgain) {
    GlobalData::SetDiamond(77);
    game.Store().SetString("unrelated", "x");
    panel->OnClick_clearSaveData();
    EXPECT_FALSE(game.Store().HasKey("unrelated"));
    EXPECT_NE(GlobalData::Diamond(), 77);
}
