#pragma once
// MainScene: the driver of the scene that is played.
// - Created: the scene's managers are initialised in the order the program registered (UseManagers; entries
//   this build lacks are skipped with a log line, a manager missing from the scene is logged), then the scene is
//   entered.
// - Entry, once the tutorial is over: the pending announcement page, the day handling, the payment of what an
//   earlier run's offline page offered and nobody claimed (its base amount, with a toast; a sum above what one
//   offer can hold at today's income and cap is damage, logged and let go), the time away, and the sign-in page
//   while today's reward is untaken.
// - Same day: the daily values are loaded; a noon passed while away clears the factories' time-profit flags.
//   Another day: the scene's daily reset, the tasks' day pass and the factories' flags.
// - Time away is priced by the factories (GetOfflineProfit: s seconds plus ds in double profit), s capped at the
//   profile's offline minutes and ds not capped. Up to 300 s is paid at once; more is offered on
//   "PageOfflineProfit" (profit, s) once the tutorial is over, and stored as owed (GlobalData::OfflineOwed) until
//   the page pays it. The whole absence also runs the scratch cards'
//   countdown on.
// - Started: the watermark goes, the scene fades in from black (1 s, unscaled) and the music plays.
#include "core/BigNumber.h"
#include "core/GameSceneDriver.h"
#include "engine/platform/Log.h"

#include <functional>
#include <span>
#include <string_view>

namespace engine {
template <class T> class ComponentFields;
}

// One manager the scene starts: its name and how it is started; without a start it is not part of this build.
struct SceneManagerEntry {
    std::string_view name;
    void (*init)(std::string_view name) = nullptr;

    template <class Manager> static constexpr SceneManagerEntry Of(std::string_view name) {
        return {name, [](std::string_view missing) {
                    if (Manager* manager = Manager::Instance())
                        manager->Init();
                    else
                        engine::Log::Error("MainScene Init: the scene has no {}", missing);
                }};
    }
};

class MainScene : public GameSceneDriver {
public:
    static constexpr int PaidAtOnceSeconds = 300;
    static constexpr int GuideOverStep = 11;
    static constexpr double FadeSeconds = 1;

    MainScene();

    // The managers Init starts, in order; the entries must outlive their use.
    static void UseManagers(std::span<const SceneManagerEntry> managers);

    void Init();
    void Enter();
    void HandleCross12(const std::function<void(bool crossed)>& ac) const;
    void PlayFade(std::function<void()> ac, std::function<void()> ac_complete);

    static void Describe(engine::ComponentFields<MainScene>& fields);

protected:
    void Awake() override;
    void Start() override;
    void OnDaily(bool isDaily) override;
    void OnTimeAway(int s, int ds) override;

private:
    void PayOwedOffline();
    static BigNumber MostOwedOffline();
    engine::Coroutine FadeIn();
    engine::Coroutine Fade(std::function<void()> ac, std::function<void()> ac_complete);
    engine::Coroutine FadeAlpha(float from, float to);
    void SetFadeAlpha(float alpha);
};
