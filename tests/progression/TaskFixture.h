#pragma once
// TaskFixture: a started game in its main scene with a task manager initialised from a 13-row task table, with a seeded
// random source. The tutorial is over.
// - Task 1 (the meta-task) needs 4 and pays 30; task t of 2..13 needs t (as "t") and pays t diamonds, except
//   task 2, whose need is the range "3,6".
// - Reach(id) sends the progress a task on show still lacks.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Random.h"
#include "progression/TaskManager.h"
#include "tests/support/GameFixture.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

class TaskFixture {
public:
    static std::string Rows(const std::string& taskTwoNeed = "3,6") {
        std::string rows = R"({"id": 1, "desc": "完成{0}个每日任务", "num": "4", "money": 30, "icon": "icon_task_1"})";
        for (int id = 2; id <= 13; ++id) {
            rows += fmt::format(
                R"(, {{"id": {}, "desc": "任务{}做{{0}}次", "num": "{}", "money": {}, "icon": "icon_task_{}"}})", id,
                id, id == 2 ? taskTwoNeed : std::to_string(id), id, id);
        }
        return R"({"itemList": [)" + rows + "]}";
    }

    explicit TaskFixture(std::unique_ptr<engine::PrefsStore> store = nullptr, const std::string& rows = Rows())
        : game(TestWorld::Start(), std::move(store)) {
        engine::Random::Global().Seed(game.world.Seed());
        game.tables.files["json/task"] = rows;
        game.StartGame();
        GlobalData::SetGuideStage(11);
        tasks = &game.world.GetWorld().CreateGameObject("Tasks").AddComponent<TaskManager>();
        tasks->Init();
        game.world.RunFrames(1);
    }

    GameSceneData& Scene() { return *GameManager::CurGameSceneData; }
    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (const TaskData* data : tasks->CurShowTask())
            ids.push_back(data->ID());
        return ids;
    }
    void Reach(int id) {
        const TaskData& data = *tasks->GetTaskData(id);
        game.bus.Broadcast(ObserverConfig::check_task, id, data.TaskNeed() - data.CurProgress());
    }

    GameFixture game;
    TaskManager* tasks = nullptr;
};
