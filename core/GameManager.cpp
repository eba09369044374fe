/*
 * Starts the services and the profile, chooses the scene data in play, pays out coins and
 * diamonds, and watches the clock for noon and a new day. Awake reaches Init through InitOnce,
 * Start subscribes to scene changes, and Update drives the timer behind CheckClock. AddCoin and
 * the leave stamp write through CurGameSceneData, so OnSceneChange has to choose it first. Clock
 * readings are held against the latest moment GlobalData has seen, which keeps a clock set back
 * from opening a day twice.
 */
#include "core/GameManager.h"

#include "core/Announce.h"
#include "core/GameContext.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/MainThreadManager.h"
#include "core/ObserverConfig.h"
#include "core/ProcessReset.h"
#include "core/SaturatingAdd.h"
#include "core/TableManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"
#include "engine/scene/World.h"
#include "services/AdVideoManager.h"
#include "services/FcmManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

namespace {

constexpr std::string_view kLoadingScene = "LoadingScene";
constexpr std::string_view kMainScene = "MainScene";
constexpr std::string_view kSubScene = "SubScene";
constexpr float kToastDelay = 2;

const ProcessReset reset(&GameManager::Reset);

std::string GainToast(std::string_view iconTag, const std::string& amount) {
    return LanguageManager::GetLanguageString(LanguageManager::GetLanguageString("恭喜您获得了") +
                                              std::string(iconTag) + amount);
}

void ShowToast(const std::string& msg) {
    if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->OnReceiveFlyText(msg, kToastDelay);
}

} // namespace

// Points at one of GlobalData's two scene records and owns nothing; null until OnSceneChange
// chooses one.
GameSceneData* GameManager::CurGameSceneData = nullptr;
std::string_view GameManager::TargetGameScene = kMainScene;
bool GameManager::IsBack = false;
bool GameManager::IsCrizying = false;
engine::Signal<> GameManager::OnCrossDailyOr12;
engine::Signal<> GameManager::OnDayPass;

void GameManager::Reset() {
    CurGameSceneData = nullptr;
    TargetGameScene = kMainScene;
    IsBack = false;
    IsCrizying = false;
}

void GameManager::Init() {
    MainThreadManager::Instance().Init();
    if (FcmManager* fcm = FcmManager::Instance())
        fcm->Init();
    else
        engine::Log::Warn("GameManager Init: no anti-addiction service");
    if (AdVideoManager* adverts = AdVideoManager::Instance())
        adverts->Init();
    else
        engine::Log::Warn("GameManager Init: no advert service");
    // Before the tables: the translation table takes its column from it.
    GeneralUtils::UseSystemLanguage(GameContext::GetSettings().GetString("language"));
    TableManager::Instance().Init();
    // The stay begins with the process: this runs once, at start-up.
    if (engine::World::HasCurrent()) GlobalData::StartTime = engine::World::Current().Clock().Now();
    GlobalData::Init();
    if (engine::World::HasCurrent()) {
        // These two work on the profile loaded just above and on the start time taken before it,
        // so they cannot move up.
        GlobalData::TakeBackSetAside(GlobalData::StartTime);
        GlobalData::RebaseFarAhead(GlobalData::StartTime);
    }
    // Comes after the profile load because the choice rests on the stored scene id.
    OnSceneChange();
    engine::Log::Info("GameManager Init");
}

void GameManager::InitOnce() {
    // The flag is kept in GlobalData and not in the component, so neither another manager's Awake
    // nor a return of focus initialises twice.
    if (GlobalData::IsInit) return;
    Init();
    GlobalData::IsInit = true;
}

void GameManager::OnSceneChange() {
    if (GlobalData::CurGameSceneID() != 0 && GlobalData::CurGameSceneID() != 1) {
        // Keys are made with the scene id, so going on under an unknown one would write state nothing reads.
        engine::Log::Warn("GameManager: stored scene id {} names no scene; the main scene is played",
                          GlobalData::CurGameSceneID());
        // A stored 7, for example, is logged, written back as 0 and then takes the main scene's
        // branch below.
        GlobalData::SetCurGameSceneID(0);
    }
    if (GlobalData::CurGameSceneID() == 1) {
        TargetGameScene = kSubScene;
        CurGameSceneData = &GlobalData::GameSceneData_sub;
    } else {
        TargetGameScene = kMainScene;
        CurGameSceneData = &GlobalData::GameSceneData_main;
    }
}

