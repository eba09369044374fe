/*
 * Clicks the buttons of the main page's menu under different game states and checks the page
 * request, the toast and the red dot that result. Each table row builds a fresh game, sets the
 * factory, the hot sale and the contest, and only then clicks. A second test follows the grey look
 * of locked buttons as factories are unlocked. Both replace the scene table before StartGame, so
 * that factory names and numbers are known.
 */
#include "ui/pages/Menu_button.h"

#include "core/ERedDotType.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sidegames/BattleManager.h"
#include "tests/sidegames/BattleFixture.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/Panel_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The locked toasts name the factory that opens a feature: id 3 for the scratch cards and id 4 for
// the business war.
constexpr const char* kScene = R"({"itemList": [
    {"id": 1, "name": "小吃摊"}, {"id": 2, "name": "奶茶店"}, {"id": 3, "name": "面包房"}, {"id": 4, "name": "火锅店"}]})";

Menu_button& Button(emMenuButtonType type) {
    // Goes through PageMain::Instance, so it can be used only once the game has started.
    return *PageMain::Instance->panel_menu->GetMenuBtn(static_cast<int>(type));
}

TEST(Menu_button, EachButtonOpensItsPageOrSaysWhatUnlocksIt) {
    struct Case {
        const char* name;
        emMenuButtonType button;
        int factory;
        bool frenzy;
        // The contest to start before the click; -1 starts none.
        int contest;
        PageNameList pages;
        std::vector<ShownToast> toasts;
        // Whether the click takes the red dot away. In the table this happens for tasks and for
        // features that open, not for refused clicks, nor for the shop and the managers.
        bool dotCleared;
    };
    const Case cases[] = {
        {"shop", emMenuButtonType::shop, 1, false, -1, {PageConfig::PageShop}, {}, false},
        {"tasks", emMenuButtonType::task, 1, false, -1, {PageConfig::PageTask}, {}, true},
        {"managers", emMenuButtonType::manager, 1, false, -1, {PageConfig::PageManagerUI}, {}, false},
        {"scratch cards before factory 3",
         emMenuButtonType::sieve,
         2,
         false,
         -1,
         {},
         {{"该功能将在解锁<color=#ffaa00>面包房</color>后开启", "", ""}},
         false},
        {"scratch cards during a hot sale",
         emMenuButtonType::sieve,
         3,
         true,
         -1,
         {},
         {{"热卖结束后才能开始抽奖", "", ""}},
         false},
        {"scratch cards", emMenuButtonType::sieve, 3, false, -1, {PageConfig::PageGuagualeAsk}, {}, true},
        {"business war before factory 4",
         emMenuButtonType::busnessWar,
         3,
         false,
         -1,
         {},
         {{"该功能将在解锁<color=#ffaa00>火锅店</color>后开启", "", ""}},
         false},
        {"business war, no contest", emMenuButtonType::busnessWar, 4, false, -1, {PageConfig::PAGE_BATTLE_1}, {}, true},
        {"business war, contest 2", emMenuButtonType::busnessWar, 4, false, 2, {PageConfig::PAGE_BATTLE_3}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture game;
        game.tables.files["json/scene"] = kScene;
        game.tables.files["json/battle"] = BattleFixture::Battles;
        game.tables.files["json/rank"] = BattleFixture::Ranks;
        game.StartGame();
        GlobalData::SetGuideStage(11);
        GameManager::CurGameSceneData->SetCurFactoryID(c.factory);
        // Static, so it is set for every row, false included; otherwise the hot-sale row would
        // leak into the rows after it.
        GameManager::IsCrizying = c.frenzy;
        // The progress page shows only a contest that runs.
        if (c.contest >= 0) {
            auto& war = game.world.GetWorld().CreateGameObject("War").AddComponent<BattleManager>();
            war.Init();
            war.BeginBattle(c.contest, 0);
        }
        Menu_button& button = Button(c.button);
        // The dot is put up by hand, so that its state after the click shows what the click did
        // and not whether the game had a reason to show it.
        button.ShowRedDot();

        button.btn->Click();

        // A refused click must leave this list empty and explain itself with a toast; an accepted
        // one does the reverse.
        EXPECT_EQ(PageRequestNames(), c.pages);
        EXPECT_EQ(ShownToasts(), c.toasts);
        EXPECT_EQ(button.RedDotIsShow(), !c.dotCleared);
        if (c.contest >= 0) {
            // The progress page has to be told which contest to show: in the last row its first
            // argument is 2. The get throws if the argument is not an int.
            EXPECT_EQ(std::get<int>(PageRequests().at(0).args.at(0)), c.contest);
        }
    }
}

// Scratch cards and the business war look locked (grey, their red dots still red) until the factory that opens them
// is reached, and light up with its unlock.
TEST(Menu_button, AFeatureStillLockedDrawsGreyUntilItsFactoryOpens) {
    GameFixture game;
    game.tables.files["json/scene"] = kScene;
    game.StartGame();
    GlobalData::SetGuideStage(11);
    // Factory 2 is below both thresholds, so both features start out locked.
    GameManager::CurGameSceneData->SetCurFactoryID(2);
    game.world.RunFrames(1);
    // Returns one flag per image under the button's layer, in the order the images are found. The
    // expected lists below depend on there being exactly three, in that order.
    const auto grey = [](emMenuButtonType type) {
        Menu_button& button = Button(type);
        std::vector<bool> looks;
        for (const engine::Image* image : button.layer->GetGameObject().GetComponentsInChildren<engine::Image>(true))
            looks.push_back(image->Gray());
        return looks;
    };
    const std::vector<bool> lit{false, false, false};  // face, icon, red dot
    const std::vector<bool> locked{true, true, false}; // the dot keeps its red
    EXPECT_EQ(grey(emMenuButtonType::shop), lit);
    EXPECT_EQ(grey(emMenuButtonType::sieve), locked);
    EXPECT_EQ(grey(emMenuButtonType::busnessWar), locked);

    // At 3 the scratch cards light up while the business war stays grey; at 4 both are lit, so a
    // later unlock does not lock the earlier one again.
    for (const int fid : {3, 4}) {
        GameManager::CurGameSceneData->SetCurFactoryID(fid);
        // Sent after the new factory is stored, so a listener that looks up the current factory
        // already sees it.
        game.bus.Broadcast(ObserverConfig::factory_unlock, fid);
        EXPECT_EQ(grey(emMenuButtonType::sieve), lit) << "factory " << fid;
        EXPECT_EQ(grey(emMenuButtonType::busnessWar), fid >= 4 ? lit : locked) << "factory " << fid;
    }
}

} // namespace
