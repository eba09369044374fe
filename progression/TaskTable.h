#pragma once
// TaskTable: the table "task", the catalogue of daily tasks, looked up by id.
// - A lookup that finds no row logs and answers an empty row (id 0), never nothing.
// - A row whose "unlock" does not read as a TaskUnlock is logged and left out.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

struct TaskInfo {
    int id = 0;
    std::string desc;
    std::string num; // one whole number, or "min,max" with max excluded
    int money = 0;
    std::string icon;
    std::string unlock; // what opens the task: see TaskUnlock

    static void Read(JsonRow& in, TaskInfo& row);
};

class TaskTable : public JsonTable<TaskInfo>, public Singleton<TaskTable> {
public:
    TaskTable();

    const TaskInfo& GetTaskInfo(int id);

private:
    std::string Refuse(const TaskInfo& row, const std::vector<TaskInfo>& accepted) const override;
};