void GameManager::Enter() {
    Enter_HandleDaily();
    Enter_HandleOfflineTime();
}

void GameManager::Enter_HandleDaily() {
    HandleDaily(ApplyDaily);
}

// isDaily true means the day has not changed since the latest moment seen, so the day's values are
// loaded; false runs the day change instead.
void GameManager::ApplyDaily(bool isDaily) {
    if (isDaily) {
        GlobalData::LoadDaily();
        return;
    }
    handleCrossDay();
    GlobalData::HandleNewUserCrossDay();
}

// Only reports: an empty or readable time passes quietly, and an unreadable one is logged and left
// as stored.
void GameManager::Enter_HandleOfflineTime() {
    const std::string& leaveTime = GlobalData::LeaveTime();
    if (leaveTime.empty() || engine::LocalDateTime::Parse(leaveTime)) return;
    engine::Log::Error("HandleOfflineTime error: \"{}\" is not a date of the form yyyy/MM/dd HH:mm:ss; "
                       "counted as the same day",
                       engine::LogText(leaveTime));
}

void GameManager::HandleDaily(const std::function<void(bool isDaily)>& ac) {
    // With no leave time there is no earlier stay to compare with, so the callback is not called
    // at all.
    if (GlobalData::LeaveTime().empty()) return;
    // A new day is a date after the latest one seen: a clock set back never opens a day again.
    const auto latest = GlobalData::LatestSeen();
    // No latest moment counts as the same day. Last seen on Monday at 23:50 and started on Tuesday
    // at 00:10, the callback gets false.
    ac(!latest || !GlobalData::StartTime.LaterDay(*latest));
}

void GameManager::handleCrossDay() {
    GlobalData::HandleCrossDay();
}

void GameManager::AddCoin(const BigNumber& coin, bool isTotal, bool isPlayFlyCoin, bool isFlyMsg, bool is2D,
                          engine::GameObject* origin) {
    if (!CurGameSceneData) {
        engine::Log::Error("AddCoin before the game manager's Init: {} coins not added", coin.ToString());
        return;
    }
    // The coins and the lifetime total are stored together, so that what was earned always matches what is held.
    const LocalSave::OneCommit commit;
    CurGameSceneData->SetCoin(CurGameSceneData->Coin() + coin);
    if (isTotal) CurGameSceneData->SetTotalCoin(CurGameSceneData->TotalCoin() + coin);
    if (isPlayFlyCoin) {
        if (EffectManager* effects = EffectManager::Instance())
            effects->PlayFlyCoin_UI(effects->coinFlyTarget.Get(), origin, is2D);
    }
    if (isFlyMsg) ShowToast(GainToast("|coin#", coin.ToString()));
}

void GameManager::AddDiamond(int diamond, bool isPlayFlyDiamond, bool isFlyMsg, bool is2D, engine::GameObject* origin) {
    GlobalData::SetDiamond(SaturatingAdd(GlobalData::Diamond(), diamond));
    if (isPlayFlyDiamond) {
        if (EffectManager* effects = EffectManager::Instance())
            effects->PlayFlyDiamond_UI(effects->diamondFlyTarget.Get(), origin, is2D);
    }
    if (isFlyMsg) ShowToast(GainToast("|diamond#", std::to_string(diamond)));
}

engine::Coroutine GameManager::UnloadUnusedAssets() {
    // Resources are read when asked for and nothing keeps unreferenced ones, so the release completes at once.
    request = std::make_shared<engine::AsyncOperation>();
    request->Complete();
    co_await request;
    engine::Log::Debug("GameManager: unused assets released");
}

void GameManager::Awake() {
    InitOnce();
}

void GameManager::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        sceneChange = bus->AddListener(ObserverConfig::gameScene_change, [] { OnSceneChange(); });
}

// The flag stays set when the player passes through the loading screen again. StampLeaveTimes
// relies on it: quitting during the first load must not overwrite the previous leave time.
void GameManager::NoteGameSceneEntered() {
    const std::string& scene = GetWorld().Scenes().ActiveSceneName();
    if (scene == kMainScene || scene == kSubScene) hasEnteredGameScene = true;
}

