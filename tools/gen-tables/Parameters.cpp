#include "tools/gen-tables/Parameters.h"

namespace gentables {

const EconomyParameters& DefaultParameters() {
    static const EconomyParameters parameters{
        .factoryScaleStep = 1000.0,
        .difficulty = std::to_array({0.314, 0.503, 0.659, 0.817, 0.976, 1.16, 1.35, 1.57, 1.85, 2.13}),
        .basePrice = 20.0,
        // Guests take the free spots of the open counters alike but for the last one, which gets half as many, so
        // the counters' prices stay close: the floor then sells at about the mean price the profit counts. The
        // third counter still pays more than the first, so a buyer opens it at once.
        .unitStagger = 1.2,
        .priceGrowth = 1.18,
        .baseUnitCost = 100.0,
        .unitCostGrowth = 1.30,
        // A floor sells what its guests want while its staff keep up, and a new factory's one counter serves
        // about five guests a minute, so the first levels price a floor near that. The guest flow then grows as
        // the price of the staff does; each waiter who joins takes back the pace his line gained, so hiring adds
        // staff to the floor without a jump in the price that the guests could not follow; and a counter keeps
        // one chef (a second one would be priced without selling more). Guest steps cost a little more than
        // waiter steps, so both the greedy buyer and the one who takes the cheapest step hold guests and staff
        // close to each other.
        .guest = {.levelLimit = 20,
                  .baseCost = 170.0,
                  .costGrowth = 1.38,
                  .attributeStep = 3,
                  .attributeBase = 48,
                  .attributeCurve = 0.1,
                  .stageSteps = {5, 5, 5, 5},
                  .staffCounts = {}},
        .waiter = {.levelLimit = 20,
                   .baseCost = 150.0,
                   .costGrowth = 1.38,
                   .attributeStep = 10,
                   .attributeBase = 50,
                   .attributeCurve = 0,
                   .memberWorth = 100,
                   .stageSteps = {5, 5, 5, 5},
                   .staffCounts = {1, 1, 2, 2, 3}},
        .chef = {.levelLimit = 20,
                 .baseCost = 200.0,
                 .costGrowth = 1.38,
                 .attributeStep = 3,
                 .attributeBase = 0,
                 .attributeCurve = 0,
                 .stageSteps = {5, 5, 5, 5},
                 .staffCounts = {1, 1, 1, 1, 1}},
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
