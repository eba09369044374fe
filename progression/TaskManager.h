#pragma once
// TaskManager: the daily tasks of the game being played: every task's state, and the tasks on show.
// - The tasks keep the table's order; up to five are on show, in the order they were drawn, stored as
//   "KELMAR2_km_task_cur". Task 1 is the daily meta-task: never on show, its need is the day's target.
// - Only a task on show counts progress (check_task); the progress goes on past the need until the claim.
// - Topping up drops claimed tasks and draws unclaimed ones uniformly until five are on show or none is left. A
//   task whose row's unlock (TaskUnlock) has not opened for this player yet is not drawn; one already on show,
//   from an earlier save, stays there.
// - A new day (GameManager::OnDayPass, joined at Init) resets every task and draws a fresh five.
// - Claim re-tests the task at the moment it pays, so a stale row or a second tap pays nothing.
// - Before Init there are no tasks and check_task is ignored. Main thread only.
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "progression/TaskData.h"

#include <string>
#include <vector>

class TaskManager : public SingletonMoonBehaviour<TaskManager> {
public:
    static constexpr int MaxShowTask = 5;
    static constexpr int DailyTaskID = 1;
    static constexpr const char* CurShowTaskKey = "KELMAR2_km_task_cur";

    void Init();
    // The listener of check_task.
    void OnCheck(int id, int num);
    // Tops the list on show up and gives it.
    const std::vector<TaskData*>& GetCurShowTask();
    const std::vector<TaskData*>& CurShowTask() const { return curShowTask; }
    void HandleDayPass();
    TaskData* GetTaskData(int id);
    // Something on the task tab can be claimed: a reached task on show, or the unclaimed meta-task at its target.
    bool IsShowTaskRedDot() const;
    static bool ChectTask(const TaskData& data) { return data.CheckTaskIsCanReceive(); }
    bool CheckCurTaskList() const;
    // Pays a task on show that has reached its need and is unclaimed; false, paying nothing, otherwise.
    bool Receive(int id);
    // Pays the meta-task when the scene's claims reached today's target and it is unclaimed.
    bool ReceiveDailyTask();

protected:
    void Start() override;

private:
    void LoadCurShowTask();
    void SaveCurShowTask() const;
    bool IsShown(const TaskData& data) const;
    // The feature the task counts has opened for this player.
    bool IsOpen(const TaskData& data) const;

    std::vector<TaskData> taskDataDic;
    std::vector<TaskData*> curShowTask;
    Subscription checkTask;
    engine::Connection dayPass;
};
