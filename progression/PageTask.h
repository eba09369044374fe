#pragma once
// PageTask: the task page ("PageTask"), two tabs: today's tasks under the meta-task's bar, and one row per
// achievement chain. Each tab's button carries a dot while something on it can be claimed.
// - Every opening starts on the task tab; the other tab's content lies far off screen rather than hidden.
// - The listeners of task_update, task_daily_update, achi_update and task_ui_refresh_red_dot live from opening to
//   closing, registered once however often the page is asked to open.
// - The chain rows are built from the row template the first time the achievement tab shows.
// - The meta-task's claim pays through the task manager, which tests the scene's count and flag again.
// - Closing clears the new mark of every claimed achievement.
#include "core/ObserverManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/AchiItem.h"
#include "progression/TaskItem.h"
#include "ui/pages/PageBase.h"
#include "ui/widgets/ProgressBar.h"

#include <string>
#include <vector>

class PageTask : public PageBase {
public:
    static constexpr engine::Vector2 OffScreen{99999, 99999};

    std::vector<engine::Ref<TaskItem>> taskItems;
    engine::Ref<engine::RectTransform> scrollPanel_task;
    engine::Ref<engine::RectTransform> scrollPanel_achi;
    engine::Ref<engine::GameObject> layer_task;
    engine::Ref<engine::GameObject> layer_achi;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Image> btn_task;
    engine::Ref<engine::Image> btn_achi;
    engine::Ref<engine::GameObject> img_red_task;
    engine::Ref<engine::GameObject> img_red_achi;
    engine::Ref<ProgressBar> progressBar_dailyTask;
    engine::Ref<engine::Text> text_daily_name;
    engine::Ref<engine::Text> text_daily_reward;
    engine::Ref<engine::Image> img_dailyTask;
    engine::Ref<engine::Text> text_dailyTask;
    std::string AchiItem_template = "Prefab/UI/AchiItem";
    std::vector<engine::Ref<AchiItem>> achiItems;
    int curLayer = 1;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void ChangeLayer(int layer);
    void OnClick_task();
    void OnClick_achi();
    void OnClick_dailyTask();
    void UpdataUI_task();
    void Updata_daily_task();
    void UpdataUI_achi();
    void onHandleAchUpdate(int id);
    void onHandleRefreshRedDot(int tab);

    static void Describe(engine::ComponentFields<PageTask>& fields);

protected:
    void Awake() override;

private:
    void PlaceLayers(bool taskShown);
    void RefreshTaskDot();
    void RefreshAchiDot();

    void RemoveListeners();

    Subscription taskUpdate;
    Subscription dailyUpdate;
    Subscription achiUpdate;
    Subscription refreshRedDot;
    bool listening = false;
};
