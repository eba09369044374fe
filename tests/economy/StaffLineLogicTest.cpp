/*
 * Taps and refreshes the guest, waiter and chef lines of the upgrade panel and checks their looks,
 * the levels they raise and the messages they send. A test first sets level and coins on the
 * fixture's factory and scene, then calls UpdateItem or OnClickUpgrade on the line. Results are
 * read from the line's widget, from the factory and from the fixture's sent list. That list also
 * records the set-up, so it is cleared just before the tap.
 */
#include "economy/StaffLineLogic.h"

#include "core/GlobalData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/UpgradeButtonsFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"
#include "ui/widgets/FuncButton.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

namespace {

// Dereferences the lookup, which gives null above the limit, so the level must have a record. The
// reference points into the shared table and is used while a fixture exists.
const StaffLevelData& WaiterRecord(int level) {
    return *WaiterTable::Instance().GetLevelData(1, level);
}

TEST(StaffLineLogic, TheWaiterLineLooksFollowTheCoinsAndTheStage) {
    struct Case {
        const char* name;
        int level;
        int coinsOverCost;
        emFuncButtonState look;
        const char* type;
        const char* attribute;
    };
    // Waiters of the fixture: a count step out of level 1 (step 1 of 2), a bonus step of 10 % out of level 2 (step 2
    // of 2), the top at 3.
    const Case cases[] = {
        {"coins equal to the cost buy", 1, 0, emFuncButtonState::yellow, "数量", "+1"},
        {"one coin short", 1, -1, emFuncButtonState::grey, "数量", "+1"},
        {"the step that completes the stage", 2, 0, emFuncButtonState::green, "速度", "+10%"},
        {"the top level", 3, 0, emFuncButtonState::blue, "速度", "+10%"},
        {"a level above a lowered limit is the top", 5, 0, emFuncButtonState::blue, "速度", "+5%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeButtonsFixture game;
        game.economy.Factory(1).SetCurWaiterLevel(c.level);
        // The top has no next cost, so 1e6 stands in and shows that plenty of coins does not
        // change the blue look. Below the top only the sign of coinsOverCost counts: a negative
        // one takes off a single coin.
        const BigNumber cost = c.level < 3 ? WaiterRecord(c.level).upgradeNeedCoin : BigNumber(1e6);
        game.economy.Scene().SetCoin(c.coinsOverCost < 0 ? cost - BigNumber(1) : cost);
        WaiterLogic& line = *game.Button<WaiterLogic>("staff/waiter");
        line.UpdateItem(1);
        const FuncButton& widget = *line.funcButtom;
        EXPECT_EQ(widget.State(), c.look);
        // Above the limit of 3 only the look, the cost text and the hidden progress panel are
        // checked, not the type and attribute texts.
        if (c.level <= 3) {
            EXPECT_EQ(widget.text_attrib_type->GetText(), c.type);
            EXPECT_EQ(widget.text_attrib->GetText(), c.attribute);
        }
        EXPECT_EQ(widget.text_needCoin->GetText() == "满级", c.look == emFuncButtonState::blue);
        EXPECT_EQ(widget.panel_progress->ActiveSelf(), c.look != emFuncButtonState::blue);
    }
}

TEST(StaffLineLogic, TheGuestLineIsGreenWhenTheNextLevelShowsAFloorObject) {
    UpgradeButtonsFixture game;
    game.Coins(1e6);
    GuestLogic& line = *game.Button<GuestLogic>("staff/guest");
    line.UpdateItem(1); // level 1: level 2 shows the next object
    EXPECT_EQ(line.funcButtom->State(), emFuncButtonState::green);
    EXPECT_EQ(line.funcButtom->text_attrib->GetText(), "+16%") << "the bonus after the next level";
}

// The order matters to listeners: the coins go first, then the line's own change with the factory
// id, then the task check. The chef line adds "36" at the end. The lines start at level 1, so one
// paid tap leads to 2.
TEST(StaffLineLogic, APaidTapPaysRaisesTheLevelAndAnnouncesInOrder) {
    struct Case {
        const char* path;
        int (FactoryData::*level)() const;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"staff/guest", &FactoryData::CurGuestLevel, {"6", "13:1", "32:3,1"}},
        {"staff/waiter", &FactoryData::CurWaiterLevel, {"6", "14:1", "32:5,1"}},
        {"staff/chef", &FactoryData::CurChefLevel, {"6", "12:1", "32:4,1", "36"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        UpgradeButtonsFixture game;
        game.Coins(1e6);
        // Fetched through the base type, so one loop can drive all three lines.
        StaffLineLogic& line = *game.Button<StaffLineLogic>(c.path);
        game.sent.clear();
        line.OnClickUpgrade();
        EXPECT_EQ((game.economy.Factory(1).*c.level)(), 2);
        EXPECT_EQ(game.sent, c.sent);
        EXPECT_TRUE(PageRequests().empty());
    }
}

TEST(StaffLineLogic, AtTheLastFactoryTheEndOfTheGameIsCheckedOnce) {
    UpgradeButtonsFixture game;
    const int last = EconomyFixture::LastFactory;
    game.economy.Factory(last).Unlock();
    game.economy.Scene().SetCurShowFactoryID(last);
    // The buttons rebind on this broadcast, so the shown factory has to be set before it;
    // otherwise the tap would still raise factory 1.
    game.Announce();
    game.Coins(1e6);
    game.sent.clear();
    game.Button<ChefLogic>("staff/chef")->OnClickUpgrade();
    // Comparing the whole list proves that "54" goes out once and after everything else.
    EXPECT_EQ(game.sent, (std::vector<std::string>{"6", fmt::format("12:{}", last), "32:4,1", "36", "54"}));
}

// The tap buys nothing, yet the guide stage moves from 6 to 7: the tutorial follows the tap, not
// the purchase.
TEST(StaffLineLogic, ShortOfCoinsTheShortagePageOpensAndTheTutorialStillAdvances) {
    UpgradeButtonsFixture game;
    game.economy.game.AddGuideManager();
    GlobalData::SetGuideStage(6);
    game.Coins(1);
    game.Button<WaiterLogic>("staff/waiter")->OnClickUpgrade();
    EXPECT_EQ(game.economy.Factory(1).CurWaiterLevel(), 1);
    EXPECT_EQ(PageRequestNames(), PageNameList{PageConfig::PageCoinNotEnough});
    EXPECT_EQ(GlobalData::GuideStage(), 7);
    // The stage is set through a static call and not through the fixture, so it is put to 11
    // instead of being left at 7.
    GlobalData::SetGuideStage(11);
}

// Unlike a tap short of coins, one at the top leaves the guide stage at 7, even with a guide
// manager present and coins to spare.
TEST(StaffLineLogic, ATapAtTheTopChangesNothingAndTellsNoTutorial) {
    UpgradeButtonsFixture game;
    game.economy.game.AddGuideManager();
    GlobalData::SetGuideStage(7);
    game.economy.Factory(1).SetCurChefLevel(3);
    game.Coins(1e6);
    game.sent.clear();
    game.Button<ChefLogic>("staff/chef")->OnClickUpgrade();
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(GlobalData::GuideStage(), 7);
    GlobalData::SetGuideStage(11);
}

} // namespace
