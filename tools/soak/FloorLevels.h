#pragma once
// FloorLevels: the save a soak starts from: the tutorial done, the first factories open (every one unless told)
// and the current one the last of them, each open factory's three units at a level and its staff lines at theirs.
// - A unit at level 0 is not bought: it stays locked, except a factory's first unit, which opens with it.
// - Uniform: the same levels everywhere (the floor-against-model runs compare factories at equal levels).
// - Mixed: levels that differ from factory to factory and unit to unit, spread over the whole range, so one run
//   sees cheap and dear products, one waiter and three, one chef and four.
// - Given: the levels of each factory as listed, factories past the list left at their defaults.
#include "economy/FactoryTable.h"

#include <string>
#include <vector>

namespace engine {
class PrefsStore;
}

namespace soak {

struct FactoryLevels {
    int units[3] = {1, 1, 1};
    int guest = 1, waiter = 1, chef = 1;
};

class FloorLevels {
public:
    static constexpr int MaxUnitLevel = 24;
    static constexpr int MaxStaffLevel = 20;

    static FloorLevels Uniform(int unitLevel, int staffLevel);
    static FloorLevels Mixed();
    // Factories 1..`open` open; `given` holds the levels of factory 1 first (shorter lists keep the defaults).
    static FloorLevels Given(const std::vector<FactoryLevels>& given, int open);

    const FactoryLevels& Of(int fid) const { return levels[static_cast<std::size_t>(fid - 1)]; }
    std::string Describe(int fid) const;
    void Store(engine::PrefsStore& store) const;

private:
    std::vector<FactoryLevels> levels = std::vector<FactoryLevels>(FactoryTable::FactoryCount);
    int open = FactoryTable::FactoryCount;
};

} // namespace soak
