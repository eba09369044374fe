/*
 * Drives the unit buttons of the upgrade panel and checks what they show, what a tap buys and what
 * is sent. A test sets a unit's level and the coins, then refreshes with UpdateItem, after which
 * coin changes reach the button through the bus. Fixture costs are the unit id times 10 times the
 * next level, except for the free first level of unit 13. Slots count from 1 and follow the units
 * of the shown factory.
 */
#include "economy/UnitLogic.h"

#include "economy/FactoryUnitTable.h"
#include "economy/unitButton_lock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/UpgradeButtonsFixture.h"
#include "tests/support/GameUi.h"

#include <gtest/gtest.h>

namespace {

TEST(UnitLogic, LooksFollowTheCoinsTheStageAndTheTopLevel) {
    struct Case {
        const char* name;
        int level;
        double coinsOverCost; // coins minus the cost of the next level
        emUnitButtonState look;
        const char* cost;
    };
    // Unit 11's step out of level L costs 110 (L + 1).
    const Case cases[] = {
        {"coins equal to the cost buy", 1, 0, emUnitButtonState::orange, "220"},
        {"one coin short", 1, -1, emUnitButtonState::grey, "220"},
        {"step 2 of 2 completes the stage", 2, 0, emUnitButtonState::green, "330"},
        {"step 3 of 3 completes the stage", 5, 0, emUnitButtonState::green, "660"},
        {"step 2 of 3 does not", 4, 0, emUnitButtonState::orange, "550"},
        {"the top level", 24, 0, emUnitButtonState::blue, "满级"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeButtonsFixture game;
        game.economy.SetUnit(11, c.level);
        // Level 24 has no next cost, so the coins are set to 0 and the blue look has to win over
        // the grey one.
        game.Coins(c.level < 24 ? 110.0 * (c.level + 1) + c.coinsOverCost : 0);
        UnitLogic& button = *game.Unit(1);
        button.UpdateItem();
        EXPECT_EQ(button.State(), c.look);
        EXPECT_EQ(button.text_needCoin->GetText(), c.cost);
        EXPECT_EQ(button.text_level->GetText(), std::to_string(c.level));
        // The name of the background object tells which of the four backgrounds the button has
        // picked.
        EXPECT_EQ(button.img_btn_bg->GetGameObject().Name(),
                  std::string(c.look == emUnitButtonState::blue     ? "blue"
                              : c.look == emUnitButtonState::green  ? "green"
                              : c.look == emUnitButtonState::orange ? "orange"
                                                                    : "grey"));
        EXPECT_EQ(button.img_btn_icon->ActiveSelf(), c.look != emUnitButtonState::blue);
    }
}

TEST(UnitLogic, TheLooksFollowEveryCoinChange) {
    UpgradeButtonsFixture game;
    game.economy.SetUnit(11, 1);
    game.Coins(219);
    UnitLogic& button = *game.Unit(1);
    button.UpdateItem();
    EXPECT_EQ(button.State(), emUnitButtonState::grey);
    // No UpdateItem here: the coin change alone has to turn the button from grey to orange at
    // exactly 220.
    game.Coins(220);
    EXPECT_EQ(button.State(), emUnitButtonState::orange);
}

TEST(UnitLogic, AtTheTopLevelTheRingIsFullAndATapBuysNothing) {
    UpgradeButtonsFixture game;
    game.economy.SetUnit(11, 24);
    game.Coins(1e9);
    UnitLogic& button = *game.Unit(1);
    button.UpdateItem();
    EXPECT_EQ(button.img_progress->FillAmount(), 1);
    EXPECT_FALSE(button.panel_lock->GetGameObject().ActiveSelf());
    // Cleared after the set-up, so an empty list proves that the tap itself sent nothing, despite
    // coins far above any cost.
    game.sent.clear();
    button.OnClickUpgrade();
    EXPECT_EQ(game.economy.Unit(11).Level(), 24);
    EXPECT_TRUE(game.sent.empty());
}

TEST(UnitLogic, AFreeFirstLevelIsGivenOnRefresh) {
    UpgradeButtonsFixture game;
    EXPECT_EQ(game.economy.Unit(13).Level(), 1) << "given when the button first bound";
    // The fixture's first broadcast already gave the level, so the unit is put back to level 0 and
    // locked to see the gift happen again.
    game.economy.SetUnit(13, 0, false);
    game.sent.clear();
    UnitLogic& button = *game.Unit(3); // unit 13, its first level free
    button.UpdateItem();
    EXPECT_EQ(game.economy.Unit(13).Level(), 1);
    // No "6" is sent, since a free level moves no coins.
    EXPECT_EQ(game.sent, (std::vector<std::string>{"15:1:13"}));
    EXPECT_EQ(button.text_level->GetText(), "1");
    EXPECT_FALSE(button.panel_lock->GetGameObject().ActiveSelf());
}

TEST(UnitLogic, AUnitToBuyShowsItsLockWhichPulsesOnlyWhileTheCoinsCoverIt) {
    UpgradeButtonsFixture game;
    game.economy.SetUnit(12, 0, false);
    game.Coins(119); // the first level of unit 12 costs 120
    UnitLogic& button = *game.Unit(2);
    button.UpdateItem();
    ASSERT_TRUE(button.panel_lock->GetGameObject().ActiveSelf());
    EXPECT_EQ(button.img_progress->FillAmount(), 0);
    EXPECT_EQ(button.img_icon->GetColor().a, 0.5f);
    EXPECT_FALSE(button.panel_lock->IsPlaying());
    // The pulse follows the coins both ways without a refresh: 119 is one short, 120 covers 12 *
    // 10 * 1, and 10 stops it again.
    game.Coins(120);
    EXPECT_TRUE(button.panel_lock->IsPlaying());
    game.Coins(10);
    EXPECT_FALSE(button.panel_lock->IsPlaying());
}

TEST(UnitLogic, APaidTapFloatsThePriceGainAndReportsTheLevelUp) {
    UpgradeButtonsFixture game;
    game.economy.SetUnit(11, 1);
    // Exactly the cost of 110 * 2, so the purchase leaves 0 coins. That is why the button ends
    // grey, although level 2 is the last step of its stage and would be green with 330.
    game.Coins(220);
    UnitLogic& button = *game.Unit(1);
    button.UpdateItem();
    game.sent.clear();
    button.OnClickUpgrade();
    EXPECT_EQ(game.economy.Unit(11).Level(), 2);
    // The coins go out before the level-up of the unit, and the task and main line checks follow
    // once the new level is in place.
    EXPECT_EQ(game.sent, (std::vector<std::string>{"6", "15:1:11", "32:2,1", "36"}));
    EXPECT_EQ(ActiveEffects("PiaoZi"), 1) << "11 coins more at level 2";
    EXPECT_EQ(button.State(), emUnitButtonState::grey) << "no coins left for the next level";
}

TEST(UnitLogic, ASlotPastTheFactorysUnitsHidesOnFactoryChange) {
    UpgradeButtonsFixture game;
    game.economy.Factory(2).Unlock();
    // Has to come before Announce, because the slots look up their units when the broadcast
    // arrives. Slot 3 then finds no unit and hides, while slot 2 moves from unit 12 to 22.
    game.economy.Scene().SetCurShowFactoryID(2); // two units
    game.Announce();
    EXPECT_FALSE(game.Unit(3)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(game.Unit(2)->GetGameObject().ActiveSelf());
    EXPECT_EQ(game.Unit(2)->unitInfo->id, 22);
}

} // namespace
