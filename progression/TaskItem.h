#pragma once
// TaskItem: one task row of the task page: icon, title with its need, progress "n/need" with its bar, diamonds
// and the claim button.
// - The row keeps the task's id, never the task itself; a tap claims through the task manager, which tests the
//   task again, so a look gone stale pays nothing.
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ProgressBar.h"

class TaskData;

class TaskItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_task_name;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> text_reward;
    engine::Ref<engine::Image> img_reward;
    engine::Ref<engine::Image> img_btn;
    engine::Ref<engine::Text> text_btn;
    engine::Ref<engine::Button> btn_receive;

    void UpdataUI(const TaskData& data);
    void OnClickReceive();
    int TaskID() const { return taskId; }

    static void Describe(engine::ComponentFields<TaskItem>& fields);

protected:
    void Awake() override;

private:
    int taskId = 0;
};
