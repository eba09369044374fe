// The task page in a real window, opened from the bottom menu: today's tasks under the meta-task, then the
// achievement chains.
#include "app/DesktopGame.h"
#include "core/GameManager.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "progression/PageTask.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace {

class PageTaskWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The skip in WindowTest::SetUp returns only from that function, so this override must
        // test for it itself, or it would go on to write a save for a test that will not run.
        if (IsSkipped()) return;
        // The store is local to SetUp, so it is written and closed before the test body opens the
        // game.
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        // The third id is 3, which is why the test looks for task 3 at taskItems[2].
        save.SetString("KELMAR2_km_task_cur", "2,6,3,11,7");
        save.SetInt("KELMAR2_task_curProgress_6", 12);
        save.SetInt("KELMAR2_task_taskNeed_6", 40);
        // Progress 4 against a need of 3 makes task 3 claimable, while task 6 stands at 12 of 40
        // and is not.
        save.SetInt("KELMAR2_task_curProgress_3", 4);
        save.SetInt("KELMAR2_task_taskNeed_3", 3);
        // Two tasks already count for the day, so the single claim in the test brings the bar to
        // "3/4".
        save.SetInt("KELMAR2_dailyTaskNum_0", 2);
        save.SetInt("KELMAR2_adsNum_0", 6);
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        save.Save();
    }
};

TEST_F(PageTaskWindow, TheMenuOpensTodaysTasksThenTheAchievementTabShowsEveryChain) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    const Menu_button& menu = *PageMain::Instance->panel_menu->GetMenuBtn(static_cast<int>(emMenuButtonType::task));
    ASSERT_TRUE(ClickOn(*run, *menu.btn->TargetGraphic()));
    // The page appears some frames after the click, so it is looked up afresh on every poll and is
    // null until then.
    const auto opened = [] { return PageManager::Instance()->GetPage_name(PageConfig::PageTask); };
    ASSERT_TRUE(RunUntil(*run, [&] { return opened() != nullptr; }));
    auto* page = static_cast<PageTask*>(opened());
    // Clicks and screenshots wait until the opening animation has ended.
    ASSERT_TRUE(RunUntil(*run, [page] { return !page->isPlayAni && !page->IsClose; }));
    EXPECT_EQ(page->text_title->GetText(), "任务");
    EXPECT_TRUE(page->img_red_task->ActiveSelf()) << "task 3 is reached";
    const engine::SurfaceHandle tasks = Screenshot(*run, "page_task_tasks.png");
    ASSERT_NE(tasks, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(tasks.get()), 8u);

    TaskItem& reached = *page->taskItems[2];
    ASSERT_EQ(reached.TaskID(), 3);
    ASSERT_TRUE(ClickOn(*run, *reached.img_btn));
    ASSERT_TRUE(RunUntil(*run, [page] { return page->progressBar_dailyTask->text_info->GetText() == "3/4"; }));
    // The slot is read again through the page instead of `reached`, so the check holds whether the
    // claim refills the row or replaces it.
    EXPECT_NE(page->taskItems[2]->TaskID(), 3) << "the claimed task made way for another";
    ASSERT_NE(Screenshot(*run, "page_task_claimed.png"), nullptr);

    // The first chain asks for 100万, that is 1,000,000 coins. With 5,000,000 its button can read
    // "领取", which the wait below depends on.
    GameManager::CurGameSceneData->SetCoin(BigNumber(5e6));
    ASSERT_TRUE(ClickOn(*run, *page->btn_achi));
    ASSERT_TRUE(RunUntil(*run, [page] { return page->curLayer == 2 && !page->achiItems.empty(); }));
    EXPECT_EQ(page->text_title->GetText(), "成就");
    EXPECT_EQ(page->achiItems.size(), 12u);
    EXPECT_EQ(page->scrollPanel_achi->GetGameObject().GetTransform().ChildCount(), 12u);
    EXPECT_EQ(page->achiItems.front()->text_title->GetText(), "拥有100.000万金币")
        << "an amount, as the game writes one";
    EXPECT_TRUE(page->img_red_achi->ActiveSelf()) << "six adverts reach the first advert step";
    // Waiting for the toasts to go as well keeps them from covering the screenshot.
    ASSERT_TRUE(RunUntil(
        *run, [page] { return page->achiItems.front()->text_btn->GetText() == "领取" && ShownToasts().empty(); }));
    ASSERT_NE(Screenshot(*run, "page_task_achievements.png"), nullptr);
}

} // namespace
