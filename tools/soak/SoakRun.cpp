/*
 * Plays a warm-up and then a measured stretch, and turns what changed in the second into figures
 * for each factory. One clock and one FloorInvariants span both stretches, so violations in the
 * warm-up count in the result, while sales, earnings and CPU time cover the measured part only.
 * The baselines must be taken between the two calls of play.
 */
#include "tools/soak/SoakRun.h"

#include "core/ObserverConfig.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryProfit.h"
#include "economy/FactoryUnitManager.h"
#include "tools/soak/FloorInvariants.h"
#include "tools/soak/SoakGame.h"

#include <cmath>
#include <ctime>
#include <map>
#include <stdexcept>

namespace soak {

namespace {

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double AsDouble(const BigNumber& value) {
    // The value is number times ten to the level: 2.5 at level 3 becomes 2500.
    return value.number * std::pow(10.0, value.level);
}

BigNumber ModelMinuteProfit(const FactoryData& data) {
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    // Without a manager the model is zero, and Ratio then reports 0 instead of dividing.
    return units ? FactoryProfit::CountMinuteProfit(*units, data) : BigNumber::Zero;
}

} // namespace

SoakResult RunSoak(const SoakOptions& options) {
    SoakGame game(options.resourcesRoot, options.levels, options.seed, options.fps);
    game.PlayToMainScene();
    const std::vector<FactoryItem*> floors = game.Floors();
    if (floors.size() != static_cast<std::size_t>(FactoryTable::FactoryCount))
        throw std::runtime_error("the main scene does not hold every factory's floor");

    std::map<int, int> sales;
    bool counting = false;
    engine::Connection boarded =
        game.Bus().AddListener(ObserverConfig::shangChe, [&](const int& fid, const int&, GuestController* const&) {
            // The listener is connected before the warm-up, so the flag keeps those boardings out
            // of the sales.
            if (counting) ++sales[fid];
        });
    FloorInvariants invariants(options.stayLimitSeconds);
    double now = 0;
    const auto play = [&](double seconds) {
        // Rounded to whole frames, since 1/fps is seldom exact and cutting off could lose one: 10
        // s at 60 fps is 600 frames.
        const auto frames = static_cast<long>(std::lround(seconds / game.FrameSeconds()));
        for (long frame = 0; frame < frames; ++frame) {
            game.Frame();
            now += game.FrameSeconds();
            invariants.Check(floors, now);
        }
    };
    play(options.warmUpSeconds);
    invariants.Settle();
    std::map<int, BigNumber> totalsBefore;
    for (const FactoryItem* floor : floors)
        totalsBefore[floor->factoryID] = floor->FData()->TotalFactoryCoin();

    counting = true;
    const double cpuBefore = CpuSeconds();
    play(options.gameSeconds);
    SoakResult result;
    result.cpuSeconds = CpuSeconds() - cpuBefore;
    result.gameSeconds = options.gameSeconds;
    result.violations = invariants.Violations();
    result.faults = invariants.Faults();
    const double minutes = options.gameSeconds / 60;
    for (const FactoryItem* floor : floors) {
        const FactoryData& data = *floor->FData();
        // Indexing the map adds a 0 for a factory that sold nothing.
        FactoryFigures figures{.fid = floor->factoryID, .sales = sales[floor->factoryID]};
        const BigNumber earned = data.TotalFactoryCoin() - totalsBefore[floor->factoryID];
        // The model reads the factory's data as it stands after the run.
        const BigNumber model = ModelMinuteProfit(data);
        figures.modelPerMinute = AsDouble(model);
        figures.earnedPerMinute = AsDouble(earned) / minutes;
        result.sales += figures.sales;
        result.factories.push_back(figures);
    }
    return result;
}

} // namespace soak
