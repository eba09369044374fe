// The main screen in a real window: its counters and menu over factory 1, a locked feature's toast, and a popup
// opened from the menu (the shop's layout stands in until the shop is built) and closed by its close button.
#include "app/DesktopGame.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/PageShop.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

class MainScreenWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        // Today's sign-in is claimed: its page would wait in front of the menu's popups.
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        // Five adverts counted toward the shop's gift: its red dot shows.
        save.SetInt("KELMAR2_shopDiamondNeedAdNum", 5);
        save.Save();
    }

    static const engine::Graphic& Face(emMenuButtonType type) {
        const Menu_button& button = *PageMain::Instance->panel_menu->GetMenuBtn(static_cast<int>(type));
        return *button.btn->TargetGraphic();
    }
};

TEST_F(MainScreenWindow, TheMenuOpensItsPopupOrSaysWhatUnlocksItAndTheCloseButtonCloses) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    ASSERT_NE(PageMain::Instance.Get(), nullptr);
    const engine::SurfaceHandle main = Screenshot(*run, "main_screen.png");
    ASSERT_NE(main, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(main.get()), 8u);
    EXPECT_EQ(PageMain::Instance->text_coin->GetText(), "3000");
    EXPECT_TRUE(PageMain::Instance->panel_menu->GetMenuBtn(static_cast<int>(emMenuButtonType::shop))->RedDotIsShow());

    ASSERT_TRUE(ClickOn(*run, Face(emMenuButtonType::sieve)));
    ASSERT_TRUE(RunUntil(*run, [] { return !ShownToasts().empty(); }));
    EXPECT_TRUE(ShownToasts().front().msg.starts_with("该功能将在解锁"));
    ASSERT_NE(Screenshot(*run, "main_screen_locked_toast.png"), nullptr);
    ASSERT_TRUE(RunUntil(*run, [] { return ShownToasts().empty(); }));

    ASSERT_TRUE(ClickOn(*run, Face(emMenuButtonType::shop)));
    PageManager& pages = *PageManager::Instance();
    auto* shop = static_cast<PageShop*>(pages.GetPage_name(PageConfig::PageShop));
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(RunUntil(*run, [shop] { return !shop->isPlayAni && !shop->IsClose; }));
    EXPECT_TRUE(shop->btn_diamond->Interactable()) << "five adverts counted";
    EXPECT_FALSE(shop->item_coin->GetGameObject().ActiveSelf()) << "coins from factory 2";
    ASSERT_NE(Screenshot(*run, "main_screen_popup.png"), nullptr);

    ASSERT_TRUE(ClickOn(*run, *shop->btn_close->TargetGraphic()));
    ASSERT_TRUE(RunUntil(*run, [&pages] { return !pages.GetPageIsActive(PageConfig::PageShop); }));
    EXPECT_TRUE(shop->IsClose);
    ASSERT_NE(Screenshot(*run, "main_screen_popup_closed.png"), nullptr);
}

} // namespace
