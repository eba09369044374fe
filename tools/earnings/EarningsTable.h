#pragma once
// EarningsTable: the measured rows as the tools print them, and the band every row's live / shown must keep.
// - One line a row: where it comes from, the factory, its levels, sales and angry guests an hour, the entry line's
//   length on average, live and shown coins a second and their ratio; a row outside the band ends in "OUTSIDE".
// - Rows measured alone in factory 1 show the offline page's offer a second and live / offer as well.
// - The closing lines give the rows in the band, the lowest and highest ratio, and for each factory the span of
//   its ratios and its angry guests an hour (a mean over its rows), the levels players held and the grid around
//   them apart.
#include "tools/earnings/FloorEarnings.h"

#include <string>
#include <vector>

namespace earnings {

inline constexpr double LowestRatio = 0.8;
inline constexpr double HighestRatio = 1.25;

bool InBand(double ratio);
std::string EarningsTableText(const std::vector<EarningsRow>& rows, const std::vector<RowFigures>& figures);
// Whether every row's live / shown, and live / offer where priced, is in the band.
bool AllInBand(const std::vector<RowFigures>& figures);

} // namespace earnings
