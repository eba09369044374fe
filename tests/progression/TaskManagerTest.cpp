/*
 * Checks the daily tasks in a started game: which are on show, how progress and claims change
 * them, what is stored and when a new day redraws them. Progress arrives as check_task messages on
 * the game's bus, Receive pays a reached task, and GetCurShowTask then puts another in the place
 * of the claimed one, while CurShowTask only reads the list. A test that needs a particular save
 * fills a memory store before it builds the fixture, because the manager reads it during Init.
 */
#include "progression/TaskManager.h"

#include "core/LocalSave.h"
#include "engine/store/MemoryPrefsStore.h"
#include "progression/TaskTable.h"
#include "tests/progression/TaskFixture.h"
#include "ui/pages/RedDotManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Twelve ordinary tasks exist and five are on show. After the seventh claim 12 - 7 = 5 are left,
// so the list is still full; the eighth leaves 4, and from there it shrinks by one with each
// claim.
TEST(TaskManager, ClaimingEveryOrdinaryTaskKeepsFiveOnShowUntilTheCatalogueRunsOut) {
    TaskFixture f;
    std::vector<int> shownAfterClaim;
    std::set<int> claimed;
    int paid = 0;
    while (!f.tasks->GetCurShowTask().empty()) {
        const int id = f.tasks->CurShowTask().front()->ID();
        f.Reach(id);
        const int before = GlobalData::Diamond();
        ASSERT_TRUE(f.tasks->Receive(id));
        // Counting the difference keeps the player's starting diamonds out of the sum.
        paid += GlobalData::Diamond() - before;
        claimed.insert(id);
        shownAfterClaim.push_back(static_cast<int>(f.tasks->GetCurShowTask().size()));
    }
    EXPECT_EQ(shownAfterClaim, (std::vector<int>{5, 5, 5, 5, 5, 5, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(claimed.size(), 12u);
    EXPECT_FALSE(claimed.contains(TaskManager::DailyTaskID));
    EXPECT_EQ(paid, 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9 + 10 + 11 + 12 + 13);
    EXPECT_EQ(f.Scene().DailyTaskNum(), 12);
    EXPECT_EQ(LocalSave::LoadData_string(TaskManager::CurShowTaskKey, "?"), "");
}

// The two repeated claims fail in different states: the first while the claimed task is still in
// the list, the second after GetCurShowTask has replaced it. Task t pays t diamonds, so a single
// payment equals the id.
TEST(TaskManager, AClaimPaysOnceAndOnlyForAReachedTaskOnShow) {
    TaskFixture f;
    const int id = f.ShownIds().front();
    const int before = GlobalData::Diamond();
    EXPECT_FALSE(f.tasks->Receive(id)) << "not reached";
    f.Reach(id);
    EXPECT_TRUE(f.tasks->Receive(id));
    EXPECT_FALSE(f.tasks->Receive(id)) << "a second tap before the redraw";
    f.tasks->GetCurShowTask();
    EXPECT_FALSE(f.tasks->Receive(id)) << "a row redrawn onto the claimed task";
    EXPECT_EQ(GlobalData::Diamond() - before, id);
    EXPECT_EQ(f.Scene().DailyTaskNum(), 1);
}

TEST(TaskManager, ProgressCountsOnlyOnShowAndALaterDrawContinuesFromTheStoredProgress) {
    auto store = std::make_unique<engine::MemoryPrefsStore>();
    // Task 9 is left out of the list but has stored progress of 2 out of 9, so it starts off show
    // and partly done.
    store->SetString(TaskManager::CurShowTaskKey, "3,4,5,6,7");
    store->SetInt("KELMAR2_task_curProgress_9", 2);
    store->SetInt("KELMAR2_task_taskNeed_9", 9);
    TaskFixture f(std::move(store));
    ASSERT_EQ(f.ShownIds(), (std::vector<int>{3, 4, 5, 6, 7}));
    f.game.events.Clear();

    f.game.bus.Broadcast(ObserverConfig::check_task, 9, 5);
    EXPECT_EQ(f.tasks->GetTaskData(9)->CurProgress(), 2) << "not on show: lost";
    f.game.bus.Broadcast(ObserverConfig::check_task, 99, 5); // unknown: nothing, not even task_update

    // Replacements are drawn at random, so the front task is cleared until 9 turns up. Each claim
    // uses up one task of a finite catalogue, which bounds the loop.
    while (std::ranges::count(f.ShownIds(), 9) == 0) {
        const int id = f.ShownIds().front();
        f.Reach(id);
        ASSERT_TRUE(f.tasks->Receive(id));
        f.tasks->GetCurShowTask();
    }
    f.game.bus.Broadcast(ObserverConfig::check_task, 9, 1);
    // 2 stored + 1 now = 3. Had the earlier 5 been counted, this would be 8.
    EXPECT_EQ(f.tasks->GetTaskData(9)->CurProgress(), 3);
}

TEST(TaskManager, ProgressPastTheNeedIsKeptAndEachMoreCheckLightsTheMenuDot) {
    TaskFixture f;
    const int id = f.ShownIds().front();
    std::vector<bool> dots;
    // The listeners are added after the fixture has started, so broadcasts from the start-up are
    // not counted.
    const Subscription dot = f.game.bus.AddListener(
        ObserverConfig::redDot_change, [&](const ERedDotType&, const bool& shown) { dots.push_back(shown); });
    int updates = 0;
    const Subscription update = f.game.bus.AddListener(ObserverConfig::task_update, [&] { ++updates; });

    f.Reach(id);
    // Reach has already filled the need, so these 2 are surplus. Two checks in total give two dot
    // messages and two updates.
    f.game.bus.Broadcast(ObserverConfig::check_task, id, 2);
    const TaskData& data = *f.tasks->GetTaskData(id);
    EXPECT_EQ(data.CurProgress(), data.TaskNeed() + 2);
    EXPECT_EQ(dots, (std::vector<bool>{true, true}));
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(f.tasks->Receive(id));
}

// A stored list of tasks on show, and the ids it gives before the top-up.
struct StoredList {
    const char* stored;
    std::vector<int> first;
};

TEST(TaskManager, TheStoredListReadsUpToItsFirstBadPartSkippingUnknownAndRepeatedIds) {
    // A part that is not a number ends the reading, so "4,x,5" gives only 4. A number without a
    // task is passed over, so "4,99,5" gives 4 and 5. The manager then tops the list up to five.
    const StoredList cases[] = {
        {"4,x,5", {4}}, {"4,99,5", {4, 5}}, {"4,4,5", {4, 5}}, {"13,12,11,10,9", {13, 12, 11, 10, 9}}, {",4", {}},
    };
    for (const StoredList& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = std::make_unique<engine::MemoryPrefsStore>();
        store->SetString(TaskManager::CurShowTaskKey, c.stored);
        TaskFixture f(std::move(store));
        const std::vector<int> shown = f.ShownIds();
        ASSERT_EQ(shown.size(), 5u);
        // Only the leading ids are compared, because the top-up behind them is random.
        EXPECT_TRUE(std::equal(c.first.begin(), c.first.end(), shown.begin()));
        EXPECT_LE(std::ranges::count(shown, 4), 1);
    }
}

TEST(TaskManager, NeedsAreDrawnFromTheRowAndNeverBelowOne) {
    struct Need {
        const char* num;
        std::set<int> drawn;
        // Whether the need is written to the store; a text that cannot be read falls back to 1
        // without being stored.
        bool stored;
    };
    // The upper end of a range is excluded: "3,6" draws 3, 4 or 5. A range with no room, such as
    // "6,6" or "9,4", gives its first number, and "0" is raised to 1.
    const Need cases[] = {
        {"3,6", {3, 4, 5}, true}, {"5", {5}, true},  {"0", {1}, true}, {"6,6", {6}, true},
        {"9,4", {9}, true},       {"x", {1}, false}, {"", {1}, false}, {"2,y", {1}, false},
    };
    for (const Need& c : cases) {
        SCOPED_TRACE(c.num);
        TaskFixture f(nullptr, TaskFixture::Rows(c.num));
        std::set<int> drawn;
        TaskData& data = *f.tasks->GetTaskData(2);
        // With 200 draws it is practically certain that each value of a three-value range appears,
        // so the sets can be compared exactly.
        for (int draw = 0; draw < 200; ++draw) {
            data.CountTaskNeed();
            drawn.insert(data.TaskNeed());
        }
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(f.game.Store().HasKey("KELMAR2_task_taskNeed_2"), c.stored);
    }
}

TEST(TaskManager, TheDayPassRedrawsTheListAndTheMetaTarget) {
    TaskFixture f(nullptr, [] {
        std::string rows = TaskFixture::Rows();
        // Task 4 has the same "num" text. The replacement hits the meta-task because find returns
        // the first match and row 1 comes first. The length 10 covers exactly the text searched
        // for.
        rows.replace(rows.find(R"("num": "4")"), 10, R"("num": "2,9")");
        return rows;
    }());
    EXPECT_EQ(GlobalData::DailyMaxTaskNum, f.tasks->GetTaskData(1)->TaskNeed());
    // Three claims and one partial progress give the day pass something to clear.
    for (int claim = 0; claim < 3; ++claim) {
        const int id = f.ShownIds().front();
        f.Reach(id);
        ASSERT_TRUE(f.tasks->Receive(id));
        f.tasks->GetCurShowTask();
    }
    f.game.bus.Broadcast(ObserverConfig::check_task, f.ShownIds().front(), 1);
    std::set<int> metaNeeds;

    // The need is drawn from 2 to 8, so a single day could repeat the old value. Over twenty days
    // at least two different values are practically certain.
    for (int day = 0; day < 20; ++day) {
        GameManager::OnDayPass.Emit();
        metaNeeds.insert(GlobalData::DailyMaxTaskNum);
        EXPECT_EQ(GlobalData::DailyMaxTaskNum, f.tasks->GetTaskData(1)->TaskNeed());
    }
    EXPECT_GT(metaNeeds.size(), 1u) << "the meta target is drawn again";
    EXPECT_TRUE(std::ranges::all_of(metaNeeds, [](int need) { return need >= 2 && need < 9; }));
    EXPECT_EQ(f.ShownIds().size(), 5u);
    for (int id = 1; id <= 13; ++id) {
        EXPECT_EQ(f.tasks->GetTaskData(id)->CurProgress(), 0);
        EXPECT_FALSE(f.tasks->GetTaskData(id)->IsReceive());
    }
}

TEST(TaskManager, TheGameClockCrossingMidnightStartsANewDayOfTasks) {
    TaskFixture f;
    const int id = f.ShownIds().front();
    f.Reach(id);
    ASSERT_TRUE(f.tasks->Receive(id));
    GameManager& clock = *GameManager::Instance();
    clock.IsHandleOffline = true;
    // Sets the wall clock, then zeroes the manager's own timer before stepping, so that both
    // checks start from the same point.
    const auto checkAt = [&](const engine::LocalDateTime& at) {
        f.game.world.Clock().Set(at);
        clock.time = 0;
        f.game.world.Step(10.5);
    };
    checkAt({2024, 3, 15, 23, 59, 40});
    EXPECT_TRUE(f.tasks->GetTaskData(id)->IsReceive());
    // Only 25 seconds after the first check, but on the next date: the change of date starts the
    // new day, not the time elapsed.
    checkAt({2024, 3, 16, 0, 0, 5});
    EXPECT_FALSE(f.tasks->GetTaskData(id)->IsReceive());
    EXPECT_EQ(f.Scene().DailyTaskNum(), 0);
    EXPECT_EQ(f.ShownIds().size(), 5u);
}

// The scene's meta-task counters and one reached task on show, and whether the task tab can claim something.
struct Dot {
    const char* name;
    bool reachedTask;
    int dailyTaskNum;
    bool metaClaimed;
    bool shown;
};

TEST(TaskManager, TheRedDotShowsAReachedTaskOrAnUnclaimedMetaTaskAtItsTarget) {
    // The target is 4, so a count of 3 stays dark and 4 lights the dot. A count of 9 stays dark
    // once the meta-task is claimed, and a reached task lights it even then.
    const Dot cases[] = {
        {"a reached task", true, 0, true, true},
        {"nothing reached", false, 3, false, false},
        {"meta target met", false, 4, false, true},
        {"meta claimed", false, 9, true, false},
    };
    for (const Dot& c : cases) {
        SCOPED_TRACE(c.name);
        TaskFixture f;
        if (c.reachedTask) f.Reach(f.ShownIds().front());
        f.Scene().SetDailyTaskNum(c.dailyTaskNum);
        f.Scene().SetIsReceiveDailyTask(c.metaClaimed);
        EXPECT_EQ(f.tasks->IsShowTaskRedDot(), c.shown);
    }
}

TEST(TaskManager, TheMetaTaskPaysOnceWhenTheScenesClaimsReachItsTarget) {
    TaskFixture f;
    const int before = GlobalData::Diamond();
    f.Scene().SetDailyTaskNum(3);
    EXPECT_FALSE(f.tasks->ReceiveDailyTask());
    f.Scene().SetDailyTaskNum(4);
    EXPECT_TRUE(f.tasks->ReceiveDailyTask());
    EXPECT_FALSE(f.tasks->ReceiveDailyTask());
    EXPECT_EQ(GlobalData::Diamond() - before, 30);
    EXPECT_TRUE(f.Scene().IsReceiveDailyTask());
    // The claim is kept per scene, so claiming in one must not use up the other's.
    EXPECT_FALSE(GlobalData::GameSceneData_sub.IsReceiveDailyTask()) << "the other scene keeps its own";
}

TEST(TaskManager, TodaysTasksSurviveARestart) {
    auto f = std::make_unique<TaskFixture>();
    const int id = f->ShownIds().front();
    f->game.bus.Broadcast(ObserverConfig::check_task, f->ShownIds()[1], 1);
    f->Reach(id);
    ASSERT_TRUE(f->tasks->Receive(id));
    f->tasks->GetCurShowTask();
    const std::vector<int> shown = f->ShownIds();
    std::vector<int> needs;
    for (int t = 1; t <= 13; ++t)
        needs.push_back(f->tasks->GetTaskData(t)->TaskNeed());
    // The store belongs to the game, so it is copied before the fixture goes. The cast requires
    // the fixture's store to be a MemoryPrefsStore.
    auto saved = std::make_unique<engine::MemoryPrefsStore>(static_cast<engine::MemoryPrefsStore&>(f->game.Store()));
    // The old game has to be gone before the next starts, because both use the same global state.
    // Assigning the new fixture directly would build it first.
    f.reset();

    f = std::make_unique<TaskFixture>(std::move(saved));
    EXPECT_EQ(f->ShownIds(), shown);
    for (int t = 1; t <= 13; ++t)
        EXPECT_EQ(f->tasks->GetTaskData(t)->TaskNeed(), needs[static_cast<std::size_t>(t - 1)]);
    // The claimed task left the front of the list, so the task that was second, with its progress
    // of 1, is now first.
    EXPECT_EQ(f->tasks->GetTaskData(shown.front())->CurProgress(), 1);
    EXPECT_TRUE(f->tasks->GetTaskData(id)->IsReceive());
}

TEST(TaskManager, TheMenuDotAsksTheManagerUntilItIsGone) {
    TaskFixture f;
    const auto dotAtStart = [] {
        RedDotManager& dots = *RedDotManager::Instance();
        dots.ChechRedDot();
        return dots.red_task->ActiveSelf();
    };
    EXPECT_FALSE(dotAtStart());
    f.Reach(f.ShownIds().front());
    EXPECT_TRUE(dotAtStart());
    // The reached task would still light the dot, so a dark one afterwards shows that the answer
    // depends on a living manager. The frame lets the destruction take effect.
    f.game.world.GetWorld().Destroy(f.tasks->GetGameObject());
    f.game.world.RunFrames(1);
    EXPECT_FALSE(dotAtStart());
}

} // namespace
