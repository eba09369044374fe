#pragma once
// TaskTable: the table "task", the catalogue of daily tasks, looked up by id.
// - A lookup that finds no row logs and answers an empty row (id 0), never nothing.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>

struct TaskInfo {
    int id = 0;
    std::string desc;
    std::string num; // one whole number, or "min,max" with max excluded
    int money = 0;
    std::string icon;

    static void Read(JsonRow& in, TaskInfo& row);
};

class TaskTable : public JsonTable<TaskInfo>, public Singleton<TaskTable> {
public:
    TaskTable();

    const TaskInfo& GetTaskInfo(int id);
};
