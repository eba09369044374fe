/*
 * Handles arrival in a game scene: Awake makes sure there is a start time, the day check compares
 * it with the end of the last stay, and the time-away step counts the gap. The day check must come
 * first, because the time-away step notes the start as seen, and ReadStay would then find neither
 * a gap nor a new day. A return after a focus loss takes a fresh start time, but judges the day
 * from the stay just left.
 */
#include "core/GameSceneDriver.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

GameSceneDriver::GameSceneDriver(EnGameSceneType type, GameSceneData& state) : type(type), state(state) {}

// With a clock that never ran, a stay from Monday 23:00 to Tuesday 01:00, resumed Tuesday 09:00,
// is another day through the second test, although today is still the leave's date.
bool GameSceneDriver::IsSameDayOnResume(const std::string& leaveTime, const engine::LocalDateTime& stayStart,
                                        const engine::LocalDateTime& now, bool clockRan) {
    const auto leave = engine::LocalDateTime::Parse(leaveTime);
    if (!leave || clockRan) return true;
    return !now.LaterDay(*leave) && !leave->LaterDay(stayStart);
}

void GameSceneDriver::Awake() {
    SceneSwitchManager::CurrentGameScene = type;
    if (state.StartGameSceneTime().empty()) state.SetStartGameSceneTime(GetWorld().Clock().Now().Format());
    const engine::Transform& at = GetGameObject().GetTransform();
    GameContext::EnsureGlobal(GetWorld(), engine::Placement{at.Position(), at.RotationZ()});
}

void GameSceneDriver::DestroyWatermark() {
    if (panel_testGame_watermark) GetWorld().Destroy(*panel_testGame_watermark);
}

// The separator keeps pairs such as "ab", "c" and "a", "bc" apart; a different pair is logged
// again.
void GameSceneDriver::LogUnreadable() const {
    std::string times = state.LeaveGameSceneTime() + '\0' + state.StartGameSceneTime();
    if (times == unreadableLogged) return;
    engine::Log::Error("HandleOfflineTime_main error: unreadable leave \"{}\" or start \"{}\" time",
                       engine::LogText(state.LeaveGameSceneTime()), engine::LogText(state.StartGameSceneTime()));
    unreadableLogged = std::move(times);
}

std::optional<GameSceneDriver::Stay> GameSceneDriver::ReadStay() const {
    if (state.StartGameSceneTime().empty()) return std::nullopt;
    const auto start = engine::LocalDateTime::Parse(state.StartGameSceneTime());
    const auto leave = engine::LocalDateTime::Parse(state.LeaveGameSceneTime());
    if (!start || (!leave && !state.LeaveGameSceneTime().empty())) {
        LogUnreadable();
        return std::nullopt;
    }
    // After a kill the leave time is that of the last clean exit; the latest moment seen covers what was played since.
    const auto seen = GlobalData::LatestSeen();
    if (!leave && !seen) return std::nullopt;
    // Left at 10:00, last seen at 12:00 and started at 13:00 gives one hour away, not three.
    return Stay{leave && seen ? std::max(*leave, *seen) : leave.value_or(seen.value_or(*start)), *start};
}

void GameSceneDriver::HandleDaily(const std::function<void(bool isDaily)>& ac) const {
    const auto stay = ReadStay();
    ac(!stay || !stay->start.LaterDay(stay->leave));
}

void GameSceneDriver::Enter_HandleDaily() {
    HandleDaily([this](bool isDaily) { OnDaily(isDaily); });
}

// The inner block ends the commit before ac runs. ac is called even when no time was counted, so
// the clock starts on a first entry too.
void GameSceneDriver::HandleOfflineTime(bool, const std::function<void()>& ac) {
    {
        // What the time away pays and moves is stored with the note that it is counted, or none of it is.
        const LocalSave::OneCommit commit;
        CountTimeAway();
        if (const auto start = engine::LocalDateTime::Parse(state.StartGameSceneTime())) GlobalData::NoteSeen(*start);
    }
    if (ac) ac();
}

void GameSceneDriver::CountTimeAway() {
    const auto stay = ReadStay();
    if (!stay || stay->start <= stay->leave) return;
    const auto away = engine::LocalDateTime::SecondsBetween(stay->leave, stay->start);
    const int s = static_cast<int>(std::min<std::int64_t>(away, std::numeric_limits<int>::max()));
    engine::Log::Info("HandleOfflineTime_main_second:{}", s);
    if (s <= 0) return;
    // Taken before the boost is lowered: 300 s away with 120 s left gives ds 120, then the setter
    // turns 120 - 300 into 0 and sends the end event.
    const int ds = state.DoubleTime() > 0 ? std::min(s, state.DoubleTime()) : 0;
    if (state.DoubleTime() > 0) state.SetDoubleTime(state.DoubleTime() - s);
    if (state.MishuTime() > 0) state.SetMishuTime(state.MishuTime() - s);
    OnTimeAway(s, ds);
}

void GameSceneDriver::Enter_HandleOfflineTime(bool isLogin) {
    HandleOfflineTime(isLogin, [] {
        if (GameManager* manager = GameManager::Instance()) {
            manager->time = ClockAfterOffline;
            manager->IsHandleOffline = true;
        }
    });
}

// Reads the times of the stay just left, so it must run before the start times are replaced.
void GameSceneDriver::ResumeDaily(const engine::LocalDateTime& now, bool clockRan) {
    if (!GlobalData::LeaveTime().empty())
        GameManager::ApplyDaily(IsSameDayOnResume(GlobalData::LeaveTime(), GlobalData::StartTime, now, clockRan));
    const auto stayStart = engine::LocalDateTime::Parse(state.StartGameSceneTime());
    const bool sceneTimesKnown = !state.LeaveGameSceneTime().empty() && stayStart;
    OnDaily(!sceneTimesKnown || IsSameDayOnResume(state.LeaveGameSceneTime(), *stayStart, now, clockRan));
}

// One reading of the clock serves the day check and both start times, so they agree on now. The
// moment set aside is taken back first because the latest moment seen helps decide where the
// absence begins.
void GameSceneDriver::UpdateStartGameTime() {
    const engine::LocalDateTime now = GetWorld().Clock().Now();
    GlobalData::TakeBackSetAside(now);
    const GameManager* manager = GameManager::Instance();
    ResumeDaily(now, manager && manager->ClockRan());
    GlobalData::StartTime = now;
    state.SetStartGameSceneTime(now.Format());
    GameManager::Enter_HandleOfflineTime();
    Enter_HandleOfflineTime(false);
}

// The focus gained at launch, before any focus loss, is not a return and is ignored.
void GameSceneDriver::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && GameManager::IsBack) UpdateStartGameTime();
}
