#pragma once
// ZhuboShow: the rules of one live-stream show, apart from its page.
// - The heat sweeps from 0 up to 168 in 1 s and back, for ever (a 2 s period), from the moment the show starts.
// - A sale reads the heat's band: below 84 (a heat of 0 or less too) adds 20 % of the target, from 84 and below
//   134.4 35 %, from 134.4 45 %. Shares are whole percents, so a show whose sales sum to 100 % has reached its
//   target and succeeds; the sales made never exceed the target.
// - Three sales a show; a sale after the last changes nothing.
#include "core/BigNumber.h"

#include <string_view>

class ZhuboShow {
public:
    static constexpr float MaxHeat = 168;
    static constexpr double HalfPeriod = 1;
    static constexpr int SaleCount = 3;
    static constexpr float Band2Heat = 84;
    static constexpr float Band3Heat = 134.4f;

    // The heat `seconds` after the sweep began.
    static float Heat(double seconds);
    static int Band(float heat);
    static int SharePercent(int band);
    static std::string_view TipSprite(int band);

    void Begin(const BigNumber& target);
    // The band of the sale, or 0 when no sale is left.
    int Sale(float heat);

    const BigNumber& Target() const { return top_coin; }
    const BigNumber& Sales() const { return cur_coin; }
    int Percent() const { return percent; }
    int SalesLeft() const { return canSaleNum; }
    bool IsOver() const { return canSaleNum == 0; }
    bool IsWin() const { return percent >= 100; }

private:
    BigNumber top_coin;
    BigNumber cur_coin;
    int percent = 0;
    int canSaleNum = SaleCount;
};
