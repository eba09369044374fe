#include "tools/gen-tables/Parameters.h"

namespace gentables {

const EconomyParameters& DefaultParameters() {
    static const EconomyParameters parameters{
        .factoryScaleStep = 1000.0,
        .difficulty = std::to_array({0.515, 0.825, 1.08, 1.34, 1.6, 1.9, 2.21, 2.58, 3.04, 3.5}),
        .basePrice = 20.0,
        .unitStagger = 8.0,
        .priceGrowth = 1.18,
        .baseUnitCost = 100.0,
        .unitCostGrowth = 1.30,
        .guest = {.levelLimit = 20,
                  .baseCost = 50.0,
                  .costGrowth = 1.38,
                  // Guests alone bound what a floor sells (seven in ten buy, the dearest unit's spots are
                  // taken least), so the flow grows as the model's price of the staff does: slowly while one
                  // or two of each work, fast once three waiters and four chefs do.
                  .attributeStep = 0,
                  .attributeBase = 70,
                  .attributeCurve = 1.08,
                  .stageSteps = {5, 5, 5, 5},
                  .staffCounts = {}},
        .waiter = {.levelLimit = 20,
                   .baseCost = 150.0,
                   .costGrowth = 1.38,
                   .attributeStep = 5,
                   .attributeBase = 0,
                   .attributeCurve = 0,
                   .stageSteps = {6, 7, 7},
                   .staffCounts = {1, 1, 2, 3}},
        .chef = {.levelLimit = 20,
                 .baseCost = 200.0,
                 .costGrowth = 1.38,
                 .attributeStep = 5,
                 .attributeBase = 0,
                 .attributeCurve = 0,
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
        .buyingShare = 0.7,
    };
    return parameters;
}

} // namespace gentables
