#pragma once
// FactoryProfit: the profit model of one factory, in coins per minute.
// - A = the mean sell price of the factory's unlocked units (zero without one).
// - T = A × (4.87013 + (w + n − 1) + 2 × (c + k − 1) + 0.4 × g), with w, c, g the waiter, chef and guest-flow
//   bonuses and n, k the waiters and chefs at work (a negative count counts as 1); each term is its own
//   product with A, added in that order, so a negative factor adds nothing.
// - The result is T + T × groups − or + T × |reputation|: manager groups and reputation both apply to T.
// - Factors are single precision, widened to double for the big-number products.
#include "core/BigNumber.h"

class FactoryData;
class FactoryUnitManager;

struct FactoryProfit {
    static BigNumber GetUnitSellPrice_average(const FactoryUnitManager& units, int fid);
    static BigNumber CountMinuteProfit(const FactoryUnitManager& units, const FactoryData& data);
};
