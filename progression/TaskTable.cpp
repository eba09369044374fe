#include "progression/TaskTable.h"

void TaskInfo::Read(JsonRow& in, TaskInfo& row) {
    in.Read("id", row.id);
    in.Read("desc", row.desc);
    in.Read("num", row.num);
    in.Read("money", row.money);
    in.Read("icon", row.icon);
}

TaskTable::TaskTable() : JsonTable("task") {}

const TaskInfo& TaskTable::GetTaskInfo(int id) {
    static const TaskInfo empty;
    const TaskInfo* row = FindFirst(&TaskInfo::id, id, "Can't get Task meta info with ID: ");
    return row ? *row : empty;
}
