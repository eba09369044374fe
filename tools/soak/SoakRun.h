#pragma once
// SoakRun: a long run of the whole game (SoakGame) with all ten factories open at the given levels and awake:
// guests, waiters, chefs and vehicles of all floors run at once, and each factory's total grows by its
// floor's sales alone.
// - Frames are 1/fps s of game time; the invariants (FloorInvariants) are checked after every frame.
// - After the warm-up the bounded stores are settled and each factory's total is noted; at the end the earnings
//   per game minute since then are set against the model's minute profit at the same levels.
// - The CPU time counted is the process's over the measured frames, loading excluded.
#include "tools/soak/FloorLevels.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soak {

struct SoakOptions {
    std::filesystem::path resourcesRoot;
    double gameSeconds = 600;
    double warmUpSeconds = 120;
    std::uint64_t seed = 1;
    int fps = 60;
    double stayLimitSeconds = 600;
    FloorLevels levels = FloorLevels::Mixed();
};

struct FactoryFigures {
    int fid = 0;
    int sales = 0;              // vehicles boarded since the warm-up
    double earnedPerMinute = 0; // the factory total's growth per game minute since the warm-up
    double modelPerMinute = 0;  // the model's minute profit at the factory's levels
    double Ratio() const { return modelPerMinute > 0 ? earnedPerMinute / modelPerMinute : 0; }
};

struct SoakResult {
    int violations = 0;
    int sales = 0;
    double gameSeconds = 0; // measured, after the warm-up
    double cpuSeconds = 0;
    std::vector<FactoryFigures> factories;
    std::vector<std::string> faults;
    double GameSecondsPerCpuSecond() const { return cpuSeconds > 0 ? gameSeconds / cpuSeconds : 0; }
};

// Throws std::runtime_error when the game cannot be brought to its main scene.
SoakResult RunSoak(const SoakOptions& options);

} // namespace soak
