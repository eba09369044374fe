#pragma once
// GameSceneDriver: what the two game scenes' drivers share: entry, day handling and the time away.
// - Created: the scene is the shown one, its state has a start time, and the global object exists.
// - A stay's times: from the later of the state's leave time (stamped never before the latest moment seen,
//   GameManager) and the latest moment seen (a kill stamps no leave time), to the state's start time.
// - The day check: another day when the start's date is after the leave's (missing or unreadable times: the same
//   day), so a clock set back is the same day until it passes the date it was left. On a return to the game,
//   when the clock ran in the stay that was left it is always the same day: the clock already reset a midnight
//   within the stay, and its next check (about 1 s later) resets a day that began while away, once and keeping
//   the new-user flag. When the clock never ran, it is another day when today is after the leave's date or the
//   stay was left on a later date than it began.
// - Time away: the whole seconds from the stay's leave to its start (none when the start is not later; the clock
//   set back pays nothing and changes no boost) count the double-profit and secretary times down; the scene then
//   decides what the absence earns. The start is noted as seen in the same store commit, so a kill leaves the
//   span paid and counted, or neither. The clock then starts (or goes on), checking about 1 s later.
// - A return after a focus loss renews the start times and runs the day check and the time away again.
#include "core/GameSceneData.h"
#include "core/SceneSwitchManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/time/LocalDateTime.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Image;
} // namespace engine

class GameSceneDriver : public engine::Behaviour {
public:
    static constexpr double ClockAfterOffline = 9;

    // Same day on a return: see the class comment. An unreadable or missing leave time is the same day.
    static bool IsSameDayOnResume(const std::string& leaveTime, const engine::LocalDateTime& stayStart,
                                  const engine::LocalDateTime& now, bool clockRan);

    void Enter_HandleDaily();
    void HandleDaily(const std::function<void(bool isDaily)>& ac) const;
    void Enter_HandleOfflineTime(bool isLogin);
    void HandleOfflineTime(bool isLogin, const std::function<void()>& ac);
    void UpdateStartGameTime();

    engine::Ref<engine::GameObject> panel_testGame_watermark;
    engine::Ref<engine::Image> panel_fade;

protected:
    GameSceneDriver(EnGameSceneType type, GameSceneData& state);

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    GameSceneData& State() const { return state; }
    // The state's leave and start times, or nothing when either is missing or unreadable.
    struct Stay {
        engine::LocalDateTime leave;
        engine::LocalDateTime start;
    };
    std::optional<Stay> ReadStay() const;

    virtual void OnDaily(bool isDaily) = 0;
    // The absence of s seconds (s > 0), after the boosts counted it down; ds is the part in double profit.
    virtual void OnTimeAway(int s, int ds) = 0;
    void DestroyWatermark();

private:
    void LogUnreadable() const;
    void CountTimeAway();
    void ResumeDaily(const engine::LocalDateTime& now, bool clockRan);

    EnGameSceneType type;
    GameSceneData& state;
    // The unreadable times last logged: the stay is read several times an entry, and logged once.
    mutable std::string unreadableLogged;
};
