/*
 * Checks how the main screen follows the game's state: the tutorial stage, the factory on show,
 * unlocks, coins, the player's head and the red dots. Most tests set the global or scene data
 * first and then broadcast the matching event or call the screen directly, since the screen reads
 * that data when it reacts. The screen is reached through PageMain::Instance, which exists once a
 * fixture has started the game.
 */
#include "ui/pages/PageMain.h"
#include "ui/pages/Panel_bottom_profit.h"

#include "core/ERedDotType.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/MainScreenParts.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/Panel_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lists the names of the visible groups in the fixed order of the loop, so the expected lists must
// keep that order too. ActiveSelf reads a group's own flag, whatever the state of its parents.
std::vector<std::string> GroupsShown(const PageMain& main) {
    std::vector<std::string> shown;
    for (const auto* group :
         {&main.mainMenu, &main.btn_rank, &main.righMenu, &main.bottomMenu, &main.mainLineTask, &main.starPanel}) {
        if ((*group)->ActiveSelf()) shown.push_back((*group)->Name());
    }
    return shown;
}

// The income panel's calls, as the panel of the older factories would take them.
class FakeIncome : public engine::Behaviour, public IncomePanel {
public:
    void Open() override { calls.push_back("open"); }
    void Close() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

TEST(PageMain, TheTutorialRevealsTheGroupsStageByStage) {
    using Groups = std::vector<std::string>;
    const Groups all{"mainMenu", "btn_rank", "righMenu", "bottomMenu", "mainLineTask", "starPanel"};
    const struct {
        int stage;
        int mainLine;
        Groups shown;
    } cases[] = {
        {0, 10, {}},
        {2, 10, {}},
        {3, 10, {"starPanel"}},
        {4, 10, {"starPanel"}},
        {5, 10, {"bottomMenu", "starPanel"}},
        {8, 10, {"bottomMenu", "starPanel"}},
        {9, 10, {"btn_rank", "starPanel"}},
        {10, 10, all},
        {11, 10, all},
        {11, -1, {"mainMenu", "btn_rank", "righMenu", "bottomMenu", "starPanel"}},
    };
    GameFixture game;
    game.StartGame();
    PageMain& main = *PageMain::Instance;
    // All cases share one screen, so ShowGuideObj must hide groups as well as show them:
    // bottomMenu is up at stage 8 and has to be gone at stage 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        GlobalData::SetGuideStage(c.stage);
        // At stage 11 an ID of 10 shows the quest group, while -1 takes away mainLineTask and
        // nothing else.
        GlobalData::SetCurMainLineID(c.mainLine);
        main.ShowGuideObj();
        EXPECT_EQ(GroupsShown(main), c.shown);
    }
}

