#pragma once
// FloorLevels: the save a soak starts from: the tutorial done, every factory open and the current one the
// last, each factory's three units open at a level and its staff lines at theirs.
// - Uniform: the same levels everywhere (the floor-against-model runs compare factories at equal levels).
// - Mixed: levels that differ from factory to factory and unit to unit, spread over the whole range, so one run
//   sees cheap and dear products, one waiter and three, one chef and four.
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

    const FactoryLevels& Of(int fid) const { return levels[static_cast<std::size_t>(fid - 1)]; }
    std::string Describe(int fid) const;
    void Store(engine::PrefsStore& store) const;

private:
    std::vector<FactoryLevels> levels = std::vector<FactoryLevels>(FactoryTable::FactoryCount);
};

} // namespace soak
