/*
 * Runs the loading page from its first frame to the moment the game scene is let in. Start locks
 * the start button and asks for the announcement; the answer, and the anti-addiction gate if it is
 * open, leads to EnableBegin. A tap goes through Begin to LoadAsync, which creates the shared
 * async operation with activation held back. From then on Update moves currProgress towards the
 * load's progress, and at 100 LetSceneIn releases the scene.
 */
#include "core/PageLoading.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ProcessReset.h"
#include "core/SceneSwitchManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "services/AnnouncementManager.h"
#include "services/FcmManager.h"
#include "ui/decorators/HuangDongTiaoEffect.h"

#include <string>

namespace {

constexpr int kFullProgress = 100;
// Progress from here on counts as a finished load.
constexpr float kLoadedProgress = 0.9f;

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Process-wide copy of the saved flag; Awake refreshes it from the save each time a page is
// created.
bool PageLoading::isTrack_GameBegin = false;

namespace {
const ProcessReset reset([] { PageLoading::isTrack_GameBegin = false; });
}

void PageLoading::Describe(engine::ComponentFields<PageLoading>& fields) {
    fields.Bind("image_progress", &PageLoading::image_progress)
        .Bind("text_progress", &PageLoading::text_progress)
        .Bind("text_tip", &PageLoading::text_tip)
        .Bind("text_tishi", &PageLoading::text_tishi)
        .Bind("test_panel", &PageLoading::test_panel)
        .Bind("panel_progress", &PageLoading::panel_progress)
        .Bind("panel_btn", &PageLoading::panel_btn)
        .Bind("btn_begin", &PageLoading::btn_begin)
        .Bind("img_fcm", &PageLoading::img_fcm)
        .Bind("panel_tip", &PageLoading::panel_tip)
        .Bind("logo_effect", &PageLoading::logo_effect);
}

void PageLoading::Awake() {
    isTrack_GameBegin = LocalSave::LoadData_bool(GameBeginKey, false);
    if (btn_begin) btn_begin->AddListener([this] { OnClick_begin(); });
}

// The button is locked before the request goes out, so an answer that came at once would not be
// undone by a later lock.
void PageLoading::Start() {
    if (btn_begin) btn_begin->SetInteractable(false);
    SetActive(panel_btn, true);
    SetActive(panel_progress, false);
    currProgress = 0;
    if (test_panel) {
        test_panel->SetActive(false);
        GetWorld().Destroy(*test_panel);
    }
    if (AnnouncementManager* announcements = AnnouncementManager::Instance()) {
        // The answer may arrive after the page is destroyed, so the callback holds a Ref and tests
        // it instead of using a bare this.
        engine::Ref<PageLoading> self(this);
        announcements->RequestAnnouncement([self](const std::string&) {
            if (self) self->OnAnnouncement();
        });
    } else {
        // With no service there is no answer to wait for, and the button would stay locked for
        // good.
        engine::Log::Warn("PageLoading: no configuration service; the start button is enabled");
        EnableBegin();
    }
    ShowTip();
    SetActive(text_tip, true);
    SetActive(img_fcm, true);
    if (logo_effect) logo_effect->PlayEffect();
    // Must follow the activation of text_tip, because PlaceTipPanel returns early while that
    // object is inactive in the hierarchy.
    PlaceTipPanel();
}

void PageLoading::PlaceTipPanel() {
    if (!panel_tip || !text_tip || !text_tip->ActiveInHierarchy()) return;
    const engine::Vector2 at = panel_tip->AnchoredPosition();
    // Only y is replaced, by -40 on a tall screen and 0 otherwise; x stays as laid out.
    panel_tip->SetAnchoredPosition({at.x, GeneralUtils::IsiPhoneX() ? TallScreenTipY : 0.0f});
}

void PageLoading::ShowTip() {
    const int tip = engine::Random::Global().Range(0, static_cast<int>(tips.size()));
    if (text_tishi) text_tishi->SetText(LanguageManager::GetLanguageString(tips[tip]));
}

void PageLoading::OnAnnouncement() {
    if (!AnnouncementManager::FCMIsOpen) {
        EnableBegin();
        return;
    }
    FcmManager* fcm = FcmManager::Instance();
    if (!fcm) {
        engine::Log::Warn("PageLoading: no anti-addiction service; the start button is enabled");
        EnableBegin();
        return;
    }
    engine::Ref<PageLoading> self(this);
    // Clearance is asynchronous as well, so the button stays locked until the gate calls back.
    fcm->OpenFcm([self] {
        if (self) self->EnableBegin();
    });
}

void PageLoading::EnableBegin() {
    if (btn_begin) btn_begin->SetInteractable(true);
}

bool PageLoading::CanBegin() const {
    return !async && btn_begin && btn_begin->IsInteractable() && btn_begin->GetGameObject().ActiveInHierarchy();
}

void PageLoading::OnClick_begin() {
    Begin();
    // The load has already been started, so a tap that was tracked before skips only the analytics
    // and the save.
    if (isTrack_GameBegin) return;
    AnalyticsManager::Track(GameBeginEvent);
    isTrack_GameBegin = true;
    LocalSave::SaveData_bool(GameBeginKey, true);
}

void PageLoading::Begin() {
    // async is not cleared once set, so a later call cannot start a second load on the same page.
    if (async) return;
    SetActive(panel_btn, false);
    SetActive(panel_progress, true);
    StartCoroutine(LoadAsync());
}

engine::Coroutine PageLoading::LoadAsync() {
    const engine::LocalDateTime now = GetWorld().Clock().Now();
    beginNetTime = now;
    // IsBeginGame stays true until the first ToChangeGameScene, so later scene changes leave
    // StartTime alone.
    if (SceneSwitchManager::IsBeginGame) GlobalData::StartTime = now;
    if (GameManager::CurGameSceneData) GameManager::CurGameSceneData->SetStartGameSceneTime(now.Format());
    GameManager::Enter();
    if (!SceneSwitchManager::IsBeginGame) {
        GameSceneData& entered =
            GlobalData::CurGameSceneID() == 1 ? GlobalData::GameSceneData_sub : GlobalData::GameSceneData_main;
        entered.SetLeaveGameSceneTime(now.Format());
    }
    beginLoadTime = now;
    async = GetWorld().Scenes().LoadSceneAsync(std::string(SceneName(SceneSwitchManager::TargetGameScene())));
    // Holds the loaded scene back until the counter has reached 100; otherwise it could replace
    // this page while the bar is still climbing.
    async->SetAllowSceneActivation(false);
    co_await async;
}

void PageLoading::Update() {
    // Idle before a load exists and again after LetSceneIn, which therefore runs once per page.
    if (!async || letIn) return;
    const float progress = async->Progress();
    // A progress of 0.5 gives a target of 50, while 0.9 or more gives 100. Without that jump a
    // load resting at 0.95 would aim at 95 and the scene would never be let in.
    const int target = progress >= kLoadedProgress ? kFullProgress : static_cast<int>(progress * kFullProgress);
    if (currProgress < target) {
        // One step per update, so even a load that finishes instantly takes 100 updates to fill
        // the bar.
        ++currProgress;
        if (text_progress)
            text_progress->SetText(LanguageManager::GetLanguageString("资源加载中") + " " +
                                   std::to_string(currProgress) + "%");
    }
    ShowProgress();
    if (currProgress >= kFullProgress) LetSceneIn();
}

// Scales the width with the counter: 50 gives 50 / 100 * 542 = 271.
void PageLoading::ShowProgress() {
    if (!image_progress) return;
    if (auto* rect = image_progress->GetGameObject().GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({currProgress / static_cast<float>(kFullProgress) * BarWidth, BarHeight});
}

void PageLoading::LetSceneIn() {
    letIn = true;
    engine::Log::Info("加载完毕...");
    async->SetAllowSceneActivation(true);
    const engine::LocalDateTime now = GetWorld().Clock().Now();
    // Replaces the start time LoadAsync stored with the begin time plus the seconds spent loading:
    // begun at 12:00:00 and let in 5 seconds later, the scene starts at 12:00:05.
    const auto elapsed = engine::LocalDateTime::SecondsBetween(beginLoadTime, now);
    if (GameManager::CurGameSceneData)
        GameManager::CurGameSceneData->SetStartGameSceneTime(beginNetTime.AddSeconds(elapsed).Format());
}
