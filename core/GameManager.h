#pragma once
// GameManager: the game's driver on the global object, kept for the whole run.
// - Init starts the services, loads the tables and the profile and picks the scene state, once per process.
// - The clock runs on unscaled time once the scene driver allows it (IsHandleOffline) and never on the loading
//   screen: every 10 s it reads the wall clock and announces noon (online_cross_12) and a new calendar day
//   (online_cross_daily, after the daily resets), noon first, and notes the moment as the latest seen. The first
//   check fires nothing; a clock behind the latest moment seen (in this run or a run before) fires nothing until
//   it passes it, logged once. A latest moment far past now is re-based to now (GlobalData::RebaseFarAhead),
//   at Init and by the clock, so a clock that was far ahead locks the days until the next one at most; once the
//   clock is back near the moment re-based away, it counts from there again (GlobalData::TakeBackSetAside).
// - A new day at entry is a date after the latest moment seen (GlobalData::LatestSeen).
// - Unused assets are released every 180 s of unscaled play, never during the frenzy.
// - Focus loss and quit stamp the leave times, with the moment or, on a clock set back, the latest moment seen;
//   only once a game scene has been entered in this process, so a focus loss on the loading screen never
//   overwrites the last stay's times.
// - The managers of the factories and of the daily tasks join the clock through the two signals, each listener
//   holding its own Connection: OnCrossDailyOr12 at noon and at a new day (after OnDayPass), OnDayPass at a new
//   day. The scene driver's day check raises OnDayPass too, and calls the factory manager itself: entry comes
//   before the managers' Start, where they connect.
#include "core/BigNumber.h"
#include "core/GameSceneData.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "engine/base/Signal.h"
#include "engine/coro/AsyncOperation.h"
#include "engine/coro/Wait.h"
#include "engine/scene/GameObject.h"
#include "engine/time/LocalDateTime.h"

#include <functional>
#include <memory>
#include <string_view>

class GameManager : public SingletonMoonBehaviour<GameManager> {
public:
    static constexpr double ClockSeconds = 10;
    static constexpr double UnloadSeconds = 180;

    // The state of the game scene being played; chosen by OnSceneChange.
    static GameSceneData* CurGameSceneData;
    // The game scene the loading screen loads; chosen by OnSceneChange.
    static std::string_view TargetGameScene;
    // Set at the first focus loss, never cleared.
    static bool IsBack;
    // The hot-sale frenzy is running.
    static bool IsCrizying;
    // Noon or a new day: the factories clear their time-profit flags.
    static engine::Signal<> OnCrossDailyOr12;
    // A new day: the daily tasks' day pass.
    static engine::Signal<> OnDayPass;
    // What a new process starts with (tests stand for a restart with it).
    static void Reset();

    // The clock may run; set by the scene driver once its offline handling is done.
    bool IsHandleOffline = false;
    // Unscaled seconds since the last clock check; the scene driver sets 9 to have the next check soon.
    double time = 0;

    static void Init();
    // Init unless the profile was already initialised in this process, then marks it initialised.
    static void InitOnce();
    // Picks the stored scene's state; a stored id that names no scene is logged and becomes the main scene's.
    static void OnSceneChange();

    // --- day check at game entry
    static void Enter();
    static void Enter_HandleDaily();
    static void Enter_HandleOfflineTime();
    // Calls ac(same calendar day as the leave time); not at all without a leave time. An unreadable leave time
    // counts as the same day.
    static void HandleDaily(const std::function<void(bool isDaily)>& ac);
    static void handleCrossDay();
    // What the day check does once it knows: load the daily counters, or reset them for a new day.
    static void ApplyDaily(bool isDaily);
    // The clock has checked the wall clock at least once in this process.
    bool ClockRan() const { return lastTime != engine::LocalDateTime::Min(); }

    // --- currency
    static void AddCoin(const BigNumber& coin, bool isTotal, bool isPlayFlyCoin, bool isFlyMsg, bool is2D,
                        engine::GameObject* origin);
    static void AddDiamond(int diamond, bool isPlayFlyDiamond, bool isFlyMsg, bool is2D, engine::GameObject* origin);

    engine::Coroutine UnloadUnusedAssets();
    // The last asset release; null until the first.
    const std::shared_ptr<engine::AsyncOperation>& Request() const { return request; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    void NoteGameSceneEntered();
    bool IsOnLoadingScreen() const;
    void CheckClock();
    void StampLeaveTimes();

    double time_unload = 0;
    engine::LocalDateTime lastTime = engine::LocalDateTime::Min();
    bool clockBehind = false;
    std::shared_ptr<engine::AsyncOperation> request;
    bool hasEnteredGameScene = false;
    Subscription sceneChange;
};
