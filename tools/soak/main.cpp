// soak: plays all ten factories headless for a long stretch of game time, checks the floors' invariants after
// every frame, sets each floor's earnings against the model and prints how fast the game ran.
#include "tools/soak/SoakRun.h"

#include "engine/platform/Log.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <exception>
#include <iostream>
#include <optional>

namespace {

// Writes the table, the kept faults and two lines of key=value totals. The levels column comes
// from the options, so they must be the ones the result was run with.
void Print(const soak::SoakOptions& options, const soak::SoakResult& result) {
    std::cout << "  factory  sales  floor/min     model/min     ratio  levels\n";
    for (const soak::FactoryFigures& factory : result.factories) {
        std::cout << fmt::format("  {:>7}  {:>5}  {:>12.4g}  {:>12.4g}  {:>5.2f}  {}\n", factory.fid, factory.sales,
                                 factory.earnedPerMinute, factory.modelPerMinute, factory.Ratio(),
                                 options.levels.Describe(factory.fid));
    }
    // This list can be shorter than the violations figure below, as only the first faults keep
    // their text.
    for (const std::string& fault : result.faults)
        std::cout << "  fault: " << fault << "\n";
    std::cout << fmt::format("cpu_seconds={:.1f} game_seconds={:.0f}\n", result.cpuSeconds, result.gameSeconds);
    std::cout << fmt::format("violations={} sales={} game_seconds_per_cpu_second={:.1f}\n", result.violations,
                             result.sales, result.GameSecondsPerCpuSecond());
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays all ten factories headless, checking the floors every frame"};
    soak::SoakOptions options;
    // Defaults are set before parsing, because an option left off the command line leaves its
    // variable untouched.
    options.resourcesRoot = std::string(KELMAR2_SOURCE_DIR) + "/resources";
    double hours = 24;
    // Optional, so that an option not given can be told from any value given.
    std::optional<double> minutes;
    std::optional<int> unitLevel, staffLevel;
    app.add_option("--resources", options.resourcesRoot, "the game data folder");
    app.add_option("--hours", hours, "game hours to play after the warm-up")->check(CLI::PositiveNumber);
    app.add_option("--minutes", minutes, "game minutes instead of hours")->check(CLI::PositiveNumber);
    app.add_option("--warm-up", options.warmUpSeconds, "game seconds before measuring")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", options.seed, "the random source's seed");
    // The lower bound also keeps the frame length 1/fps from dividing by zero.
    app.add_option("--fps", options.fps, "frames per game second")->check(CLI::Range(1, 1000));
    app.add_option("--unit-level", unitLevel, "every unit at this level (else mixed levels)")
        ->check(CLI::Range(1, soak::FloorLevels::MaxUnitLevel));
    app.add_option("--staff-level", staffLevel, "every staff line at this level (with --unit-level)")
        ->check(CLI::Range(1, soak::FloorLevels::MaxStaffLevel));
    // Returns from main here on a bad argument or a request for help, before any game is built.
    CLI11_PARSE(app, argc, argv);
    // Minutes win when both are given: 30 minutes are 1800 s, and with neither option the 24 hours
    // make 86400 s.
    options.gameSeconds = minutes ? *minutes * 60 : hours * 3600;
    // The staff level is read only along with a unit level, and is 1 if left out; without a unit
    // level the mixed levels from SoakOptions stay.
    if (unitLevel) options.levels = soak::FloorLevels::Uniform(*unitLevel, staffLevel.value_or(1));
    engine::Log::SetLevel(engine::LogLevel::Error);
    try {
        // The run finishes before anything is printed, so an exception leaves no partial table and
        // ends in exit code 1. Violations are reported in the text alone and still end in 0.
        Print(options, soak::RunSoak(options));
    } catch (const std::exception& error) {
        std::cerr << "soak: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
