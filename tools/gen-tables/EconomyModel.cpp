/*
 * Turns the tables into numbers for each factory: what its upgrades cost and what it earns a
 * minute. The constructor loads the tables first, then copies unit and staff costs from them into
 * one FactoryModel per factory. The tables stay in the model because MinuteProfit and GuestBonus
 * look up rows for the levels they are asked about. MaxedState and CostToMax need only a
 * FactoryModel.
 */
#include "tools/gen-tables/EconomyModel.h"

#include "core/BigNumber.h"
#include "economy/MinuteProfit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace gentables {

namespace {

const Json& Document(const TableSet& tables, const std::string& name) {
    // Stands in for an absent table, which then loads as one without rows. It is static because
    // the function returns a reference.
    static const Json empty = Json::object({{"itemList", Json::array()}});
    const auto it = tables.find(name);
    return it == tables.end() ? empty : it->second;
}

} // namespace

double AsDouble(const BigNumber& amount) {
    // A number of 1.5 with level 6 is 1500000.
    return amount.number * std::pow(10.0, amount.level);
}

void EconomyModel::Load(JsonTableBase& table, const Json& document) {
    table.Initialize(document.dump());
}

EconomyModel::EconomyModel(const TableSet& tables) {
    Load(units, Document(tables, "sceneUnit"));
    Load(sells, Document(tables, "unitSellCoin"));
    Load(upgrades, Document(tables, "unitUpgradeCoin"));
    Load(guests, Document(tables, "guest"));
    Load(waiters, Document(tables, "waiter"));
    Load(chefs, Document(tables, "chef"));
    for (int factoryId = 1; factoryId <= FactoryTable::FactoryCount; ++factoryId) {
        FactoryModel factory;
        factory.id = factoryId;
        // A factory without unit rows is still added, so factory n sits at index n - 1.
        if (const auto* rows = units.GetUnitsInFactory(factoryId)) {
            for (const FactoryUnitInfo* row : *rows) {
                UnitModel unit;
                unit.id = row->id;
                // Covers the steps from level 0 up to the one before the top; a step with no cost
                // in the table counts as free.
                for (int level = 0; level < kUnitTopLevel; ++level)
                    unit.costs[level] = AsDouble(upgrades.GetUpgradeCost(unit.id, level).value_or(BigNumber::Zero));
                factory.units.push_back(unit);
            }
        }
        factory.guest = Staff(guests, factoryId);
        factory.waiter = Staff(waiters, factoryId);
        factory.chef = Staff(chefs, factoryId);
        factories.push_back(std::move(factory));
    }
}

StaffModel EconomyModel::Staff(const StaffLevelTable& table, int factoryId) const {
    StaffModel staff;
    const auto* levels = table.GetLevels(factoryId);
    if (!levels) return staff;
    // Rows are counted from level 0, so 11 rows give a limit of 10, and costs[level] is the cost
    // in that level's row.
    staff.levelLimit = static_cast<int>(levels->size()) - 1;
    for (const StaffLevelData& level : *levels)
        staff.costs.push_back(AsDouble(level.upgradeNeedCoin));
    return staff;
}

// `state.unitLevels` must hold a level for each unit of the factory, in the same order, as
// MaxedState fills it.
double EconomyModel::MinuteProfit(const FactoryModel& factory, const FactoryState& state) const {
    MinuteProfitTerms terms =
        StaffTerms({guests, waiters, chefs}, factory.id, {state.guestLevel, state.waiterLevel, state.chefLevel});
    for (size_t i = 0; i < factory.units.size(); ++i) {
        const int level = state.unitLevels[i];
        // Units at level 0 earn nothing, except the first, which is priced as if at level 1.
        if (level == 0 && i != 0) continue;
        terms.unitPrices.push_back(sells.GetSellPrice(factory.units[i].id, std::max(level, 1)));
    }
    // The leading :: reaches the free function, which this method's own name would otherwise hide.
    return AsDouble(::MinuteProfit(terms));
}

float EconomyModel::GuestBonus(const FactoryModel& factory, int level) const {
    return guests.GetGuestTimeSpanAddition(factory.id, level);
}

FactoryState MaxedState(const FactoryModel& factory) {
    FactoryState state;
    state.unitLevels.assign(factory.units.size(), kUnitTopLevel);
    state.guestLevel = factory.guest.levelLimit;
    state.waiterLevel = factory.waiter.levelLimit;
    state.chefLevel = factory.chef.levelLimit;
    return state;
}

double CostToMax(const FactoryModel& factory) {
    double total = 0.0;
    for (const UnitModel& unit : factory.units)
        total = std::accumulate(unit.costs.begin(), unit.costs.end(), total);
    for (const StaffModel* staff : {&factory.guest, &factory.waiter, &factory.chef})
        for (int level = 1; level < staff->levelLimit; ++level)
            total += staff->costs[level];
    return total;
}

} // namespace gentables
