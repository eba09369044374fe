#pragma once
// The profit model over parsed table rows, as the game computes it.
// - Staff records follow the game's reading of a staff row: stage codes, count steps, the bonus lag.
// - Amounts are doubles: precise enough for balance figures, never written back to a table.
#include "tools/gen-tables/Parameters.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace gentables {

using Json = nlohmann::ordered_json;
using TableSet = std::map<std::string, Json>; // file name (without ".json") -> document

struct StaffModel {
    int levelLimit = 0;
    std::vector<double> costs;      // cost of the step out of level L, difficulty applied
    std::vector<int> types;         // 1 bonus step, 2 count step, 0 top
    std::vector<int> curAttributes; // bonus percent at level L
    std::vector<int> stages;
    std::vector<int> counts; // staff at work per stage

    float Bonus(int level) const;
    int Count(int level) const;
};

struct UnitModel {
    int id = 0;
    std::array<double, kUnitTopLevel + 1> prices{};
    std::array<double, kUnitTopLevel> costs{};
};

struct FactoryModel {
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

// Factories 1..10 from the "sceneUnit", "unitSellCoin", "unitUpgradeCoin", "guest", "waiter" and "chef" documents.
std::vector<FactoryModel> LoadFactoryModels(const TableSet& tables);
StaffModel LoadStaffModel(const Json& row);

// Coins per minute of one factory, without groups, reputation or double profit.
double MinuteProfit(const FactoryModel& factory, const FactoryState& state);
FactoryState MaxedState(const FactoryModel& factory);
// Every coin that buys a factory from its opening state to the maxed state.
double CostToMax(const FactoryModel& factory);

} // namespace gentables
