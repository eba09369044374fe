#pragma once
// Panel_star: the star meter of the main screen, and the driver of the hot sale (the frenzy) it starts.
// - The meter shows curStarNum / StarMaxNum (bar 88 x 16 at full); full, it reads "开启热卖" and pulses.
// - A tap on a full meter starts the frenzy, first through the double-profit reminder: once per life of the
//   meter, only from the third factory on and only while no double profit runs; the frenzy starts when the
//   reminder closes, or at once when the reminder cannot be shown.
// - Start: IsCrizying is set; the slider brings the newest factory on screen first (at once when there is no
//   slider to ask). The price is StarMaxNum stars (10 the first time, then 20; stars beyond are kept) and the
//   bonus is hotSaleTimeSpan seconds of income, priced when the frenzy is paid for.
// - Running (after the opening showcase): the game runs at time scale 2 for hotSaleTimeSpan seconds of real
//   time while the bonus is paid bit by bit through the silent adds; the last step pays the rest, so the sum is
//   exactly HotSaleCoin. At the end the speed is back to 1, IsCrizying is cleared and the summary page is asked.
// - A meter that goes away mid-frenzy puts the speed back and clears IsCrizying.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class Panel_star : public engine::Behaviour {
public:
    static constexpr float BarWidth = 88;
    static constexpr float BarHeight = 16;
    static constexpr int ReminderFromFactory = 3;
    static constexpr int MainLineQuest = 60;
    static constexpr double FrenzyTimeScale = 2;

    Panel_star() = default;
    // Its listener belongs to this one object.
    Panel_star(const Panel_star&) = delete;
    Panel_star& operator=(const Panel_star&) = delete;

    engine::Ref<engine::Text> text_star_progress;
    engine::Ref<engine::RectTransform> img_star_progress;
    engine::Ref<engine::Image> img_star;
    engine::Ref<engine::GameObject> starEffect;
    engine::Ref<engine::Text> text_cur_hotSale_income;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::Button> btn_begin;
    bool isTipHotSale = false;

    void onHandleStarChange();
    void SetProgress(int cur, int top);
    void OnClick_begin();
    void begin();
    void crizy();
    void BeginCrizy();
    void StopCrixy();

    bool IsRunning() const { return running; }
    const BigNumber& Paid() const { return paid; }

    static void Describe(engine::ComponentFields<Panel_star>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartRunning();
    void ShowRemaining(float x);
    void End();
    void ShowPulse(bool shown);
    void SetBar(float fraction);

    Subscription starChange;
    bool running = false;
    float x = 1;
    double elapsed = 0;
    BigNumber paid;
};
