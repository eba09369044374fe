#include "tools/gen-tables/Parameters.h"

namespace gentables {

const EconomyParameters& DefaultParameters() {
    static const EconomyParameters parameters{
        .factoryScaleStep = 1000.0,
        .difficulty = {0.50, 0.80, 1.05, 1.30, 1.55, 1.85, 2.15, 2.50, 2.95, 3.40},
        .basePrice = 20.0,
        .unitStagger = 8.0,
        .priceGrowth = 1.18,
        .baseUnitCost = 100.0,
        .unitCostGrowth = 1.30,
        .guest = {.levelLimit = 20,
                  .baseCost = 50.0,
                  .costGrowth = 1.38,
                  .attributeStep = 8,
                  .stageSteps = {5, 5, 5, 5},
                  .staffCounts = {}},
        .waiter = {.levelLimit = 20,
                   .baseCost = 150.0,
                   .costGrowth = 1.38,
                   .attributeStep = 5,
                   .stageSteps = {6, 7, 7},
                   .staffCounts = {1, 1, 2, 3}},
        .chef = {.levelLimit = 20,
                 .baseCost = 200.0,
                 .costGrowth = 1.38,
                 .attributeStep = 5,
                 .stageSteps = {5, 5, 5, 5},
                 .staffCounts = {1, 1, 2, 3, 4}},
        .incomeConditionShare = 0.8,
        .lowerTitleShare = 0.2,
        .upperTitleShare = 0.6,
        .titleAwardShare = 0.02,
        .firstRivalShare = 0.02,
        .poorerRivalShare = 0.25,
        .richerRivalShare = 0.5,
        .rivalPriceShare = 0.2,
        .managerLevels = 100,
        .managerBasePrice = 200.0,
        .managerPriceGrowth = 1.9952623149688795, // x1000 every ten levels, like the factories
        .managerCostRatio = 20.0,
        .managerDiamondEvery = 10,
        .managerDiamondStep = 50,
        .doubleProfitFactor = 2.0,
        .sponsorOffersPerFactory = 5,
        .sponsorSeconds = 300,
        .frenzySeconds = 30,
        .frenzyStars = 20,
        .starChance = 4.0 / 9.0,
        .guestSpanSeconds = 10.0,
    };
    return parameters;
}

} // namespace gentables
