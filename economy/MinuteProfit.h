#pragma once
// MinuteProfit: the profit formula of one factory, in coins per minute, from its terms alone.
// - A = the mean sell price of the factory's unlocked units (zero without one).
// - T = A × (4.87013 + (w + n − 1) + 2 × (c + k − 1) + 0.4 × g), with w, c, g the waiter, chef and guest-flow
//   bonuses and n, k the waiters and chefs at work (a negative count counts as 1); each term is its own
//   product with A, added in that order, so a negative factor adds nothing.
// - The result is T + T × groups − or + T × |reputation|: manager groups and reputation both apply to T.
// - Factors are single precision, widened to double for the big-number products.
// - Pure: the game's FactoryProfit and the table generator price a factory through this one function, reading
//   the staff terms through StaffTerms from the game's staff tables.
#include "core/BigNumber.h"

#include <vector>

class ChefTable;
class GuestTable;
class WaiterTable;

struct MinuteProfitTerms {
    std::vector<BigNumber> unitPrices; // the sell prices of the unlocked units
    float waiterBonus = 0.0f;
    int waiters = 0;
    float chefBonus = 0.0f;
    int chefs = 0;
    float guestBonus = 0.0f;
    float groupPercent = 0.0f; // the active manager groups' percents, summed
    int reputationPercent = 0;
};

// The staff lines of the factories, as the tables give them.
struct StaffTables {
    const GuestTable& guests;
    const WaiterTable& waiters;
    const ChefTable& chefs;
};

struct StaffLevels {
    int guest = 0;
    int waiter = 0;
    int chef = 0;
};

// The terms of factory `fid` with its staff at these levels; no units, groups or reputation yet.
MinuteProfitTerms StaffTerms(const StaffTables& tables, int fid, const StaffLevels& levels);
BigNumber MinuteProfit(const MinuteProfitTerms& terms);
// A: the mean of the prices, zero without one.
BigNumber MeanSellPrice(const std::vector<BigNumber>& prices);
