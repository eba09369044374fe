#pragma once
// StockRound: the rules of one round of the trading game, apart from its page.
// - Start: the cash is the stake, a price unit is stake / 288, and the chart is 21 points 22 apart with heights
//   drawn from [0, 288). Nothing moves until Run.
// - Run puts the dot on the first point; Advance moves it by unscaled seconds through the rest at one even speed
//   along the whole length, so it reaches the last point exactly RunSeconds after Run whatever the frames were.
//   Each point is reported once as the dot reaches it (0 at Run), in order, even when one step passes several.
// - The price is unit × the dot's path height. Until the first buy the buy control follows the price (on while
//   the cash covers it); from then on buys and sells switch the two controls. One unit is held at a time.
// - A sell adds to the gains or the losses; when the gains lead, the net is their difference and reaching the
//   target ends the round. Otherwise the round ends when the dot reaches the last point; a unit still held then
//   is lost (HeldPrice says what it cost, for the page to tell). The round ends once: later steps, buys and
//   sells change nothing.
#include "core/BigNumber.h"
#include "engine/math/Vector.h"
#include "engine/tween/PathGeometry.h"

#include <functional>
#include <vector>

namespace engine {
class Random;
} // namespace engine

class StockRound {
public:
    enum class emOperationType { buy = 0, sell = 1 };
    enum class EndReason { none, target, pathEnd };

    static constexpr int PointCount = 21;
    static constexpr float grid_w = 22;
    static constexpr int PathHeight = 288;
    static constexpr double RunSeconds = 25;
    static constexpr engine::Vector2 offset{220, 144};

    std::function<void(int point)> onWaypoint;
    std::function<void()> onOver;

    static std::vector<engine::Vector2> MakePath(engine::Random& random);

    // Taken by value: a restart passes the round's own stake and target.
    void Start(BigNumber stake, BigNumber target, std::vector<engine::Vector2> path);
    void Run();
    void Advance(double unscaledSeconds);
    bool Buy();
    bool Sell();

    // The dot in path coordinates (the chart subtracts `offset`).
    engine::Vector2 Dot() const { return dot; }
    BigNumber Price() const;
    // The i-th price label, counting from 1: i sevenths of the stake.
    BigNumber AxisLabel(int i) const { return coin_benjing * i / 7.0; }
    // The net result as a share of the target, 0 while the losses lead and 1 when too large to show.
    float Progress() const;
    bool NetIsLoss() const { return coin_kuisun > coin_curWin; }

    const std::vector<engine::Vector2>& Path() const { return greenDotPath; }
    const BigNumber& Stake() const { return coin_benjing; }
    const BigNumber& Cash() const { return coin_invest; }
    const BigNumber& Target() const { return coin_top; }
    const BigNumber& Net() const { return cha_cur; }
    const BigNumber& Unit() const { return unit_bigNumber; }
    emOperationType Operation() const { return curOperation; }
    bool BuyOn() const { return buyOn; }
    bool SellOn() const { return sellOn; }
    bool Holding() const { return holding; }
    // What the unit held cost; zero when none is held.
    BigNumber HeldPrice() const { return holding ? coin_buy : BigNumber::Zero; }
    bool Running() const { return running; }
    bool IsOver() const { return reason != EndReason::none; }
    EndReason Reason() const { return reason; }
    double Elapsed() const { return elapsed; }

private:
    void End(EndReason why);

    std::vector<engine::Vector2> greenDotPath;
    engine::PathGeometry geometry;
    BigNumber coin_benjing, coin_invest, coin_top, coin_curWin, coin_kuisun, coin_buy, coin_sell, unit_bigNumber,
        cha_cur;
    emOperationType curOperation = emOperationType::buy;
    engine::Vector2 dot;
    double elapsed = 0;
    int reached = -1;
    bool running = false;
    bool holding = false;
    bool buyOn = false;
    bool sellOn = false;
    EndReason reason = EndReason::none;
};
