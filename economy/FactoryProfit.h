#pragma once
// FactoryProfit: the profit of one factory of the game scene being played, in coins per minute.
// - The formula is MinuteProfit's; this gathers its terms: the unlocked units' sell prices (managers included),
//   the staff lines at the factory's levels, the manager groups in use and the scene's reputation.
#include "core/BigNumber.h"

class FactoryData;
class FactoryUnitManager;

struct FactoryProfit {
    static BigNumber GetUnitSellPrice_average(const FactoryUnitManager& units, int fid);
    static BigNumber CountMinuteProfit(const FactoryUnitManager& units, const FactoryData& data);
};
