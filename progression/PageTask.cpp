/*
 * Drives a two-tab page from one piece of state, curLayer. Opening and tab taps both go through
 * ChangeLayer, which records the tab and refills its content, and PlaceLayers then moves the two
 * layers. Observer events enter through the same refill methods, which compare curLayer first, so
 * a tab out of view costs no row work and is filled when it is next chosen. The dots stand apart
 * from that test: they are recomputed from the managers whichever tab shows. Missing widgets or
 * managers are skipped, so a partly bound page still works.
 */
#include "progression/PageTask.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "progression/AchievementManager.h"
#include "progression/ClaimButton.h"
#include "progression/TaskManager.h"
#include "progression/TaskTable.h"

#include <fmt/format.h>

namespace {

// These values are also the tab numbers that onHandleRefreshRedDot receives, so they must stay in
// step with whoever sends that event; 0 is taken there to mean both tabs.
constexpr int kTaskLayer = 1;
constexpr int kAchiLayer = 2;
constexpr const char* kTabShown = "btn_e_click";
constexpr const char* kTabOther = "btn_e_no_click";

// Compares with the object's own flag first, so refreshes that change nothing make no SetActive
// call. A null object is ignored.
void ShowObject(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

void ShowTab(engine::Image* tab, const char* sprite) {
    if (tab && tab->SpriteName() != sprite) tab->SetSprite(sprite);
}

void PlaceAt(engine::GameObject* layer, engine::Vector2 at) {
    if (engine::RectTransform* rect = layer ? engine::RectTransform::Of(*layer) : nullptr)
        rect->SetAnchoredPosition(at);
}

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

// The tab and claim widgets are bound as images, so the button is looked up on the same object.
// Without one the tap is dropped and the image stays inert.
void OnTap(const engine::Image* image, std::function<void()> tap) {
    if (auto* button = image ? image->GetGameObject().GetComponent<engine::Button>() : nullptr)
        button->AddListener(std::move(tap));
}

} // namespace

void PageTask::Describe(engine::ComponentFields<PageTask>& fields) {
    DescribePage(fields);
    fields.Bind("taskItems", &PageTask::taskItems)
        .Bind("scrollPanel_task", &PageTask::scrollPanel_task)
        .Bind("scrollPanel_achi", &PageTask::scrollPanel_achi)
        .Bind("layer_task", &PageTask::layer_task)
        .Bind("layer_achi", &PageTask::layer_achi)
        .Bind("text_title", &PageTask::text_title)
        .Bind("btn_task", &PageTask::btn_task)
        .Bind("btn_achi", &PageTask::btn_achi)
        .Bind("img_red_task", &PageTask::img_red_task)
        .Bind("img_red_achi", &PageTask::img_red_achi)
        .Bind("progressBar_dailyTask", &PageTask::progressBar_dailyTask)
        .Bind("text_daily_name", &PageTask::text_daily_name)
        .Bind("text_daily_reward", &PageTask::text_daily_reward)
        .Bind("img_dailyTask", &PageTask::img_dailyTask)
        .Bind("text_dailyTask", &PageTask::text_dailyTask);
}

void PageTask::Awake() {
    PageBase::Awake();
    // Hides the achievement layer through the page's close callback. OnClick_achi has to switch
    // the layer on again before moving it into view, or the tab would come up empty after a
    // reopening.
    Callback_close = [this] { ShowObject(layer_achi.Get(), false); };
    OnTap(btn_task.Get(), [this] { OnClick_task(); });
    OnTap(btn_achi.Get(), [this] { OnClick_achi(); });
    OnTap(img_dailyTask.Get(), [this] { OnClick_dailyTask(); });
}

bool PageTask::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    ObserverManager* bus = ObserverManager::Instance();
    // The flag is set only when a bus exists, so an opening without one leaves it false and the
    // next opening tries again.
    if (!listening && bus) {
        listening = true;
        taskUpdate = bus->AddListener(ObserverConfig::task_update, this, &PageTask::UpdataUI_task);
        dailyUpdate = bus->AddListener(ObserverConfig::task_daily_update, this, &PageTask::Updata_daily_task);
        achiUpdate = bus->AddListener(ObserverConfig::achi_update, this, &PageTask::onHandleAchUpdate);
        refreshRedDot =
            bus->AddListener(ObserverConfig::task_ui_refresh_red_dot, this, &PageTask::onHandleRefreshRedDot);
    }
    // Calls ChangeLayer directly because OnClick_task returns early when curLayer is already the
    // task tab, as it is on a first opening, and would also play the click sound.
    ChangeLayer(kTaskLayer);
    PlaceLayers(true);
    RefreshTaskDot();
    RefreshAchiDot();
    return opened;
}

