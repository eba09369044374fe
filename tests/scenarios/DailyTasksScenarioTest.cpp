// Daily tasks and achievements in the whole game on its shipped data: the scene driver starts both managers,
// upgrades bought while playing move an achievement that the task page then pays, and the game clock's midnight
// starts a new day of tasks.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryUnitManager.h"
#include "progression/AchievementManager.h"
#include "progression/PageTask.h"
#include "progression/TaskManager.h"
#include "tests/support/GameSession.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kProductsChain = 4; // "unlock 3 kinds of goods", then 10, 30, 60

TEST(DailyTasksScenario, UpgradesMoveAnAchievementThePagePaysAndMidnightStartsANewDayOfTasks) {
    GameSession session(GameSession::Options()
                            .StartingAt({2024, 3, 15, 23, 52, 0})
                            .Stored("KELMAR2_guideStep", 11)
                            .Stored("KELMAR2_isReceiveDailyLoginReward", 1));
    session.PlayToMainScene();
    TaskManager* tasks = TaskManager::Instance();
    AchievementManager* achievements = AchievementManager::Instance();
    ASSERT_TRUE(tasks && achievements);
    ASSERT_EQ(tasks->CurShowTask().size(), 5u);
    EXPECT_EQ(achievements->AchiDataDic().size(), 12u);
    EXPECT_EQ(GlobalData::DailyMaxTaskNum, tasks->GetTaskData(TaskManager::DailyTaskID)->TaskNeed());

    // Today's first task done and claimed before midnight.
    TaskData& first = *tasks->CurShowTask().front();
    ObserverManager::Instance()->Broadcast(ObserverConfig::check_task, first.ID(), first.TaskNeed());
    ASSERT_TRUE(tasks->Receive(first.ID()));
    ASSERT_EQ(GameManager::CurGameSceneData->DailyTaskNum(), 1);

    // Ten minutes of play, an upgrade tapped on each of the first factory's three counters every minute.
    FactoryUnitManager& units = *FactoryUnitManager::Instance();
    for (int minute = 0; minute < 10; ++minute) {
        GameManager::CurGameSceneData->SetCoin(BigNumber(1e12));
        for (int uid = 1; uid <= 3; ++uid)
            units.UnitUpgrade(uid, false, nullptr);
        session.Play(60);
    }
    EXPECT_GE(units.GetUnlockUnitProtuct(), 3);
    const AchiData& products = *achievements->GetAchiDataInCurList(kProductsChain);
    EXPECT_TRUE(products.IsReached());
    EXPECT_TRUE(products.IsTip());

    EXPECT_FALSE(first.IsReceive()) << "midnight reset the tasks";
    EXPECT_EQ(GameManager::CurGameSceneData->DailyTaskNum(), 0);
    EXPECT_EQ(tasks->CurShowTask().size(), 5u);

    auto* page = static_cast<PageTask*>(PageManager::Instance()->ShowPage(PageTask::Name));
    ASSERT_NE(page, nullptr);
    session.Play(1);
    page->OnClick_achi();
    auto row = std::ranges::find_if(page->achiItems, [](const auto& item) { return item->GroupID == kProductsChain; });
    ASSERT_NE(row, page->achiItems.end());
    const int shown = std::stoi((*row)->text_reward->GetText());
    const int before = GlobalData::Diamond();
    (*row)->OnClick_receive();
    EXPECT_EQ(GlobalData::Diamond() - before, shown);
    EXPECT_EQ(shown, 10);
    EXPECT_NE((*row)->ID, products.ID()) << "the row moved on to the chain's next step";
}

} // namespace
