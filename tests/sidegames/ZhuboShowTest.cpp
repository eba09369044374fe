/*
 * Checks the rules of the live-stream sale without a page: the heat as a function of time, the
 * band a heat falls in, and what three sales add up to. Heat and Band need no show, so they are
 * tested directly, also together over one period of taps. The last test plays every combination of
 * bands through a new show.
 */
#include "sidegames/ZhuboShow.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

namespace {

// Amounts keep about seven significant digits.
constexpr double kCoinRounding = 0.05;

double Coins(const BigNumber& value) {
    return value.number * std::pow(10.0, value.level);
}

TEST(ZhuboShow, TheHeatSweepsUpAndDownEveryTwoSeconds) {
    // Heat rises by 168 in the first second and falls back in the next, so 0.25 s gives 42 and 1.5
    // s gives 84 again. A time before the start gives 0.
    const std::pair<double, float> points[] = {{0, 0},    {0.25, 42}, {0.5, 84}, {1, 168},
                                               {1.5, 84}, {2, 0},     {2.5, 84}, {-1, 0}};
    for (const auto& [seconds, heat] : points)
        EXPECT_NEAR(ZhuboShow::Heat(seconds), heat, 1e-3) << seconds;
}

TEST(ZhuboShow, BandsMeetAtTheirBoundsAndRestCountsAsTheLowest) {
    // A bound belongs to the band above it: 84 is already band 2 and 134.4 already band 3. They
    // lie at 50 and 80 percent of the peak of 168.
    const std::pair<float, int> cases[] = {{-5, 1}, {0, 1}, {83.99f, 1}, {84, 2}, {134.3f, 2}, {134.4f, 3}, {168, 3}};
    for (const auto& [heat, band] : cases)
        EXPECT_EQ(ZhuboShow::Band(heat), band) << heat;
    EXPECT_EQ(ZhuboShow::TipSprite(1), "zhibo_2");
    EXPECT_EQ(ZhuboShow::TipSprite(2), "zhibo_9");
    EXPECT_EQ(ZhuboShow::TipSprite(3), "zhibo_6");
}

TEST(ZhuboShow, TapsSpreadOverOnePeriodFallHalfLowThirtyMidTwentyHigh) {
    constexpr int kTaps = 200000;
    // Heat changes at a steady rate, so a band's share of time equals its share of the height: 84,
    // 50.4 and 33.6 out of 168 are 50, 30 and 20 percent. The tolerance of 0.01 percent allows 20
    // taps of the 200000.
    std::map<int, int> bands;
    for (int i = 0; i < kTaps; ++i)
        ++bands[ZhuboShow::Band(ZhuboShow::Heat(2.0 * i / kTaps))];
    EXPECT_NEAR(100.0 * bands[1] / kTaps, 50, 0.01);
    EXPECT_NEAR(100.0 * bands[2] / kTaps, 30, 0.01);
    EXPECT_NEAR(100.0 * bands[3] / kTaps, 20, 0.01);
}

TEST(ZhuboShow, EveryTripleOfBandsEndsAsItsPercentsSay) {
    // Bands count from 1, so entry 0 of both arrays is there to fill the place and is not used.
    const std::array<float, 4> heatOf{0, 40, 100, 150};
    const std::array<int, 4> percentOf{0, 20, 35, 45};
    const BigNumber target(300000);
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            for (int c = 1; c <= 3; ++c) {
                ZhuboShow show;
                show.Begin(target);
                EXPECT_EQ(show.Sale(heatOf[a]), a);
                EXPECT_EQ(show.Sale(heatOf[b]), b);
                // Even two sales in the highest band make just 90 percent, so the show has to go
                // on to the third.
                EXPECT_FALSE(show.IsOver());
                EXPECT_EQ(show.Sale(heatOf[c]), c);
                const int sum = percentOf[a] + percentOf[b] + percentOf[c];
                SCOPED_TRACE(std::to_string(a) + std::to_string(b) + std::to_string(c));
                EXPECT_TRUE(show.IsOver());
                // Bands 1, 2 and 3 give 20 + 35 + 45 = 100, a win with nothing to spare. Three low
                // sales give 60 percent, or 180000, and three high ones give 135, which is cut to
                // the full 300000.
                EXPECT_EQ(show.IsWin(), sum >= 100) << "one sale in each band is exactly the target";
                EXPECT_NEAR(Coins(show.Sales()), 300000.0 * std::min(sum, 100) / 100, kCoinRounding);
                EXPECT_EQ(show.Sale(heatOf[3]), 0) << "no fourth sale";
                EXPECT_EQ(show.SalesLeft(), 0);
            }
}

} // namespace
