#pragma once
// EarningsRows: the level mixes a floor's earnings are measured at, each named after where it comes from.
// - Paths: what the balance run's two players (the greedy buyer and the one who takes the cheapest step) hold at
//   each factory's opening and at each hour of play with every boost: every open factory's levels. A factory
//   held the same at several moments is one row, named after the first.
// - Grid: around each row, each staff line a step down and up, and the bought units a step down and up together,
//   within their ranges (a unit not bought stays so, a bought one stays bought).
// - Saved: the open factories of a save file, read from a copy of it.
// - Listed: rows of a text table, one a line: "factory units guest/waiter/chef", units as "5/6/5" (0: not
//   bought); "#" starts a comment. Throws std::runtime_error naming the first line it cannot read.
#include "tools/balance/GreedyBuyer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace earnings {

struct EarningsRow {
    std::string source;
    balance::HeldLevels levels;
    bool aroundPath = false; // a grid row, not levels a player held
};

inline constexpr int GridStep = 2;

std::vector<EarningsRow> PathRows(const std::string& resourcesRoot);
std::vector<EarningsRow> GridAround(const std::vector<EarningsRow>& rows, int step = GridStep);
std::vector<EarningsRow> SavedRows(const std::filesystem::path& save);
std::vector<EarningsRow> ListedRows(const std::string& text);

// "5/6/5 4/7/6": the units, then guest/waiter/chef.
std::string DescribeLevels(const balance::HeldLevels& levels);

} // namespace earnings
