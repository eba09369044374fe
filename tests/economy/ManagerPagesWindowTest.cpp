// The manager pages in a real window: the list opened from the bottom menu with some managers collected, and one
// manager's detail page opened from its cell.
#include "app/DesktopGame.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "economy/CarModelManager.h"
#include "economy/ManagerGroupItem.h"
#include "economy/ManagerItem.h"
#include "economy/PageManagerInfo.h"
#include "economy/PageManagerUI.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Puts the save file into a known state before a test body constructs the game, because googletest
// runs SetUp first and the game is built from the same options.
class ManagerPagesWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this override has
        // to stop by itself.
        if (IsSkipped()) return;
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        save.Save();
    }

    // A null page counts as not settled, so a failed dynamic_cast is never dereferenced while
    // waiting.
    static bool Settled(const PageBase* page) { return page && !page->isPlayAni && !page->IsClose; }
};

TEST_F(ManagerPagesWindow, TheListShowsTheGroupsAndACellOpensItsManager) {
    DesktopGame game(options);
    // The setup callback holds a plain pointer to game, which is therefore declared before run and
    // destroyed after it.
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(EnterMainScene(*run));
    CarModelManager* managers = CarModelManager::Instance();
    ASSERT_NE(managers, nullptr);
    // The models are added once the main scene is up and before the list opens, so the list is
    // opened with managers to show.
    managers->AddModel(1101, 3);
    managers->AddModel(1102);
    managers->AddModel(1201, 2);

    const Menu_button& button =
        *PageMain::Instance->panel_menu->GetMenuBtn(static_cast<int>(emMenuButtonType::manager));
    ASSERT_TRUE(ClickOn(*run, *button.btn->TargetGraphic()));
    PageManager& pages = *PageManager::Instance();
    auto* list = dynamic_cast<PageManagerUI*>(pages.GetPage_name(PageConfig::PageManagerUI));
    ASSERT_TRUE(RunUntil(*run, [list] { return Settled(list); }));
    EXPECT_EQ(list->groupList.size(), 5u);
    const engine::SurfaceHandle shot = Screenshot(*run, "manager_list.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // A blank or single-colour window would still give a screenshot; asking for eight colours
    // tells a drawn page from an empty one.
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);

    // The first cell of the first group is expected to belong to model 1101, which the detail
    // page's managerID confirms below.
    ManagerItem& cell = *list->groupList[0]->itemList[0];
    ASSERT_TRUE(ClickOn(*run, *cell.img_manager_photo));
    auto* info = dynamic_cast<PageManagerInfo*>(pages.GetPage_name(PageConfig::PageManagerInfo));
    ASSERT_TRUE(RunUntil(*run, [info] { return Settled(info); }));
    EXPECT_EQ(info->managerID, 1101);
    ASSERT_NE(Screenshot(*run, "manager_info.png"), nullptr);
}

} // namespace
