/*
 * Runs the task page over task and achievement managers and checks its rows, its meta-task button,
 * its two tabs and its red dots. PageTaskFixture opens the page on the task tab; Reach then
 * completes a task with a check_task message on the bus, and the page is read for the result.
 * Achievement progress is set on the scene, or a table loaded, before OnClick_achi switches tabs
 * and shows those rows. Diamonds are compared as differences, so the starting balance doesn't
 * matter.
 */
#include "progression/PageTask.h"

#include "core/ERedDotType.h"
#include "core/GlobalData.h"
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/AchievementTable.h"
#include "progression/TaskManager.h"
#include "progression/TaskTable.h"
#include "tests/progression/AchievementFixture.h"
#include "tests/progression/TaskFixture.h"
#include "tests/support/ScreenBox.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// AchievementFixture's chains and TaskFixture's tasks, with the task page open on its task tab.
class PageTaskFixture {
public:
    // The order matters: the generator is seeded and the table filled before TaskManager starts,
    // so its tasks come from these rows and any draw follows the world's seed. The page opens last
    // and finds the tasks ready.
    PageTaskFixture() {
        engine::Random::Global().Seed(f.economy.game.world.Seed());
        TaskTable::Instance().Initialize(TaskFixture::Rows());
        tasks = &f.economy.game.world.GetWorld().CreateGameObject("Tasks").AddComponent<TaskManager>();
        tasks->Init();
        f.economy.game.world.RunFrames(1);
        page = static_cast<PageTask*>(PageManager::Instance()->ShowPage(PageConfig::PageTask));
        f.economy.game.world.Step(0.5);
    }

    GameSceneData& Scene() { return f.Scene(); }
    // Sends what is still missing and not the whole need: with a need of 5 and 2 done it
    // broadcasts 3, which lands exactly on the need.
    void Reach(int id) {
        const TaskData& data = *tasks->GetTaskData(id);
        f.economy.game.bus.Broadcast(ObserverConfig::check_task, id, data.TaskNeed() - data.CurProgress());
    }
    int ShownRows() const {
        int shown = 0;
        for (const auto& row : page->taskItems)
            shown += row->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    }

    AchievementFixture f;
    TaskManager* tasks = nullptr;
    PageTask* page = nullptr;
};