TEST(PageMain, TheShownFactoryDecidesTheIncomePanelAndTheBottomGroup) {
    const struct {
        const char* name;
        int stage;
        int shown;
        bool unlocked;
        std::vector<std::string> income;
        bool bottom; // after the change; it starts hidden
    } cases[] = {
        {"a locked factory", 11, 2, false, {"close"}, false},
        {"the current factory", 11, 1, true, {"close"}, true},
        {"an older factory", 11, 2, true, {"open"}, true},
        {"factory 1 during the tutorial", 5, 1, true, {"close"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EconomyFixture economy;
        GlobalData::SetGuideStage(c.stage);
        // Only the "older factory" case makes 3 the current factory, which puts the shown factory
        // 2 behind it. In the other cases the current factory is 1.
        economy.Scene().SetCurFactoryID(c.shown == 2 && c.unlocked ? 3 : 1);
        economy.Factory(c.shown).SetIsUnlock(c.unlocked);
        PageMain& main = *PageMain::Instance;
        // The shipped income panel makes way for one that notes the calls.
        if (auto* shipped = main.panel_profit->GetComponent<Panel_bottom_profit>())
            economy.game.world.GetWorld().DestroyImmediate(*shipped);
        // The fake is a Behaviour, so it can be attached, and an IncomePanel, so the screen can
        // call it. The shipped panel is destroyed at once beforehand, which leaves the fake as the
        // one to receive the calls.
        auto& income = main.panel_profit->AddComponent<FakeIncome>();
        main.bottomMenu->SetActive(false);

        // The broadcast carries no factory number, so the shown factory must be set before it.
        economy.Scene().SetCurShowFactoryID(c.shown);
        economy.game.bus.Broadcast(ObserverConfig::factory_change);

        EXPECT_EQ(income.calls, c.income);
        EXPECT_EQ(main.bottomMenu->ActiveSelf(), c.bottom);
    }
}

TEST(PageMain, UnlockingAFactoryShowsTheBottomGroupAndTheReputationBarFromFactoryTwo) {
    GameFixture game;
    game.StartGame();
    PageMain& main = *PageMain::Instance;
    main.bottomMenu->SetActive(false);
    GlobalData::SetGuideStage(5);
    game.bus.Broadcast(ObserverConfig::factory_unlock, 1);
    // Unlocking factory 1 changes neither group at stage 5. The stage stays the same below, so the
    // later change comes from factory 2 alone.
    EXPECT_FALSE(main.bottomMenu->ActiveSelf());
    EXPECT_FALSE(main.panel_happy->ActiveSelf());

    GameManager::CurGameSceneData->SetCurFactoryID(2);
    game.bus.Broadcast(ObserverConfig::factory_unlock, 2);

    EXPECT_TRUE(main.bottomMenu->ActiveSelf());
    EXPECT_TRUE(main.panel_happy->ActiveSelf());
}

TEST(PageMain, ACoinGainShowsAtOnceThenRollsUpFromTheOldAmountAfterASecond) {
    GameFixture game;
    game.StartGame();
    const engine::Text& coins = *PageMain::Instance->text_coin;
    GameManager::AddCoin(BigNumber(2000), true, false, false, false, nullptr);
    // Lets the roll of the first gain run out, so the second one starts from a settled amount.
    game.world.Step(2);

    GameManager::AddCoin(BigNumber(12345678.0), true, false, false, false, nullptr);
    const std::string after = GameManager::CurGameSceneData->Coin().ToString();
    EXPECT_EQ(coins.GetText(), after);
    game.world.Step(0.9);
    EXPECT_EQ(coins.GetText(), after);
    // The steps now add up to 1.1 seconds, just past the one-second wait, so the text has gone
    // back and is rolling. One more second brings it to the final amount again.
    game.world.Step(0.2);
    EXPECT_NE(coins.GetText(), after);
    game.world.Step(1);

    EXPECT_EQ(coins.GetText(), after);
}

TEST(PageMain, AHeadChangeShowsThePlayersHeadAgain) {
    GameFixture game;
    game.StartGame();
    engine::Image& head = *PageMain::Instance->img_head;
    // A wrong picture is put in first, so the check cannot pass on the one set at the start.
    head.SetSprite("someone_else");
    game.bus.Broadcast(ObserverConfig::head_change);
    EXPECT_EQ(head.SpriteName(), GeneralUtils::GetSelfHead());
}

TEST(PageMain, TheLadderAndQuestButtonsOpenTheirPagesAndClearTheirDots) {
    GameFixture game;
    game.StartGame();
    PageMain& main = *PageMain::Instance;
    game.AddGuideManager();
    GlobalData::SetIsNewUser(false);
    // Both dots are lit first, so finding them off at the end shows that the clicks cleared them.
    game.bus.Broadcast(ObserverConfig::redDot_change, ERedDotType::rank_red, true);
    game.bus.Broadcast(ObserverConfig::redDot_change, ERedDotType::mainLine_red, true);

    GlobalData::SetGuideStage(9);
    main.btn_ladder->Click();
    // Each button is clicked at the stage of its own lesson. The quest click at stage 10 reports
    // Guide_22 and moves the stage on to 11.
    GlobalData::SetGuideStage(10);
    main.btn_mainLine->Click();

    EXPECT_EQ(PageRequestNames(), (PageNameList{PageConfig::PageRank, PageConfig::PageMainLine}));
    EXPECT_EQ(game.host.events, (std::vector<std::string>{"Guide_18", "Guide_22"}));
    EXPECT_EQ(GlobalData::GuideStage(), 11) << "the quest lesson did not move on";
    EXPECT_FALSE(main.btn_ladder->GetTransform().Find("red_rank")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(main.mainLineTask->GetTransform().Find("red_mainLine")->GetGameObject().ActiveSelf());
}

} // namespace