void PageTask::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    RemoveListeners();
    if (AchievementManager* achievements = AchievementManager::Instance()) achievements->HideNew();
}

void PageTask::RemoveListeners() {
    listening = false;
    // Walks pointers to the members so that each assignment reaches the member itself and not a
    // copy. Together with the cleared flag this lets the next Open register afresh.
    for (Subscription* listener : {&taskUpdate, &dailyUpdate, &achiUpdate, &refreshRedDot})
        *listener = Subscription();
}

void PageTask::PlaceLayers(bool taskShown) {
    PlaceAt(layer_task.Get(), taskShown ? engine::Vector2{0, 0} : OffScreen);
    PlaceAt(layer_achi.Get(), taskShown ? OffScreen : engine::Vector2{0, 0});
}

void PageTask::ChangeLayer(int layer) {
    // Must be set before the refill below: UpdataUI_task and UpdataUI_achi return without touching
    // their content when curLayer names the other tab.
    curLayer = layer;
    const bool taskShown = layer == kTaskLayer;
    if (taskShown)
        UpdataUI_task();
    else
        UpdataUI_achi();
    ShowTab(btn_task.Get(), taskShown ? kTabShown : kTabOther);
    ShowTab(btn_achi.Get(), taskShown ? kTabOther : kTabShown);
    if (text_title) text_title->SetText(LanguageManager::GetLanguageString(taskShown ? "任务" : "成就"));
}

void PageTask::OnClick_task() {
    if (curLayer == kTaskLayer) return;
    ChangeLayer(kTaskLayer);
    PlaceLayers(true);
    PlayClick();
}

void PageTask::OnClick_achi() {
    if (curLayer == kAchiLayer) return;
    // Activated before the refill and the move, since the close callback may have left the layer
    // inactive.
    ShowObject(layer_achi.Get(), true);
    ChangeLayer(kAchiLayer);
    PlaceLayers(false);
    PlayClick();
}

void PageTask::UpdataUI_task() {
    // Comes before the tab test so that a task event still updates the dot while the achievement
    // tab is showing.
    RefreshTaskDot();
    TaskManager* tasks = TaskManager::Instance();
    if (curLayer != kTaskLayer || !tasks) return;
    Updata_daily_task();
    const std::vector<TaskData*>& shown = tasks->GetCurShowTask();
    for (std::size_t i = 0; i < taskItems.size(); ++i) {
        TaskItem* row = taskItems[i].Get();
        if (!row) continue;
        // The rows are a fixed set and the list may be shorter. With five rows and three tasks,
        // rows 0 to 2 are filled and 3 and 4 hidden; tasks beyond the last row are not displayed.
        ShowObject(&row->GetGameObject(), i < shown.size());
        if (i < shown.size()) row->UpdataUI(*shown[i]);
    }
}