TEST(PageTask, TheRowsAreTheTasksOnShowAndClaimingThemAllEmptiesTheTab) {
    PageTaskFixture p;
    ASSERT_NE(p.page, nullptr);
    EXPECT_EQ(p.page->text_title->GetText(), "任务");
    EXPECT_EQ(p.page->btn_task->SpriteName(), "btn_e_click");
    std::vector<int> shownRows;
    // Each round claims the front row, which is then given the next task, so its TaskID is read
    // anew.
    while (p.ShownRows() > 0) {
        for (std::size_t i = 0; i < p.tasks->CurShowTask().size(); ++i)
            EXPECT_EQ(p.page->taskItems[i]->TaskID(), p.tasks->CurShowTask()[i]->ID());
        TaskItem& row = *p.page->taskItems.front();
        row.OnClickReceive();
        EXPECT_FALSE(p.tasks->GetTaskData(row.TaskID())->IsReceive()) << "in progress: a tap does nothing";
        p.Reach(row.TaskID());
        EXPECT_TRUE(p.page->img_red_task->ActiveSelf());
        EXPECT_EQ(row.text_btn->GetText(), "领取");
        row.OnClickReceive();
        shownRows.push_back(p.ShownRows());
    }
    // Twelve tasks with five on show: after the seventh claim five are left and still fill the
    // rows, then each claim takes one away.
    EXPECT_EQ(shownRows, (std::vector<int>{5, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(p.Scene().DailyTaskNum(), 12);
}

TEST(PageTask, ProgressPastTheNeedReadsAsItStandsAndWhileTheTabIsOpenLightsNoMenuDot) {
    PageTaskFixture p;
    std::vector<bool> menuDots;
    const Subscription dots =
        p.f.economy.game.bus.AddListener(ObserverConfig::redDot_change, [&](const ERedDotType& dot, const bool& shown) {
            if (dot == ERedDotType::task_red) menuDots.push_back(shown);
        });
    TaskItem& row = *p.page->taskItems.front();
    const TaskData& data = *p.tasks->GetTaskData(row.TaskID());
    p.Reach(row.TaskID());
    // Two past the need: the text shows the true count, say 7/5, while the bar stays at 1.
    p.f.economy.game.bus.Broadcast(ObserverConfig::check_task, row.TaskID(), 2);
    EXPECT_EQ(row.progressBar->text_info->GetText(),
              std::to_string(data.TaskNeed() + 2) + "/" + std::to_string(data.TaskNeed()));
    EXPECT_EQ(row.progressBar->ProgressValue(), 1.0f);
    EXPECT_EQ(row.img_btn->SpriteName(), "btn_c_orange");
    EXPECT_TRUE(menuDots.empty());

    // With the page closed, the same kind of message lights the menu dot, which it must not do
    // while the task tab is open.
    p.page->Close(true);
    p.f.economy.game.world.Step(0.5);
    p.f.economy.game.bus.Broadcast(ObserverConfig::check_task, row.TaskID(), 1);
    EXPECT_EQ(menuDots, (std::vector<bool>{true}));
}

// The scene's claims today and whether the meta-task was claimed, and the meta button's look.
struct MetaLook {
    int claims;
    bool claimed;
    const char* sprite;
    const char* label;
    const char* bar;
};

TEST(PageTask, TheMetaButtonShowsItsThreeLooks) {
    // The meta-task asks for 4 claims: 3 leave it grey, 4 make it claimable. Once claimed it shows
    // the tick with no label, and the count isn't capped, so 6 claims read 6/4.
    const MetaLook cases[] = {
        {3, false, "btn_c_grey", "进行中", "3/4"},
        {4, false, "btn_c_orange", "领取", "4/4"},
        {6, true, "icon_gou", "", "6/4"},
    };
    for (const MetaLook& c : cases) {
        SCOPED_TRACE(c.sprite);
        PageTaskFixture p;
        p.Scene().SetDailyTaskNum(c.claims);
        p.Scene().SetIsReceiveDailyTask(c.claimed);
        p.page->Updata_daily_task();
        EXPECT_EQ(p.page->img_dailyTask->SpriteName(), c.sprite);
        EXPECT_EQ(p.page->text_dailyTask->GetText(), c.label);
        EXPECT_EQ(p.page->progressBar_dailyTask->text_info->GetText(), c.bar);
        EXPECT_EQ(p.page->text_daily_name->GetText(), "完成4个每日任务");
    }
}

TEST(PageTask, TheMetaClaimPaysOnceAndOnlyInTheSceneInPlay) {
    PageTaskFixture p;
    const int before = GlobalData::Diamond();
    p.page->OnClick_dailyTask();
    p.Scene().SetDailyTaskNum(4);
    // Four claims are in but the button hasn't been redrawn, and the handler goes by the look the
    // player sees, so this tap pays nothing.
    p.page->OnClick_dailyTask();
    EXPECT_EQ(GlobalData::Diamond() - before, 0) << "the button still showed the grey look";
    p.page->Updata_daily_task();
    p.page->OnClick_dailyTask();
    p.page->OnClick_dailyTask();
    EXPECT_EQ(GlobalData::Diamond() - before, 30);
    EXPECT_EQ(p.page->img_dailyTask->SpriteName(), "icon_gou");
    // The claimed flag belongs to the scene in play; the other scene's data keeps its own and
    // stays unclaimed.
    EXPECT_FALSE(GlobalData::GameSceneData_sub.IsReceiveDailyTask());
}

TEST(PageTask, TheAchievementTabBuildsOneRowPerChainOnceAndTaskUpdatesThenOnlyMoveTheDot) {
    PageTaskFixture p;
    p.page->OnClick_achi();
    EXPECT_EQ(p.page->text_title->GetText(), "成就");
    EXPECT_EQ(p.page->btn_achi->SpriteName(), "btn_e_click");
    ASSERT_EQ(p.page->achiItems.size(), 5u);
    EXPECT_EQ(p.page->achiItems[1]->text_title->GetText(), "达成1");
    // Back and forth once: the rows are reused, or there would be ten.
    p.page->OnClick_task();
    p.page->OnClick_achi();
    EXPECT_EQ(p.page->achiItems.size(), 5u);

    TaskItem& firstRow = *p.page->taskItems.front();
    const std::string rowText = firstRow.progressBar->text_info->GetText();
    // The achievement tab is in front here, so the dot must light while the task row keeps its old
    // text.
    p.Reach(firstRow.TaskID());
    EXPECT_TRUE(p.page->img_red_task->ActiveSelf());
    EXPECT_EQ(firstRow.progressBar->text_info->GetText(), rowText) << "the hidden tab is not redrawn";

    const std::string title = p.page->achiItems[0]->text_title->GetText();
    p.f.economy.game.bus.Broadcast(ObserverConfig::achi_update, 999);
    EXPECT_EQ(p.page->achiItems[0]->text_title->GetText(), title);
}

TEST(PageTask, AnAchievementRowClaimsAndMovesToTheNextStep) {
    PageTaskFixture p;
    // Two adverts reach both steps of the chain, 21 and 22, so each can be claimed in turn: 21
    // diamonds, then 22, and a third tap adds nothing to the 43.
    p.Scene().SetAdsNum(2);
    p.page->OnClick_achi();
    EXPECT_TRUE(p.page->img_red_achi->ActiveSelf());
    AchiItem& ads = *p.page->achiItems[1];
    EXPECT_EQ(ads.text_btn->GetText(), "领取");
    EXPECT_TRUE(ads.img_new->ActiveSelf());
    const int before = GlobalData::Diamond();
    ads.OnClick_receive();
    EXPECT_EQ(GlobalData::Diamond() - before, 21);
    EXPECT_EQ(ads.ID, 22);
    EXPECT_EQ(ads.text_title->GetText(), "达成2");
    ads.OnClick_receive();
    EXPECT_EQ(GlobalData::Diamond() - before, 21 + 22);
    EXPECT_EQ(ads.img_btn->SpriteName(), "icon_gou");
    EXPECT_EQ(ads.text_name->GetText(), "成就22");
    EXPECT_FALSE(ads.panel_reward->ActiveSelf());
    EXPECT_FALSE(p.page->img_red_achi->ActiveSelf());
    ads.OnClick_receive();
    EXPECT_EQ(GlobalData::Diamond() - before, 21 + 22);
}

using testing_support::ScreenBox;

TEST(PageTask, TheCoinChainWritesItsAmountAsTheGameDoesAndItsFinishedNameStandsClearOfItsTitle) {
    PageTaskFixture p;
    // Replaces the fixture's table, so the manager must Init again, and before the tab first
    // opens, because the rows are built once. The coin step of 1000000000000000 is 1.0 * 10^15 and
    // reads 1.000aa; the customer count of 100000 is written out.
    AchievementTable::Instance().Initialize(R"({"itemList": [
        {"ID": 104, "condition": "拥有{0}金币", "c_type": 8, "c_num": "1000000000000000", "icon": "icon_achi_1",
         "name": "富可敌国", "income": 50, "i_type": 1, "group_id": 1},
        {"ID": 204, "condition": "接待{0}位顾客", "c_type": 9, "c_num": "100000", "icon": "icon_achi_2",
         "name": "万人空巷", "income": 50, "i_type": 1, "group_id": 2}]})");
    p.f.achievements->Init();
    p.page->OnClick_achi();
    ASSERT_EQ(p.page->achiItems.size(), 2u);
    AchiItem& coins = *p.page->achiItems[0];
    EXPECT_EQ(coins.text_title->GetText(), "拥有" + BigNumber(1.0, 15).ToString() + "金币");
    EXPECT_EQ(coins.text_title->GetText(), "拥有1.000aa金币");
    EXPECT_EQ(p.page->achiItems[1]->text_title->GetText(), "接待100000位顾客") << "a count reads as the table has it";

    p.f.achievements->GetAchiData(104)->SetIsOver(true); // the chain claimed to its end
    // Leaving the tab and coming back redraws the row in its finished look.
    p.page->OnClick_task();
    p.page->OnClick_achi();
    ASSERT_EQ(coins.img_btn->SpriteName(), "icon_gou");
    EXPECT_EQ(coins.text_title->GetText(), "拥有1.000aa金币");
    const engine::Text& title = *coins.text_title;
    const engine::Text& name = *coins.text_name;
    EXPECT_EQ(name.GetText(), "富可敌国");
    EXPECT_LE(title.PreferredWidth(), engine::RectTransform::Of(title.GetGameObject())->SizeDelta().x)
        << "the title fits its box";
    const ScreenBox titleBox = ScreenBox::Of(title.GetGameObject());
    const ScreenBox nameBox = ScreenBox::Of(name.GetGameObject());
    EXPECT_FALSE(nameBox.Overlaps(titleBox)) << "the name is not drawn over the title";
    // Screen height grows upwards, so under means a top no higher than the title's bottom, with
    // one unit of slack.
    EXPECT_LT(nameBox.top, titleBox.bottom + 1) << "the name stands under the title";
}

TEST(PageTask, EveryOpeningStartsOnTheTaskTabAndClosingClearsTheNewMarks) {
    PageTaskFixture p;
    p.Scene().SetAdsNum(1);
    p.page->OnClick_achi();
    p.page->achiItems[1]->OnClick_receive();
    p.page->Close(true);
    p.f.economy.game.world.Step(0.5);
    EXPECT_FALSE(p.f.achievements->GetAchiData(21)->IsNew());
    EXPECT_FALSE(p.page->layer_achi->ActiveSelf());

    PageManager::Instance()->ShowPage(PageConfig::PageTask);
    p.f.economy.game.world.Step(0.5);
    EXPECT_EQ(p.page->curLayer, 1);
    EXPECT_EQ(p.page->text_title->GetText(), "任务");
    // If a second Open added a second set of listeners, the single Close below could leave one
    // behind, and the dot would light.
    p.page->Open({}); // opened again while shown, as the framework does
    p.page->Close(true);
    p.f.economy.game.world.Step(0.5);
    // The dot must be off beforehand, or the check after Reach would prove nothing.
    ASSERT_FALSE(p.page->img_red_task->ActiveSelf());
    p.Reach(p.page->taskItems.front()->TaskID());
    EXPECT_FALSE(p.page->img_red_task->ActiveSelf()) << "a closed page listens to nothing";
}

} // namespace
