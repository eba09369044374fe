#include "progression/TaskManager.h"

#include "core/Announce.h"
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SaturatingAdd.h"
#include "core/SoundController.h"
#include "economy/CarModelManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"
#include "engine/platform/Random.h"
#include "progression/TaskTable.h"
#include "progression/TaskUnlock.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

constexpr int kTasksTab = 1;

bool IsTaskPageShown() {
    const PageManager* pages = PageManager::Instance();
    return pages && pages->GetPageIsActive(PageConfig::PageTask);
}

void PlaySound(EnSound sound) {
    if (SoundController* controller = SoundController::Instance()) controller->PlaySound(sound);
}

} // namespace

void TaskManager::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        checkTask = bus->AddListener(ObserverConfig::check_task, this, &TaskManager::OnCheck);
}

void TaskManager::Init() {
    TaskTable& table = TaskTable::Instance();
    if (!table.IsLoaded()) table.Load();
    curShowTask.clear();
    taskDataDic.clear();
    taskDataDic.reserve(table.Rows().size());
    for (const TaskInfo& row : table.Rows()) {
        if (GetTaskData(row.id)) {
            engine::Log::Error("Task table: id {} appears twice; the first row counts", row.id);
            continue;
        }
        taskDataDic.emplace_back(row.id).Load();
        if (row.id == DailyTaskID) GlobalData::DailyMaxTaskNum = taskDataDic.back().TaskNeed();
    }
    LoadCurShowTask();
    GetCurShowTask();
    dayPass = GameManager::OnDayPass.Connect([this] { HandleDayPass(); });
}

void TaskManager::LoadCurShowTask() {
    const std::string stored = LocalSave::LoadData_string(CurShowTaskKey, "");
    std::string_view rest = stored;
    // A task shows once, and only a row of the table does: a repeat or another id is left out, in one line.
    std::size_t leftOut = 0;
    while (!rest.empty()) {
        const std::string_view part = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        if (error != std::errc() || end != part.data() + part.size()) {
            engine::Log::Warn("Tasks on show: \"{}\" in \"{}\" is not an id; the rest is not read",
                              engine::LogText(part), engine::LogText(stored));
            return;
        }
        TaskData* data = GetTaskData(id);
        if (data && !IsShown(*data))
            curShowTask.push_back(data);
        else
            ++leftOut;
    }
    if (leftOut > 0)
        engine::Log::Warn("Tasks on show: {} of the ids stored in \"{}\" (\"{}\") name no task or one already on show; "
                          "left out",
                          leftOut, CurShowTaskKey, engine::LogText(stored));
}

void TaskManager::SaveCurShowTask() const {
    std::string ids;
    for (const TaskData* data : curShowTask)
        ids += (ids.empty() ? "" : ",") + std::to_string(data->ID());
    LocalSave::SaveData_string(CurShowTaskKey, ids);
}

bool TaskManager::IsShown(const TaskData& data) const {
    return std::ranges::find(curShowTask, &data) != curShowTask.end();
}

bool TaskManager::IsOpen(const TaskData& data) const {
    const auto unlock = TaskUnlock::Read(TaskTable::Instance().GetTaskInfo(data.ID()).unlock);
    if (!unlock) return false;
    switch (unlock->kind) {
    case TaskUnlock::Kind::factory: {
        const GameSceneData* scene = GameManager::CurGameSceneData;
        return scene && scene->CurFactoryID() >= unlock->factory;
    }
    case TaskUnlock::Kind::manager: {
        const CarModelManager* managers = CarModelManager::Instance();
        return managers && managers->GetUnlockModelNum() > 0;
    }
    case TaskUnlock::Kind::none:
        break;
    }
    return true;
}

const std::vector<TaskData*>& TaskManager::GetCurShowTask() {
    std::erase_if(curShowTask, [](const TaskData* data) { return data->IsReceive(); });
    if (curShowTask.size() < MaxShowTask) {
        std::vector<TaskData*> candidates;
        for (TaskData& data : taskDataDic) {
            if (data.ID() != DailyTaskID && !IsShown(data) && !data.IsReceive() && IsOpen(data))
                candidates.push_back(&data);
        }
        while (!candidates.empty() && curShowTask.size() < MaxShowTask) {
            const int pick = engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
            curShowTask.push_back(candidates[static_cast<std::size_t>(pick)]);
            candidates.erase(candidates.begin() + pick);
        }
    }
    SaveCurShowTask();
    return curShowTask;
}

void TaskManager::OnCheck(int id, int num) {
    TaskData* data = GetTaskData(id);
    if (!data) return;
    if (IsShown(*data)) {
        data->SetCurProgress(data->CurProgress() + num);
        if (data->CurProgress() >= data->TaskNeed() && !IsTaskPageShown())
            Announce(ObserverConfig::redDot_change, ERedDotType::task_red, true);
    }
    Announce(ObserverConfig::task_update);
}

void TaskManager::HandleDayPass() {
    for (TaskData& data : taskDataDic)
        data.Reset();
    if (const TaskData* daily = GetTaskData(DailyTaskID)) GlobalData::DailyMaxTaskNum = daily->TaskNeed();
    curShowTask.clear();
    GetCurShowTask();
}

TaskData* TaskManager::GetTaskData(int id) {
    auto data = std::ranges::find_if(taskDataDic, [id](const TaskData& d) { return d.ID() == id; });
    return data == taskDataDic.end() ? nullptr : &*data;
}

bool TaskManager::IsShowTaskRedDot() const {
    if (std::ranges::any_of(curShowTask,
                            [](const TaskData* data) { return !data->IsReceive() && data->CheckTaskIsCanReceive(); }))
        return true;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene || scene->IsReceiveDailyTask()) return false;
    return scene->DailyTaskNum() >= GlobalData::DailyMaxTaskNum;
}

bool TaskManager::CheckCurTaskList() const {
    return std::ranges::any_of(curShowTask, [](const TaskData* data) { return ChectTask(*data); });
}

bool TaskManager::Receive(int id) {
    // The diamonds and the claim are stored together: a kill between them must not pay twice.
    const LocalSave::OneCommit commit;
    TaskData* data = GetTaskData(id);
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!data || !scene || !IsShown(*data) || data->IsReceive() || !data->CheckTaskIsCanReceive()) {
        engine::Log::Info("Task {} cannot be claimed now", id);
        return false;
    }
    GameManager::AddDiamond(TaskTable::Instance().GetTaskInfo(id).money, true, true, false, nullptr);
    data->SetIsReceive(true);
    scene->SetDailyTaskNum(SaturatingAdd(scene->DailyTaskNum(), 1));
    Announce(ObserverConfig::task_update);
    PlaySound(EnSound::diamond);
    Announce(ObserverConfig::task_ui_refresh_red_dot, kTasksTab);
    PlaySound(EnSound::click_btn);
    return true;
}

bool TaskManager::ReceiveDailyTask() {
    const LocalSave::OneCommit commit;
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene || scene->IsReceiveDailyTask() || scene->DailyTaskNum() < GlobalData::DailyMaxTaskNum) {
        engine::Log::Info("The daily task cannot be claimed now");
        return false;
    }
    scene->SetIsReceiveDailyTask(true);
    GameManager::AddDiamond(TaskTable::Instance().GetTaskInfo(DailyTaskID).money, true, true, false, nullptr);
    return true;
}