// Fills the meta-task's name, reward, claim button and bar from three sources: the table row, the
// task data and the scene's daily count. Without a scene or the task's data the widgets keep what
// they showed before.
void PageTask::Updata_daily_task() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    TaskManager* tasks = TaskManager::Instance();
    const TaskData* daily = tasks ? tasks->GetTaskData(TaskManager::DailyTaskID) : nullptr;
    if (!scene || !daily) return;
    const TaskInfo& info = TaskTable::Instance().GetTaskInfo(TaskManager::DailyTaskID);
    if (text_daily_name) text_daily_name->SetText(ClaimButton::Fill(info.desc, std::to_string(daily->TaskNeed())));
    if (text_daily_reward) text_daily_reward->SetText(std::to_string(info.money));
    const int done = scene->DailyTaskNum();
    const int target = GlobalData::DailyMaxTaskNum;
    // The claimed flag counts only together with a full count, so a flag set while the count is
    // below the target does not give the claimed look.
    ClaimButton::Show(img_dailyTask.Get(), text_dailyTask.Get(),
                      ClaimButton::For(done >= target && scene->IsReceiveDailyTask(), done >= target));
    if (!progressBar_dailyTask) return;
    // With 3 done of 4 the bar gets 0.75 and the text reads "3/4". A target of zero or less gives
    // a full bar and avoids the division; a count above the target is passed on as a ratio over 1.
    progressBar_dailyTask->SetProgressValue(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1);
    if (progressBar_dailyTask->text_info) progressBar_dailyTask->text_info->SetText(fmt::format("{}/{}", done, target));
}

void PageTask::OnClick_dailyTask() {
    // The look last drawn by Updata_daily_task decides whether the tap counts, so the button must
    // be redrawn whenever the count or flag changes. A refused claim ends silently, without sound
    // or redraw.
    if (!ClaimButton::Shows(img_dailyTask.Get(), ClaimLook::Claimable)) return;
    TaskManager* tasks = TaskManager::Instance();
    if (!tasks || !tasks->ReceiveDailyTask()) return;
    Updata_daily_task();
    RefreshTaskDot();
    PlayClick();
}

void PageTask::UpdataUI_achi() {
    RefreshAchiDot();
    AchievementManager* achievements = AchievementManager::Instance();
    if (curLayer != kAchiLayer || !achievements) return;
    // Rows already built are refreshed in place, which makes the loop below a one-time step and
    // prevents a second set of rows. If templates or the panel are missing, nothing is stored and
    // the next call tries again.
    if (!achiItems.empty()) {
        for (const engine::Ref<AchiItem>& row : achiItems)
            if (row) row->Refresh();
        return;
    }
    engine::Templates* templates = GameContext::GetTemplates();
    if (!templates || !scrollPanel_achi) return;
    for (const AchiChain& chain : achievements->AchiDataDic()) {
        engine::GameObject* clone =
            templates->Instantiate(GetWorld(), AchiItem_template, &scrollPanel_achi->GetGameObject().GetTransform());
        AchiItem* row = clone ? clone->GetComponent<AchiItem>() : nullptr;
        if (!row) return;
        clone->GetTransform().SetLocalScale({1, 1, 1});
        // The chain is assigned before UpdataUI so that the row's first fill already has its
        // group.
        row->GroupID = chain.groupId;
        row->UpdataUI();
        achiItems.emplace_back(row);
    }
}

// Refreshes just the rows now showing this id. With the task tab in view it does nothing, because
// choosing the achievement tab refreshes every row anyway.
void PageTask::onHandleAchUpdate(int id) {
    if (curLayer != kAchiLayer) return;
    for (const engine::Ref<AchiItem>& row : achiItems)
        if (row && row->ID == id) row->Refresh();
}

void PageTask::onHandleRefreshRedDot(int tab) {
    // 1 refreshes the task dot, 2 the achievement dot and 0 both; other values change nothing.
    if (tab == 0 || tab == kTaskLayer) RefreshTaskDot();
    if (tab == 0 || tab == kAchiLayer) RefreshAchiDot();
}

void PageTask::RefreshTaskDot() {
    const TaskManager* tasks = TaskManager::Instance();
    ShowObject(img_red_task.Get(), tasks && tasks->IsShowTaskRedDot());
}

void PageTask::RefreshAchiDot() {
    const AchievementManager* achievements = AchievementManager::Instance();
    ShowObject(img_red_achi.Get(), achievements && achievements->IsShowAchiRedDot());
}
