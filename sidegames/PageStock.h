#pragma once
// PageStock: the trading game ("PageStock"): the stake, then 25 s on a random chart with buy and sell.
// - Open prices the stake (300 s of income, which becomes the cash) and the target (600 s) and shows the staking
//   panel; the coin stake is on only while the coins cover it.
// - A stake, with coins or by a successful advert, spends one of the day's plays, shows the chart and its
//   controls (the page can no longer be closed) and starts the game: the labels, a fresh chart, and after 1 s of
//   game time the run. A page that already staked takes no second stake.
// - The run follows StockRound on unscaled time: the chart line keeps every point passed and ends at the dot,
//   the dot's price shows, the dot's ring pulses; buy marks the bought price with the red line.
// - The game ends once (the target reached by a sell, or the last point): the page closes without announcing,
//   the result page opens with [cash, stake], and the lifetime count, task 9 and main-line quest 150 hear of it.
#include "core/BigNumber.h"
#include "engine/math/Vector.h"
#include "sidegames/StockRound.h"
#include "ui/pages/PageBase.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Random;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class ProgressBar;
class StockPosEffect;
class UILineDrawer;

class PageStock : public PageBase {
public:
    static constexpr int StakeSeconds = 300;
    static constexpr int TargetSeconds = 600;
    static constexpr float RunDelay = 1;
    static constexpr int StockTask = 9;
    static constexpr int MainLineQuest = 150;

    engine::Ref<engine::Text> text_coin, text_coin_invest, text_coin_top, text_coin_cur, text_greenDot_coin;
    engine::Ref<ProgressBar> img_progress;
    std::vector<engine::Ref<engine::Text>> text_right_list;
    engine::Ref<engine::Button> btn_buy, btn_sell, btn_invest, btn_invest_ad;
    engine::Ref<engine::Text> text_btn_invest, text_btn_invest_ad;
    engine::Ref<engine::RectTransform> panel_top;
    engine::Ref<engine::GameObject> panel_1, panel_2, panel_btn;
    engine::Ref<engine::RectTransform> rt_redLine;
    engine::Ref<UILineDrawer> line;
    engine::Ref<engine::RectTransform> green_dot;
    engine::Ref<StockPosEffect> green_dot_effect;
    // Where the chart's heights come from; tests seed their own.
    engine::Random* random = nullptr;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void OnClick_invest();
    void OnClick_ad();
    void OnClick_in();
    void OnClick_out();

    const StockRound& Round() const { return round; }
    bool IsStaked() const { return staked; }

    static void Describe(engine::ComponentFields<PageStock>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowChartPanel();
    void StartGame();
    void Run();
    void OnWaypoint(int point);
    void FollowDot();
    void Over();
    void TellLostShare() const;
    void ShowNet(const BigNumber& before);
    void Roll(const engine::Ref<engine::Text>& text, const char* id, const BigNumber& from, const BigNumber& to);

    StockRound round;
    bool staked = false;
    bool over = false;
    float runWait = -1; // game seconds left before the run, below 0 when none is pending
};