bool GameManager::IsOnLoadingScreen() const {
    return GetWorld().Scenes().ActiveSceneName() == kLoadingScene;
}

void GameManager::Update() {
    NoteGameSceneEntered();
    if (IsOnLoadingScreen() || !IsHandleOffline) return;

    // Unscaled, so a game paused through its time scale still notices noon and midnight.
    const double delta = GetWorld().GetTime().UnscaledDeltaTime();
    // While IsCrizying is set this timer stands still but keeps what it has gathered.
    if (!IsCrizying) {
        time_unload += delta;
        if (time_unload >= UnloadSeconds) {
            StartCoroutine(UnloadUnusedAssets());
            time_unload = 0;
        }
    }
    time += delta;
    if (time < ClockSeconds) return;
    // Set to zero, not reduced by the interval, so one very long frame leads to one check and not
    // a run of them.
    time = 0;
    CheckClock();
}

void GameManager::CheckClock() {
    const engine::LocalDateTime now = GetWorld().Clock().Now();
    // When values were taken back, the latest seen moment may be later than lastTime, which is
    // raised to match. A first check, still at Min, is left to the next step.
    if (GlobalData::TakeBackSetAside(now) && lastTime != engine::LocalDateTime::Min())
        lastTime = std::max(lastTime, GlobalData::LatestSeen().value_or(lastTime));
    // The first check starts from the later of now and the latest seen moment, so it raises no
    // noon or day event itself.
    if (lastTime == engine::LocalDateTime::Min()) lastTime = std::max(now, GlobalData::LatestSeen().value_or(now));
    // If GlobalData accepts the rebase, counting starts again from now; otherwise the branch below
    // waits.
    if (now < lastTime && GlobalData::RebaseFarAhead(now)) lastTime = now;
    if (now < lastTime) {
        // Logged once for each time the clock falls behind, not at every check.
        if (!clockBehind)
            engine::Log::Warn("GameManager: the clock is back at {}, before {}, the latest moment seen; noon and day "
                              "wait until it passes that",
                              now.Format(), lastTime.Format());
        clockBehind = true;
        return;
    }
    clockBehind = false;
    // 11:59 at the last check and 12:00 now is a crossing. Only the hours are compared: 09:00 to
    // 13:00 the next day passes both this test and the day test, while 23:00 to 13:00 passes only
    // the day test.
    if (lastTime.hour <= 11 && now.hour >= 12) {
        OnCrossDailyOr12.Emit();
        Announce(ObserverConfig::online_cross_12);
    }
    if (now.LaterDay(lastTime)) {
        // The data changes day before the signals go out, so that listeners read the new day's
        // values.
        handleCrossDay();
        GlobalData::GameSceneData_main.HandleCrossDay();
        OnDayPass.Emit();
        OnCrossDailyOr12.Emit();
        Announce(ObserverConfig::online_cross_daily);
    }
    // Moved on last, as both tests above need the previous moment; this is also what makes a
    // crossing fire once.
    lastTime = now;
    GlobalData::NoteSeen(now);
}

void GameManager::StampLeaveTimes() {
    NoteGameSceneEntered();
    if (!hasEnteredGameScene) {
        engine::Log::Info("GameManager: no game scene entered yet; the leave times stay as they were");
        return;
    }
    // Never before the latest moment seen: a stay played on a clock set back does not make its time count twice.
    const engine::LocalDateTime now = GetWorld().Clock().Now();
    // With the clock at 10:00 and 15:00 the same day already seen, 15:00 is stamped; with nothing
    // seen yet, now is.
    const std::string left = std::max(now, GlobalData::LatestSeen().value_or(now)).Format();
    if (CurGameSceneData) CurGameSceneData->SetLeaveGameSceneTime(left);
    GlobalData::SetLeaveTime(left);
}

void GameManager::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // Does nothing once the game is initialised.
        if (IsBack) InitOnce();
        return;
    }
    IsBack = true;
    // Stamped here as well as on quit, because a mobile system may end an app in the background
    // without a quit call.
    StampLeaveTimes();
}

void GameManager::OnApplicationQuit() {
    StampLeaveTimes();
}
