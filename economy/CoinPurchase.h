#pragma once
// CoinPurchase: the one rule of every coin purchase of a level (a unit, guest, waiter or chef level).
// - Coins at least the cost: the scene's Coin setter takes the cost (coin_change is announced) and the purchase
//   goes on.
// - Coins short of the cost: nothing changes, and the coin-shortage page is requested through the queued page
//   call, offering the income of 300 s while fewer than five sponsor offers were taken today, and the shop offer
//   (no arguments) otherwise.
#include "core/BigNumber.h"

struct CoinPurchase {
    static constexpr int SponsorSeconds = 300;

    // True when paid.
    static bool Pay(const BigNumber& cost);
    static void ShowCoinNotEnough();
};
