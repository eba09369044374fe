#pragma once
// Estimated time to open each factory, bought greedily from the generated tables.
// - The buyer always takes the purchase with the best gain in coins per minute per coin spent, the next level
//   of its line counted with it where that pays better (the cheapest one when none gains), then buys out the
//   rival and waits for the title it needs.
// - Income runs at the tables' minute profit; boosts are averaged over time, never drawn at random.
#include "tools/gen-tables/EconomyModel.h"
#include "tools/gen-tables/Parameters.h"

#include <string>
#include <vector>

namespace gentables {

struct Boosts {
    double profitFactor = 1.0; // double profit
    bool frenzy = false;       // hot sales as often as the star meter fills
    int sponsorOffers = 0;     // sponsor offers per factory
};

struct FactoryOpening {
    int factoryId = 0;
    double seconds = 0.0; // play time from a new game until the factory opens
    int purchases = 0;    // purchases made in the factory before
};

Boosts AllBoosts(const EconomyParameters& parameters);
std::vector<FactoryOpening> EstimateOpenings(const TableSet& tables, const EconomyParameters& parameters,
                                             const Boosts& boosts);
// The report printed by --report: both estimates and whether the boosted one meets the target.
std::string ProgressReport(const TableSet& tables, const EconomyParameters& parameters);

} // namespace gentables
