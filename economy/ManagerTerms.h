#pragma once
// ManagerTerms: what the managers add to the profit model: a dispatched manager's price on its unit and the
// active manager groups' bonus.
// - The game has no managers until the manager registry takes this place (Use): no unit carries a manager's
//   price and no group is active.
// - A dispatched manager without a record prices its unit as if none were there.
#include "core/BigNumber.h"

#include <optional>

struct ManagerPrice {
    BigNumber addPrice;        // the added price of the manager's level
    int starProfitPercent = 0; // the percent of its star count
};

class ManagerTerms {
public:
    virtual ~ManagerTerms() = default;

    // The sum of the percents of the active manager groups.
    virtual float GetModelGroupProfit() const = 0;
    virtual std::optional<ManagerPrice> GetManagerPrice(int carModelID) const = 0;

    static const ManagerTerms& Current();
    // nullptr: no managers again. The terms must outlive their use.
    static void Use(const ManagerTerms* terms);
};
