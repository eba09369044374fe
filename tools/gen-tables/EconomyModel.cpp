#include "tools/gen-tables/EconomyModel.h"

#include "tools/gen-tables/AmountText.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace gentables {

namespace {

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, separator))
        pieces.push_back(piece);
    return pieces;
}

int Digit(const std::string& code, size_t index) {
    return index < code.size() ? code[index] - '0' : 0;
}

std::string Text(const Json& row, const char* field) {
    const auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Integer(const Json& row, const char* field) {
    const auto it = row.find(field);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}

double Amount(const std::string& text) {
    return ReadAmount(text).value_or(0.0);
}

const Json& Rows(const TableSet& tables, const std::string& name) {
    static const Json empty = Json::array();
    const auto it = tables.find(name);
    if (it == tables.end() || !it->second.contains("itemList")) return empty;
    return it->second["itemList"];
}

const Json* FindRow(const Json& rows, const char* key, int id) {
    for (const Json& row : rows)
        if (Integer(row, key) == id) return &row;
    return nullptr;
}

} // namespace

float StaffModel::Bonus(int level) const {
    if (level < 0 || level > levelLimit) return 0.0f;
    if (types[level] == 1) return static_cast<float>(curAttributes[level]) * 0.01f;
    if (level == 0) return 0.0f;
    return static_cast<float>(curAttributes[level - 1]) * 0.01f;
}

int StaffModel::Count(int level) const {
    if (level < 0 || level > levelLimit || counts.empty()) return 0;
    return counts[std::min<size_t>(stages[level], counts.size() - 1)];
}

StaffModel LoadStaffModel(const Json& row) {
    StaffModel staff;
    staff.levelLimit = Integer(row, "levelLimit");
    const auto costs = Split(Text(row, "levelToUpgradeCostCoinList_id1"), ',');
    const auto attributes = Split(Text(row, "levelToAttributeList_id1"), ',');
    const auto order = Split(Text(row, "order"), ';');
    const double difficulty = static_cast<float>(row.value("difficulty", 0.0));
    const auto attribute = [&](int index) {
        return index >= 0 && index < static_cast<int>(attributes.size())
                   ? static_cast<int>(ReadInteger(attributes[index]).value_or(0))
                   : 0;
    };
    for (int level = 0; level <= staff.levelLimit; ++level) {
        const bool inOrder = level < static_cast<int>(order.size());
        staff.stages.push_back(!inOrder ? 999 : order[level] == "0" ? 0 : Digit(order[level], 0));
        if (level == staff.levelLimit) {
            staff.types.push_back(0);
            staff.costs.push_back(0.0);
            staff.curAttributes.push_back(attribute(level - 1));
            continue;
        }
        std::string cost = level < static_cast<int>(costs.size()) ? costs[level] : std::string();
        const bool countStep = cost.find('n') != std::string::npos;
        std::erase(cost, 'n');
        staff.types.push_back(countStep ? 2 : 1);
        staff.costs.push_back(Amount(cost) * difficulty);
        staff.curAttributes.push_back(attribute(level - 1));
    }
    for (const auto& count : Split(Text(row, "levelToAttributeList_id2"), ','))
        staff.counts.push_back(static_cast<int>(ReadInteger(count).value_or(0)));
    return staff;
}

std::vector<FactoryModel> LoadFactoryModels(const TableSet& tables) {
    std::vector<FactoryModel> factories(kFactoryCount);
    const Json& sells = Rows(tables, "unitSellCoin");
    const Json& costs = Rows(tables, "unitUpgradeCoin");
    for (const Json& row : Rows(tables, "sceneUnit")) {
        const int factoryId = Integer(row, "sceneId");
        if (factoryId < 1 || factoryId > kFactoryCount) continue;
        UnitModel unit;
        unit.id = Integer(row, "id");
        if (const Json* sell = FindRow(sells, "id", unit.id))
            for (int level = 0; level <= kUnitTopLevel; ++level)
                unit.prices[level] = Amount(Text(*sell, ("lv" + std::to_string(level)).c_str()));
        if (const Json* cost = FindRow(costs, "id", unit.id))
            for (int level = 0; level < kUnitTopLevel; ++level)
                unit.costs[level] = Amount(Text(*cost, ("lv" + std::to_string(level)).c_str()));
        factories[factoryId - 1].units.push_back(unit);
    }
    const auto staffOf = [&](const char* table, int factoryId) {
        const Json* row = FindRow(Rows(tables, table), "sceneId", factoryId);
        return row ? LoadStaffModel(*row) : StaffModel{};
    };
    for (int factoryId = 1; factoryId <= kFactoryCount; ++factoryId) {
        FactoryModel& factory = factories[factoryId - 1];
        factory.guest = staffOf("guest", factoryId);
        factory.waiter = staffOf("waiter", factoryId);
        factory.chef = staffOf("chef", factoryId);
    }
    return factories;
}

double MinuteProfit(const FactoryModel& factory, const FactoryState& state) {
    double sum = 0.0;
    int unlocked = 0;
    for (size_t i = 0; i < factory.units.size(); ++i) {
        const int level = state.unitLevels[i];
        if (level == 0 && i != 0) continue;
        sum += factory.units[i].prices[std::max(level, 1)];
        ++unlocked;
    }
    const double mean = unlocked ? sum / unlocked : 0.0;
    const int waiters = factory.waiter.Count(state.waiterLevel);
    const int chefs = factory.chef.Count(state.chefLevel);
    const double waiterPart = waiters == 0 ? 0.0 : factory.waiter.Bonus(state.waiterLevel) + (waiters - 1);
    const double chefPart = chefs == 0 ? 0.0 : factory.chef.Bonus(state.chefLevel) + (chefs - 1);
    const double factor = static_cast<double>(4.87013f) + std::max(waiterPart, 0.0) + 2.0 * std::max(chefPart, 0.0) +
                          static_cast<double>(0.4f) * factory.guest.Bonus(state.guestLevel);
    return mean * factor;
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
