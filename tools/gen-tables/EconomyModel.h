#pragma once
// The profit model over the economy tables, as the game computes it.
// - The documents are read through the game's own table types (units, sell and upgrade prices, the three staff
//   lines), and a factory's minute profit is the game's MinuteProfit over the terms read from them.
// - Amounts handed to the generator are doubles: precise enough for balance figures, never written back as they
//   are.
#include "economy/FactoryUnitTable.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitSellCoinTable.h"
#include "economy/UnitUpgradeCoinTable.h"
#include "tools/gen-tables/Parameters.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

class BigNumber;

namespace gentables {

using Json = nlohmann::ordered_json;
using TableSet = std::map<std::string, Json>; // file name (without ".json") -> document

double AsDouble(const BigNumber& amount);

struct StaffModel {
    int levelLimit = 0;
    std::vector<double> costs; // cost of the step out of level L, difficulty applied
};

struct UnitModel {
    int id = 0;
    std::array<double, kUnitTopLevel> costs{};
};

struct FactoryModel {
    int id = 0;
    std::vector<UnitModel> units;
    StaffModel guest;
    StaffModel waiter;
    StaffModel chef;
};

struct FactoryState {
    std::vector<int> unitLevels; // 0 = not bought
    int guestLevel = 1;
    int waiterLevel = 1;
    int chefLevel = 1;
};

// The "sceneUnit", "unitSellCoin", "unitUpgradeCoin", "guest", "waiter" and "chef" documents in the game's
// table types, and every factory as they give them.
class EconomyModel {
public:
    explicit EconomyModel(const TableSet& tables);
    EconomyModel(const EconomyModel&) = delete;
    EconomyModel& operator=(const EconomyModel&) = delete;

    // Reads one document into a table of the game.
    static void Load(JsonTableBase& table, const Json& document);

    const std::vector<FactoryModel>& Factories() const { return factories; }
    // Coins per minute of one factory, without groups, reputation or double profit.
    double MinuteProfit(const FactoryModel& factory, const FactoryState& state) const;
    // The guest-flow bonus at a level (0.1 for 10 %).
    float GuestBonus(const FactoryModel& factory, int level) const;

private:
    StaffModel Staff(const StaffLevelTable& table, int factoryId) const;

    FactoryUnitTable units;
    UnitSellCoinTable sells;
    UnitUpgradeCoinTable upgrades;
    GuestTable guests;
    WaiterTable waiters;
    ChefTable chefs;
    std::vector<FactoryModel> factories;
};

FactoryState MaxedState(const FactoryModel& factory);
// Every coin that buys a factory from its opening state to the maxed state.
double CostToMax(const FactoryModel& factory);

} // namespace gentables
