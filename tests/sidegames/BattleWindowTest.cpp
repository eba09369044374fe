/*
 * Plays one contest in the desktop game by clicking: menu button, list, choice, running contest
 * and result, with a screenshot at each page. A prepared save puts the player where the menu entry
 * can be reached. The steps form a chain in which a click needs the page opened by the one before,
 * so a missing page stops the test at once. Frames are run after each click to let the pages
 * change before they are looked up.
 */
#include "app/DesktopGame.h"
#include "core/GlobalData.h"
#include "engine/backend/WindowedRun.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "sidegames/Battle1Page.h"
#include "sidegames/Battle2Page.h"
#include "sidegames/Battle3Page.h"
#include "sidegames/Battle4Page.h"
#include "sidegames/BattleItem.h"
#include "sidegames/BattleManager.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A player at factory 4 with five billion coins, past the tutorial, today's sign-in taken and the last title
// reached, so no other page covers the war's.
void SaveAPlayerAtTheFourthFactory(const std::string& savePath) {
    // Written and saved before the game opens, because the game loads its state from this same
    // path.
    engine::SqlitePrefsStore store(savePath);
    store.SetInt("KELMAR2_guideStep", 11);
    store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
    store.SetInt("KELMAR2_curTitleID_0", 21);
    for (const int factory : {2, 3, 4})
        store.SetInt("KELMAR2_FactoryData_isUnlock_" + std::to_string(factory) + "_0", 1);
    store.SetInt("KELMAR2_curFactoryID_0", 4);
    // Mantissa and power of ten: 5 * 10^9, the five billion.
    store.SetString("KELMAR2_Coin_0", "5|9");
    store.Save();
}

class BattleWindow : public WindowTest {
protected:
    // Gives null for a page that is missing, of another type or hidden, so the same call can check
    // that a page is open or that it has closed.
    template <class Page> Page* Shown(std::string_view name) {
        auto* page = dynamic_cast<Page*>(PageManager::Instance()->GetPage(name));
        return page && page->IsShown() ? page : nullptr;
    }
};

TEST_F(BattleWindow, TheMenuLeadsThroughTheListTheChoiceTheContestAndItsResult) {
    SaveAPlayerAtTheFourthFactory(options.savePath);
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterWithTheHeadlessPlayer(*run));
    engine::World& world = run->GetWorld();

    const Panel_menu* menu = world.FindObjectOfType<Panel_menu>();
    ASSERT_NE(menu, nullptr);
    // Found by type and not by position, so the menu's order may change; empty references are
    // passed over.
    const auto entry = std::ranges::find_if(menu->menuBtnList, [](const engine::Ref<Menu_button>& button) {
        return button && button->btnType == emMenuButtonType::busnessWar;
    });
    ASSERT_NE(entry, menu->menuBtnList.end());
    ASSERT_TRUE(ClickOn(*run, *(*entry)->btn->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 30));
    Battle1Page* list = Shown<Battle1Page>(PageConfig::PAGE_BATTLE_1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(Screenshot(*run, "battle_list.png"), nullptr) << IMG_GetError();

    // The first row is the contest with index 0, which is checked again once it runs.
    ASSERT_TRUE(ClickOn(*run, *list->items[0]->btn_battle->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 30));
    Battle2Page* choice = Shown<Battle2Page>(PageConfig::PAGE_BATTLE_2);
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(Screenshot(*run, "battle_choice.png"), nullptr) << IMG_GetError();

    ASSERT_TRUE(ClickOn(*run, *choice->btn_1->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 90));
    Battle3Page* progress = Shown<Battle3Page>(PageConfig::PAGE_BATTLE_3);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(Shown<Battle1Page>(PageConfig::PAGE_BATTLE_1), nullptr);
    // The index is -1 while no contest runs, so 0 shows both that one began and that it is the row
    // clicked.
    EXPECT_EQ(GlobalData::CurBattleSaveNewData().CurBattleIndex(), 0);
    ASSERT_NE(Screenshot(*run, "battle_running.png"), nullptr) << IMG_GetError();

    // An hour away, replayed as the scene does on return.
    BattleManager* war = BattleManager::Instance();
    ASSERT_NE(war, nullptr);
    war->HandleOffline(BattleManager::BattleTime);
    ASSERT_TRUE(Frames(*run, 70));
    // ActiveInHierarchy needs the parents active too, so this fails if the button is switched on
    // inside a hidden layer.
    ASSERT_TRUE(progress->layer_3_btn_viewResult->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(Screenshot(*run, "battle_over.png"), nullptr) << IMG_GetError();

    ASSERT_TRUE(ClickOn(*run, *progress->layer_3_btn_viewResult->TargetGraphic()));
    // Past the coins' flight and the toast of the payout.
    ASSERT_TRUE(Frames(*run, 200));
    Battle4Page* result = Shown<Battle4Page>(PageConfig::PAGE_BATTLE_4);
    ASSERT_NE(result, nullptr);
    // The click on the result button must settle the contest, and count it once.
    EXPECT_EQ(GlobalData::TotalBattleNum(), 1);
    ASSERT_NE(Screenshot(*run, "battle_result.png"), nullptr) << IMG_GetError();
}

} // namespace
