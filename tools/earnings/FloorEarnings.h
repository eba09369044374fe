#pragma once
// FloorEarnings: what a factory's floor earns on its own, played by the whole game headless (SoakGame over the
// app's assembly), set against the rate the game shows for it.
// - Live: the growth of the factory's earnings total (its guests' payments alone) per second over the measured
//   stretch, after a warm-up that fills the floor.
// - Shown: the factory's minute profit / 60 when the save is opened (what the income pill counts for it and the
//   offline page pays a second): at the save's reputation, with no manager and no double profit.
// - Angry: guests who left angry (each costs reputation from factory 2 on), counted per hour.
// - Together (the default): up to ten rows share one game, a row a factory, every floor awake as the shown one
//   is. Alone: each row has a game of its own in which only the factories up to its own are open (those below at
//   the top of every line, paused off screen as in play) and its floor is the one on screen; for a factory-1 row
//   the offline page's offer for two hours is priced too, at the end.
// - Games run in up to `jobs` child processes at once (one game a process, as the game's managers are the
//   process's); with one job they run in this process, one after another.
#include "tools/earnings/EarningsRows.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace earnings {

struct MeasureOptions {
    std::filesystem::path resourcesRoot;
    double warmUpSeconds = 120;
    double seconds = 3600;
    std::uint64_t seed = 1;
    int fps = 60;
    int jobs = 1;
    bool alone = false;
};

struct RowFigures {
    int arrivals = 0;          // guests who came onto the floor
    int sales = 0;             // guests who paid and left in a vehicle
    int angry = 0;             // guests who left angry
    double queue = 0;          // guests in the entry line, on average
    double livePerSecond = 0;  // the factory's earnings per second on its floor
    double shownPerSecond = 0; // its minute profit / 60
    double offerPerSecond = 0; // the offline page's two-hour offer / 7200 s; 0 unless measured alone in factory 1
    double measuredSeconds = 0;
    double Ratio() const { return shownPerSecond > 0 ? livePerSecond / shownPerSecond : 0; }
    double PerHour(int count) const { return measuredSeconds > 0 ? count * 3600 / measuredSeconds : 0; }
};

// One result per row, in the rows' order. Throws std::runtime_error when a game cannot be played.
std::vector<RowFigures> Measure(const std::vector<EarningsRow>& rows, const MeasureOptions& options);

} // namespace earnings
