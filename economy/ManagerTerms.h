#pragma once
// ManagerTerms: what the managers add to the profit model: a dispatched manager's price on its unit and the
// active manager groups' bonus.
// - The terms live in the current GameContext. The game has no managers until the manager registry takes this
//   place (Use): no unit carries a manager's price and no group is active.
// - Use returns the Connection that keeps the terms in use; the latest terms still connected are the current
//   ones, so an older registry's terms come back when a newer one goes, and a registry going never removes
//   another's.
// - A dispatched manager without a record prices its unit as if none were there.
#include "core/BigNumber.h"
#include "engine/base/Connection.h"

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
    // The terms are used until the returned Connection goes; they must outlive it.
    [[nodiscard]] static engine::Connection Use(const ManagerTerms& terms);
};
