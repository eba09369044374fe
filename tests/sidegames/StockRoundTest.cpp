/*
 * Drives a stock round without a window, through Start, Run and Advance, and checks its timing,
 * prices, trades and endings. Most trading tests use hand-made charts with flat stretches, so that
 * the price at a trade is known exactly; the timing tests use seeded random charts. A recorder
 * hooked to the round's callbacks notes the points passed and the number of endings, which is how
 * an ending reported twice would show. The last test lets scripted players trade over many charts
 * and compares the cash left with the stake.
 */
#include "sidegames/StockRound.h"

#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <vector>

using engine::Vector2;

namespace {

// Amounts keep about seven significant digits.
constexpr double kCoinRounding = 0.05;

// Turns the mantissa and power of ten back into a plain number: 2.88 at level 4 gives 28800.
// Results are compared within kCoinRounding where rounding can matter.
double Coins(const BigNumber& value) {
    return value.number * std::pow(10.0, value.level);
}

// A stake of 288 hundreds makes one unit of height cost 100.
const BigNumber kStake(28800);

// Heights in threes, so that just past points 1, 4, 7, 10 ... the dot runs flat at heights[i].
std::vector<Vector2> Steps(std::vector<float> heights) {
    // Integer division gives three points to a height, and the last height fills the rest of the
    // chart. Steps({10, 15}) puts points 0 to 2 at 10 and points 3 to 20 at 15. The list must hold
    // at least one height, because size() - 1 would wrap round on an empty one.
    std::vector<Vector2> path;
    for (int i = 0; i < StockRound::PointCount; ++i) {
        const std::size_t step = std::min<std::size_t>(static_cast<std::size_t>(i) / 3, heights.size() - 1);
        path.push_back({StockRound::grid_w * static_cast<float>(i), heights[step]});
    }
    return path;
}

// The callbacks keep the address of the recorder and of the round, so both must stay in place
// while the round is being advanced. Time is read from the round inside the callback, which gives
// the moment at which the round reports the point.
struct Recorder {
    std::vector<int> points;
    std::vector<double> times;
    int overs = 0;
    void Attach(StockRound& round) {
        round.onWaypoint = [this, &round](int point) {
            points.push_back(point);
            times.push_back(round.Elapsed());
        };
        round.onOver = [this] { ++overs; };
    }
};

// Steps the round in small frames until the dot has passed `point`.
void AdvancePast(StockRound& round, Recorder& seen, int point) {
    // The test for an empty list comes before back(), which needs an element. Stopping at IsOver
    // keeps the loop finite when the round ends before the wanted point. With steps of 0.01 s the
    // dot is still close behind the point on return, on the flat stretch where the price is known.
    while (!round.IsOver() && (seen.points.empty() || seen.points.back() < point))
        round.Advance(0.01);
}

TEST(StockRound, EveryFramingEndsOnceAtTwentyFiveSecondsHavingReportedEachPoint) {
    // The irregular frames include one of no length, which must change nothing, and one of 1.3 s.
    // Twenty stretches in 25 s take 1.25 s on average, so the long frame can pass more than one
    // point and still has to report them all in order.
    const std::vector<double> irregular{0.004, 0.031, 0.017, 0.25, 0.0, 0.09, 0.0167, 1.3, 0.033};
    struct Framing {
        const char* name;
        std::function<double(int frame)> step;
    } const framings[] = {
        {"1/60", [](int) { return 1.0 / 60; }},
        {"1/30", [](int) { return 1.0 / 30; }},
        {"irregular", [&](int frame) { return irregular[static_cast<std::size_t>(frame) % irregular.size()]; }},
    };
    std::vector<int> allPoints;
    for (int i = 0; i < StockRound::PointCount; ++i)
        allPoints.push_back(i);
    for (std::uint64_t seed : {1u, 7u, 42u, 2026u}) {
        engine::Random random(seed);
        const std::vector<Vector2> path = StockRound::MakePath(random);
        ASSERT_EQ(path.size(), 21u);
        for (std::size_t i = 0; i < path.size(); ++i) {
            EXPECT_EQ(path[i].x, 22.0f * static_cast<float>(i));
            // Heights are whole numbers from 0 to 287, so a price stays below the full stake.
            EXPECT_TRUE(path[i].y >= 0 && path[i].y < 288 && path[i].y == std::floor(path[i].y)) << path[i].y;
        }
        for (const Framing& framing : framings) {
            StockRound round;
            Recorder seen;
            seen.Attach(round);
            // A target of 1e12 is out of reach for this stake, which leaves the end of the path as
            // the way to finish.
            round.Start(kStake, BigNumber(1e12), path);
            round.Run();
            double clock = 0;
            int frame = 0;
            // The frame limit turns a round that does not end into a failed check instead of a
            // test that hangs.
            for (; frame < 100000 && !round.IsOver(); ++frame) {
                const double dt = framing.step(frame);
                clock += dt;
                round.Advance(dt);
            }
            // Advancing a finished round must not call onOver or report a point again.
            for (int extra = 0; extra < 10; ++extra)
                round.Advance(0.5);
            SCOPED_TRACE(std::string(framing.name) + " seed " + std::to_string(seed));
            EXPECT_EQ(seen.overs, 1);
            EXPECT_EQ(round.Reason(), StockRound::EndReason::pathEnd);
            // The round's own time is cut off at exactly 25, while the clock of summed frames may
            // run over by as much as the longest frame, 1.3 s. The small allowance below 25 is for
            // rounding in that sum.
            EXPECT_EQ(round.Elapsed(), 25.0);
            EXPECT_NEAR(clock, 25.0, 1.3 + 1e-9) << "ends on the frame that reaches 25 s";
            EXPECT_GE(clock, 25.0 - 1e-6);
            EXPECT_EQ(seen.points, allPoints);
            EXPECT_EQ(round.Dot(), path.back());
        }
    }
}

TEST(StockRound, TheDotKeepsOneSpeedAlongTheWholeLength) {
    engine::Random random(99);
    const std::vector<Vector2> path = StockRound::MakePath(random);
    StockRound round;
    Recorder seen;
    seen.Attach(round);
    round.Start(kStake, BigNumber(1e12), path);
    round.Run();
    while (!round.IsOver())
        round.Advance(1.0 / 60);
    // Builds the length of the path up to each point. At one speed, a point 400 along a path of
    // 1000 is due at 25 * 400 / 1000 = 10 s, however steep the stretches before it are. The
    // tolerance is one frame, since a point can be noticed no sooner than the frame that passes
    // it.
    std::vector<double> along{0};
    for (std::size_t i = 1; i < path.size(); ++i)
        along.push_back(along.back() + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
    // The starting point is reported too, so there are as many times as points; without this check
    // the loop below could read past the end of times.
    ASSERT_EQ(seen.times.size(), path.size());
    for (std::size_t i = 0; i < path.size(); ++i)
        EXPECT_NEAR(seen.times[i], 25.0 * along[i] / along.back(), 1.0 / 60 + 1e-4) << "point " << i;
}

TEST(StockRound, PricesAndLabelsAreSharesOfTheStake) {
    StockRound round;
    round.Start(kStake, BigNumber(1e12), Steps({0}));
    round.Run();
    EXPECT_EQ(Coins(round.Price()), 0) << "the bottom of the chart is free";
    // Starting again on the same object replaces the chart while the earlier round is still
    // running. No time is advanced, so the price is that of the first point: 287 units of 100 make
    // 28700.
    round.Start(kStake, BigNumber(1e12), Steps({287}));
    round.Run();
    EXPECT_NEAR(Coins(round.Price()), 28700, kCoinRounding) << "the top is 287/288 of the stake";
    EXPECT_NEAR(Coins(round.Unit()), 100, kCoinRounding);
    // The axis has seven equal steps up to the whole stake: label 1 is about 4114.29 and label 7
    // is 28800.
    for (int i = 1; i <= 7; ++i)
        EXPECT_NEAR(Coins(round.AxisLabel(i)), 28800.0 * i / 7, kCoinRounding) << i;
}

TEST(StockRound, TradesAddUpToTheNetAndItsShareOfTheTarget) {
    StockRound round;
    Recorder seen;
    seen.Attach(round);
    // The four heights are the prices of two trades. Buying at 10 and selling at 15 takes cash
    // from 28800 to 27800 and then 29300, a net of 500. Buying at 14 and selling at 11 gives 27900
    // and then 29000, which brings the net down to 200, or 0.02 of the target of 10000.
    round.Start(kStake, BigNumber(10000), Steps({10, 15, 14, 11}));
    round.Run();
    EXPECT_TRUE(round.BuyOn());
    EXPECT_FALSE(round.SellOn());
    EXPECT_FALSE(round.Sell()) << "nothing held";

    AdvancePast(round, seen, 1);
    ASSERT_TRUE(round.Buy());
    EXPECT_FALSE(round.Buy()) << "one unit at a time";
    EXPECT_NEAR(Coins(round.Cash()), 27800, kCoinRounding);
    EXPECT_FALSE(round.BuyOn());
    EXPECT_TRUE(round.SellOn());
    AdvancePast(round, seen, 4);
    ASSERT_TRUE(round.Sell());
    EXPECT_NEAR(Coins(round.Net()), 500, kCoinRounding);
    AdvancePast(round, seen, 7);
    ASSERT_TRUE(round.Buy());
    AdvancePast(round, seen, 10);
    ASSERT_TRUE(round.Sell());
    EXPECT_NEAR(Coins(round.Net()), 200, kCoinRounding);
    EXPECT_FALSE(round.NetIsLoss());
    EXPECT_NEAR(round.Progress(), 0.02f, 1e-5);
    EXPECT_NEAR(Coins(round.Cash()), 29000, kCoinRounding);
    EXPECT_EQ(seen.overs, 0);
}

TEST(StockRound, ReachingTheTargetEndsAtOnceAndThePathEndCannotEndItAgain) {
    StockRound round;
    Recorder seen;
    seen.Attach(round);
    // One trade from 10 to 15 earns 500, more than the target of 400. The round therefore ends
    // inside Sell, without waiting for the next Advance, and progress stays at 1 although 500 /
    // 400 is 1.25.
    round.Start(kStake, BigNumber(400), Steps({10, 15}));
    round.Run();
    AdvancePast(round, seen, 1);
    round.Buy();
    AdvancePast(round, seen, 4);
    ASSERT_TRUE(round.Sell());
    EXPECT_EQ(seen.overs, 1);
    EXPECT_EQ(round.Reason(), StockRound::EndReason::target);
    EXPECT_GE(Coins(round.Cash()), 28800 + 400);
    EXPECT_FLOAT_EQ(round.Progress(), 1);
    const double cash = Coins(round.Cash());
    // A hundred seconds would carry the dot over the rest of the path, so a second ending or a
    // late trade would show in the checks that follow.
    round.Advance(100);
    EXPECT_FALSE(round.Buy());
    EXPECT_FALSE(round.Sell());
    EXPECT_EQ(seen.overs, 1);
    EXPECT_EQ(Coins(round.Cash()), cash);
    EXPECT_LT(seen.points.back(), 20) << "the dot stopped where the round ended";
}

TEST(StockRound, ASellInTheLastFrameStillEndsTheRoundOnce) {
    StockRound round;
    Recorder seen;
    seen.Attach(round);
    // The rise to 15 begins at point 18, so a sale at the end would earn 500 and pass the target
    // of 400. Point 20 and the path's end fall in the same Advance, however, and the sale that
    // follows is refused. The 1000 paid for the unit does not come back, which leaves 27800.
    round.Start(kStake, BigNumber(400), Steps({10, 10, 10, 10, 10, 10, 15}));
    round.Run();
    AdvancePast(round, seen, 1);
    round.Buy();
    AdvancePast(round, seen, 20);
    EXPECT_EQ(round.Reason(), StockRound::EndReason::pathEnd);
    EXPECT_FALSE(round.Sell()) << "the path's end came first in this frame";
    EXPECT_EQ(seen.overs, 1);
    EXPECT_NEAR(Coins(round.Cash()), 27800, kCoinRounding) << "the unit still held is lost";
    EXPECT_LT(round.Cash(), round.Stake());
}

TEST(StockRound, AfterTheFirstSellTheBuyControlStaysOnButATooDearBuyDoesNothing) {
    StockRound round;
    Recorder seen;
    seen.Attach(round);
    // Buying at 287 costs 28700 and leaves 100; selling at height 0 brings in nothing. At height
    // 10 a unit costs 1000, more than the 100 in hand, so Buy must refuse and leave the cash as it
    // is even though BuyOn is true. Progress stays at 0 for a loss instead of going negative.
    round.Start(kStake, BigNumber(1e12), Steps({287, 0, 10}));
    round.Run();
    AdvancePast(round, seen, 1);
    ASSERT_TRUE(round.Buy());
    AdvancePast(round, seen, 4);
    ASSERT_TRUE(round.Sell());
    EXPECT_NEAR(Coins(round.Cash()), 100, kCoinRounding);
    EXPECT_TRUE(round.NetIsLoss());
    EXPECT_EQ(round.Progress(), 0);
    AdvancePast(round, seen, 7);
    EXPECT_GT(round.Price(), round.Cash());
    EXPECT_TRUE(round.BuyOn());
    EXPECT_FALSE(round.Buy());
    EXPECT_NEAR(Coins(round.Cash()), 100, kCoinRounding);
}

// Scripted players over seeded charts; the rates are printed for the record.
TEST(StockRound, ScriptedTradersWinLoseAndDrawAsTheirPlayDecides) {
    enum class Policy { idle, foresight, dipBuyer, random, holder };
    struct Rates {
        const char* name;
        Policy policy;
        int wins = 0, losses = 0, draws = 0;
        double cashInStakes = 0;
    };
    std::vector<Rates> traders{{"never trades", Policy::idle},
                               {"knows the chart", Policy::foresight},
                               {"buys after a fall, sells after a rise", Policy::dipBuyer},
                               {"taps at random", Policy::random},
                               {"buys once and holds", Policy::holder}};
    constexpr int kRounds = 2000;
    const BigNumber stake(300000);
    const BigNumber target(600000);
    for (Rates& trader : traders) {
        // Both generators start afresh for each trader, so the five are compared on the same 2000
        // charts. Taps draw from a generator of their own, because drawing from the chart
        // generator would change the charts that follow.
        engine::Random charts(1234);
        engine::Random taps(99);
        for (int game = 0; game < kRounds; ++game) {
            StockRound round;
            const std::vector<Vector2> path = StockRound::MakePath(charts);
            int at = 0;
            // Holds the last point passed, so a decision is about the stretch that the dot is on
            // now.
            round.onWaypoint = [&](int point) { at = point; };
            round.Start(stake, target, path);
            round.Run();
            while (!round.IsOver()) {
                // At the last point there is no next height; using the current one makes the chart
                // look flat there and causes no trade.
                const float next = at + 1 < static_cast<int>(path.size()) ? path[at + 1].y : path[at].y;
                const float here = path[at].y;
                switch (trader.policy) {
                case Policy::idle:
                    break;
                case Policy::foresight: // buy at the foot of a rise, sell at its top
                    if (!round.Holding() && next > here) round.Buy();
                    if (round.Holding() && next < here) round.Sell();
                    break;
                case Policy::dipBuyer:
                    // The test for at > 0 comes first because the first point has none before it
                    // to compare with.
                    if (at > 0 && !round.Holding() && here < path[at - 1].y) round.Buy();
                    if (at > 0 && round.Holding() && here > path[at - 1].y) round.Sell();
                    break;
                case Policy::random:
                    // About one frame in sixty brings a tap, roughly one a second at this frame
                    // length. A tap sells when a unit is held and tries to buy otherwise.
                    if (taps.Range(0, 60) == 0) round.Holding() ? round.Sell() : round.Buy();
                    break;
                case Policy::holder:
                    // Cash equal to the stake marks a player who has paid nothing yet. The
                    // purchase comes before the first Advance, at the height of point 0, and no
                    // sale follows.
                    if (!round.Holding() && round.Cash() == round.Stake()) round.Buy();
                    break;
                }
                round.Advance(1.0 / 60);
            }
            // A unit still held counts for nothing here, as only cash is compared with the stake.
            if (round.Cash() > round.Stake())
                ++trader.wins;
            else if (round.Cash() < round.Stake())
                ++trader.losses;
            else
                ++trader.draws;
            trader.cashInStakes += Coins(round.Cash()) / Coins(stake);
        }
        std::cout << "[ rates    ] " << trader.name << ": win " << 100.0 * trader.wins / kRounds << " %, lose "
                  << 100.0 * trader.losses / kRounds << " %, equal " << 100.0 * trader.draws / kRounds << " %, cash "
                  << trader.cashInStakes / kRounds << " stakes\n";
        EXPECT_EQ(trader.wins + trader.losses + trader.draws, kRounds);
    }
    // The bounds cover the traders whose result follows from their rule; for the dip buyer and the
    // random one the rates are just printed. A limit of 95 in 100 means more than 1900 of the 2000
    // rounds. The holder can miss a loss when a chart opens at height 0, where the unit is free
    // and the round ends equal.
    EXPECT_EQ(traders[0].draws, kRounds) << "no trade, no change";
    EXPECT_GT(traders[1].wins, kRounds * 95 / 100) << "buying before each rise wins";
    EXPECT_EQ(traders[1].losses, 0);
    EXPECT_GT(traders[4].losses, kRounds * 95 / 100) << "a unit held to the end is lost";
}

} // namespace
