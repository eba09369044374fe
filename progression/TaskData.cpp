#include "progression/TaskData.h"

#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "progression/TaskTable.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace {

std::string Key(std::string_view name, int id) {
    return "KELMAR2_task_" + std::string(name) + "_" + std::to_string(id);
}

std::optional<int> ParseWhole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

void TaskData::Load() {
    curProgress = LocalSave::LoadData_int(Key("curProgress", id), 0, LocalSave::NotNegative);
    isReceive = LocalSave::LoadData_bool(Key("isReceive", id), false);
    taskNeed = LocalSave::LoadData_int(Key("taskNeed", id), 0, LocalSave::NotNegative);
    if (taskNeed == 0) CountTaskNeed();
}

std::optional<int> TaskData::DrawNeed() const {
    const TaskInfo& row = TaskTable::Instance().GetTaskInfo(id);
    if (row.id != id) return std::nullopt;
    const std::string_view num = row.num;
    const std::size_t comma = num.find(',');
    if (comma == std::string_view::npos) {
        const std::optional<int> need = ParseWhole(num);
        if (!need || *need < 1) engine::Log::Error("Task {}: the need \"{}\" is not a whole number above 0", id, num);
        return need ? std::optional(std::max(1, *need)) : std::nullopt;
    }
    const std::optional<int> min = ParseWhole(num.substr(0, comma));
    std::string_view rest = num.substr(comma + 1);
    const std::optional<int> max = ParseWhole(rest.substr(0, rest.find(',')));
    if (!min || !max) {
        engine::Log::Error("Task {}: the need range \"{}\" does not read as two whole numbers", id, num);
        return std::nullopt;
    }
    if (*max <= *min || *min < 1)
        engine::Log::Error("Task {}: the need range \"{}\" is empty or starts below 1", id, num);
    return std::max(1, engine::Random::Global().Range(*min, *max));
}

void TaskData::CountTaskNeed() {
    if (const std::optional<int> need = DrawNeed())
        SetTaskNeed(*need);
    else
        taskNeed = std::max(1, taskNeed);
}

void TaskData::Reset() {
    SetCurProgress(0);
    SetIsReceive(false);
    CountTaskNeed();
}

void TaskData::Save() {
    SetCurProgress(curProgress);
    SetIsReceive(isReceive);
    SetTaskNeed(taskNeed);
}

void TaskData::SetCurProgress(int value) {
    curProgress = value;
    LocalSave::SaveData_int(Key("curProgress", id), curProgress);
}

void TaskData::SetIsReceive(bool value) {
    isReceive = value;
    LocalSave::SaveData_bool(Key("isReceive", id), isReceive);
}

void TaskData::SetTaskNeed(int value) {
    taskNeed = value;
    LocalSave::SaveData_int(Key("taskNeed", id), taskNeed);
}
