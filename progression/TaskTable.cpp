#include "progression/TaskTable.h"

#include "engine/platform/LogText.h"
#include "progression/TaskUnlock.h"

void TaskInfo::Read(JsonRow& in, TaskInfo& row) {
    in.Read("id", row.id);
    in.Read("desc", row.desc);
    in.Read("num", row.num);
    in.Read("money", row.money);
    in.Read("icon", row.icon);
    in.Read("unlock", row.unlock);
}

TaskTable::TaskTable() : JsonTable("task") {}

const TaskInfo& TaskTable::GetTaskInfo(int id) {
    static const TaskInfo empty;
    const TaskInfo* row = FindFirst(&TaskInfo::id, id, "Can't get Task meta info with ID: ");
    return row ? *row : empty;
}

std::string TaskTable::Refuse(const TaskInfo& row, const std::vector<TaskInfo>&) const {
    if (TaskUnlock::Read(row.unlock)) return {};
    return "unlock \"" + engine::LogText(row.unlock) + "\" is neither empty, \"factory N\" nor \"manager\"";
}
