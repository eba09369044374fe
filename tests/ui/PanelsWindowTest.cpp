// The main screen's reputation, speed and income panels, the title list, a tip page and a new-title popup with
// its gradient-tinted name, in a real window.
#include "app/DesktopGame.h"
#include "core/GameManager.h"
#include "economy/FactoryManager.h"
#include "economy/SceneSilder.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/PageGetTitle.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/PageUniversalTip.h"
#include "ui/pages/Panel_bottom_profit.h"
#include "ui/pages/Panel_happy.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class PanelsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        // Today's sign-in taken, so that its page does not open over the panels.
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        save.SetInt("KELMAR2_FactoryData_isUnlock_2_0", 1);
        save.SetInt("KELMAR2_curFactoryID_0", 2);
        save.SetInt("KELMAR2_happy_0", 150);
        save.SetInt("KELMAR2_curTitleID_0", 3);
        save.Save();
    }
};

TEST_F(PanelsWindow, TheMainScreenPanelsAndTheTitleAndTipPagesDrawAsAPlayerSeesThem) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    engine::World& world = run->GetWorld();

    // Back to the first factory: its timed profit slides up; the reputation panel opens its stage panel.
    auto* slider = world.FindObjectOfType<SceneSilder>();
    ASSERT_NE(slider, nullptr);
    slider->DirectMoveTo(0);
    auto* income = world.FindObjectOfType<Panel_bottom_profit>();
    ASSERT_NE(income, nullptr);
    ASSERT_TRUE(RunUntil(*run, [income] { return income->isOpen; }));
    Wait(*run, 3);
    EXPECT_EQ(GameManager::CurGameSceneData->CurShowFactoryID(), 1);
    auto* happy = world.FindObjectOfType<Panel_happy>();
    ASSERT_NE(happy, nullptr);
    happy->showInfoPanel();
    Wait(*run, 0.1);
    EXPECT_TRUE(happy->panel_happy_info->ActiveSelf());
    EXPECT_EQ(happy->text_happy->GetText().find('/') != std::string::npos, true);
    const engine::SurfaceHandle main = Screenshot(*run, "main_screen_panels.png");
    ASSERT_NE(main, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(main.get()), 8u);
    happy->hideInfoPanel();

    // The speed rises: half way through its roll under the red arrow.
    FactoryManager* factories = FactoryManager::Instance();
    factories->SetCoinSpeed(factories->CoinSpeed() * 1.6);
    Wait(*run, 2.5);
    ASSERT_NE(Screenshot(*run, "main_screen_speed_roll.png"), nullptr);

    ASSERT_NE(Show(*run, PageConfig::PageHappyUp), nullptr);
    ASSERT_NE(Screenshot(*run, "page_happy_up.png"), nullptr);
    PageManager::Instance()->GetPage_name(PageConfig::PageHappyUp)->Close(true);

    PageBase* titles = Show(*run, PageConfig::PageTitle);
    ASSERT_NE(titles, nullptr);
    Wait(*run, 1.2);
    ASSERT_NE(Screenshot(*run, "page_title.png"), nullptr);
    titles->Close(true);

    auto* tip = dynamic_cast<PageUniversalTip*>(
        Show(*run, PageConfig::PageUniversalTip,
             {std::string("老板，这层楼的分店也能赚钱，记得<color=#ffaa00>每半天</color>来收一次分红哦！")}));
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(RunUntil(*run, [tip] { return tip->isCanClose; }));
    ASSERT_NE(Screenshot(*run, "page_tip.png"), nullptr);
    tip->Close(true);

    auto* award = dynamic_cast<PageGetTitle*>(Show(*run, PageConfig::PageGetTitle, {3}));
    ASSERT_NE(award, nullptr);
    EXPECT_FALSE(award->Text_newTitle->GetText().empty());
    ASSERT_NE(Screenshot(*run, "page_get_title.png"), nullptr);
}

} // namespace
