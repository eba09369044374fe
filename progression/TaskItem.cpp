#include "progression/TaskItem.h"

#include "engine/scene/GameObject.h"
#include "progression/ClaimButton.h"
#include "progression/TaskData.h"
#include "progression/TaskManager.h"
#include "progression/TaskTable.h"

#include <fmt/format.h>

void TaskItem::Describe(engine::ComponentFields<TaskItem>& fields) {
    fields.Bind("img_icon", &TaskItem::img_icon)
        .Bind("text_task_name", &TaskItem::text_task_name)
        .Bind("progressBar", &TaskItem::progressBar)
        .Bind("text_reward", &TaskItem::text_reward)
        .Bind("img_reward", &TaskItem::img_reward)
        .Bind("img_btn", &TaskItem::img_btn)
        .Bind("text_btn", &TaskItem::text_btn)
        .Bind("btn_receive", &TaskItem::btn_receive);
}

void TaskItem::Awake() {
    if (btn_receive) btn_receive->AddListener([this] { OnClickReceive(); });
}

void TaskItem::UpdataUI(const TaskData& data) {
    taskId = data.ID();
    const TaskInfo& info = TaskTable::Instance().GetTaskInfo(taskId);
    if (img_icon && img_icon->SpriteName() != info.icon) img_icon->SetSprite(info.icon);
    if (text_reward) text_reward->SetText(std::to_string(info.money));
    if (text_task_name) text_task_name->SetText(ClaimButton::Fill(info.desc, std::to_string(data.TaskNeed())));
    if (progressBar && progressBar->text_info)
        progressBar->text_info->SetText(fmt::format("{}/{}", data.CurProgress(), data.TaskNeed()));
    ClaimButton::Show(img_btn.Get(), text_btn.Get(), ClaimButton::For(data.IsReceive(), data.CheckTaskIsCanReceive()));
    if (!progressBar) return;
    progressBar->GetGameObject().SetActive(!data.IsReceive());
    if (!data.IsReceive())
        progressBar->SetProgressValue(static_cast<float>(data.CurProgress()) / static_cast<float>(data.TaskNeed()));
}

void TaskItem::OnClickReceive() {
    if (!ClaimButton::Shows(img_btn.Get(), ClaimLook::Claimable)) return;
    if (TaskManager* tasks = TaskManager::Instance()) tasks->Receive(taskId);
}
