/*
 * Plays one round of a price game: a dot runs along a path, its height is the price, and one share
 * at a time is bought and sold. Start loads the stake, target and path, Run sets the dot off, and
 * Advance moves it with each frame. Buy and Sell trade at the current Price. End closes the round,
 * either at the path's end or when a sale brings the net gain to the target.
 */
#include "sidegames/StockRound.h"

#include "engine/platform/Random.h"
#include "sidegames/BigShare.h"

#include <algorithm>
#include <cmath>

std::vector<engine::Vector2> StockRound::MakePath(engine::Random& random) {
    std::vector<engine::Vector2> path;
    for (int i = 0; i < PointCount; ++i)
        path.push_back({grid_w * static_cast<float>(i), static_cast<float>(random.Range(0, PathHeight))});
    return path;
}

void StockRound::Start(BigNumber stake, BigNumber target, std::vector<engine::Vector2> path) {
    // The callbacks are lifted out because the assignment below resets every field, and they have
    // to survive from round to round.
    auto keepWaypoint = std::move(onWaypoint);
    auto keepOver = std::move(onOver);
    *this = StockRound();
    onWaypoint = std::move(keepWaypoint);
    onOver = std::move(keepOver);
    coin_benjing = stake;
    coin_invest = stake;
    coin_top = target;
    // A dot at PathHeight costs the whole stake; with a stake of 1000, half that height costs 500.
    unit_bigNumber = stake / static_cast<double>(PathHeight);
    greenDotPath = std::move(path);
    dot = greenDotPath.empty() ? engine::Vector2{} : greenDotPath.front();
}

void StockRound::Run() {
    if (running || IsOver() || greenDotPath.empty()) return;
    std::vector<engine::Vector3> rest;
    // The first point is passed apart as the start, so waypoint i of the path has its distance at
    // index i - 1.
    for (std::size_t i = 1; i < greenDotPath.size(); ++i)
        rest.push_back({greenDotPath[i].x, greenDotPath[i].y, 0});
    const engine::Vector2 first = greenDotPath.front();
    geometry = engine::PathGeometry({first.x, first.y, 0}, rest, engine::PathType::Linear, 1);
    running = true;
    elapsed = 0;
    reached = 0;
    dot = first;
    if (onWaypoint) onWaypoint(0);
    Advance(0);
}

void StockRound::Advance(double unscaledSeconds) {
    if (!running || IsOver()) return;
    elapsed = std::min(RunSeconds, elapsed + std::max(0.0, unscaledSeconds));
    // Float sums of frame times fall a hair short of the whole; that hair is the end.
    if (RunSeconds - elapsed < 1e-9) elapsed = RunSeconds;
    const float distance = static_cast<float>(elapsed / RunSeconds) * geometry.Length();
    const engine::Vector3 at = geometry.PointAt(elapsed == RunSeconds ? geometry.Length() : distance);
    dot = {at.x, at.y};
    if (curOperation == emOperationType::buy) buyOn = !(Price() > coin_invest);
    const auto& marks = geometry.WaypointDistances();
    // A long frame can pass several waypoints, and each is reported in order. At the end of the
    // run the rest are reported without comparing distances, so rounding cannot lose the last one.
    while (reached + 1 < static_cast<int>(greenDotPath.size())) {
        const int next = reached + 1;
        const auto mark = static_cast<std::size_t>(next - 1);
        const bool passed = elapsed == RunSeconds || (mark < marks.size() && marks[mark] <= distance);
        if (!passed) break;
        reached = next;
        if (onWaypoint) onWaypoint(next);
    }
    if (elapsed == RunSeconds) End(EndReason::pathEnd);
}

BigNumber StockRound::Price() const {
    return unit_bigNumber * static_cast<double>(std::max(0.0f, dot.y));
}

bool StockRound::Buy() {
    if (!running || IsOver() || holding) return false;
    const BigNumber price = Price();
    // Tested against the price at this moment, not against buyOn, which was last set in an earlier
    // step.
    if (coin_invest < price) return false;
    buyOn = false;
    sellOn = true;
    coin_invest = coin_invest - price;
    coin_buy = price;
    holding = true;
    curOperation = emOperationType::sell;
    return true;
}

bool StockRound::Sell() {
    if (!running || IsOver() || !holding) return false;
    buyOn = true;
    sellOn = false;
    coin_sell = Price();
    coin_invest = coin_invest + coin_sell;
    holding = false;
    if (coin_sell >= coin_buy)
        coin_curWin = coin_curWin + (coin_sell - coin_buy);
    else
        coin_kuisun = coin_kuisun + (coin_buy - coin_sell);
    // cha_cur is the size of the net result, without a sign. Buying at 300 and selling at 450
    // gives a gain of 150; a later loss of 50 leaves 100. Only a net gain can meet the target.
    if (coin_curWin >= coin_kuisun) {
        cha_cur = coin_curWin - coin_kuisun;
        if (cha_cur >= coin_top) End(EndReason::target);
    } else {
        cha_cur = coin_kuisun - coin_curWin;
    }
    return true;
}

float StockRound::Progress() const {
    if (NetIsLoss()) return 0;
    return std::clamp(BigShare(cha_cur, coin_top), 0.0f, 1.0f);
}

void StockRound::End(EndReason why) {
    // The first reason stands. The state is settled before onOver runs, so the listener sees a
    // finished round.
    if (IsOver()) return;
    reason = why;
    running = false;
    buyOn = false;
    sellOn = false;
    if (onOver) onOver();
}
