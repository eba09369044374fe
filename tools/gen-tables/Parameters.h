#pragma once
// Balance parameters of the economy tables, all in one place.
// - Every price, cost, threshold and wealth in the generated tables is a function of these numbers.
// - Change a number here, run `gen-tables --out resources` and `gen-tables --report` to see the effect.
#include "economy/FactoryTable.h"

#include <array>
#include <vector>

namespace gentables {

inline constexpr int kUnitsPerFactory = 3;
inline constexpr int kUnitTopLevel = 24;

// One staff line (guest flow, waiters or chefs): the same curve in every factory, scaled by the factory.
struct StaffLineParameters {
    int levelLimit;
    double baseCost;              // cost of the step into level 2, before the factory's scale and difficulty
    double costGrowth;            // cost ratio between consecutive steps
    double attributeStep;         // bonus percent gained per level
    int attributeBase = 0;        // bonus percent already at level 1
    double attributeCurve = 0;    // bonus percent gained per level, squared, on top of the step
    double memberWorth = 0;       // bonus percent a further staff member is priced as, given back when one joins
    std::vector<int> stageSteps;  // steps of each stage, stage 1 first; levels 1..levelLimit fill them in order
    std::vector<int> staffCounts; // staff at work per stage, stage 0 first; empty for the guest line
};

struct EconomyParameters {
    double factoryScaleStep; // every factory's money is this many times its predecessor's
    std::array<double, FactoryTable::FactoryCount>
        difficulty; // per-factory cost multiplier: the time spent in each factory

    double basePrice;      // sell price of a factory's first unit at level 1, at scale 1
    double unitStagger;    // price and cost ratio between a unit and the next one of the same factory
    double priceGrowth;    // sell price ratio per level
    double baseUnitCost;   // cost of the first level-up of the first unit, at scale 1 and difficulty 1
    double unitCostGrowth; // cost ratio per level

    StaffLineParameters guest;
    StaffLineParameters waiter;
    StaffLineParameters chef;

    double incomeConditionShare; // coins per minute asked to open the next factory, as a share of the maxed rate
    double lowerTitleShare;      // title 2f is reached at this share of the coins that finishing factory f takes
    double upperTitleShare;      // title 2f+1 likewise (it is an unlock condition of factory f+1)
    double titleAwardShare;      // a title's award as a share of its threshold
    double firstRivalShare;      // wealth of the poorest rival (the tutorial's) as a share of finishing factory 1
    double poorerRivalShare;     // wealth of rival 22-2f as a share of finishing factory f
    double richerRivalShare;     // wealth of rival 21-2f (an unlock condition of factory f+1)
    double rivalPriceShare;      // a rival's buy-out price as a share of its wealth

    int managerLevels;         // rows of the manager level table
    double managerBasePrice;   // sell price a level-1 manager adds
    double managerPriceGrowth; // added price ratio per level
    double managerCostRatio;   // coin price of a level step as a multiple of the added price it reaches
    int managerDiamondEvery;   // every this many levels the step is priced in diamonds
    int managerDiamondStep;    // diamond price of the first such step; the k-th costs k times this

    // Boosts assumed by the progress report.
    double doubleProfitFactor;   // double profit kept running by adverts
    int sponsorOffersPerFactory; // sponsor offers taken while short of coins, per factory
    int sponsorSeconds;          // seconds of income one sponsor offer pays
    int frenzySeconds;           // length of one hot sale
    int frenzyStars;             // stars that fill the meter
    double starChance;           // chance that a sale drops a star
    double guestSpanSeconds;     // seconds between guests at no guest-flow bonus
    double buyingShare;          // share of the guests that buy (the others leave disappointed)
};

const EconomyParameters& DefaultParameters();

} // namespace gentables
