/*
 * Judges measured rows against the ratio band and lays them out as a text table. RowInBand is the
 * single test behind the OUTSIDE mark, the count in the closing lines and AllInBand, so the
 * printed table and the overall verdict agree. While the rows are printed, their ratios and angry
 * guests are also summed up by factory for the closing table. Rows and figures are matched by
 * position and must come in the same order.
 */
#include "tools/earnings/EarningsTable.h"

#include "economy/FactoryTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace earnings {

namespace {

// The 0 only avoids a division when there is no offer; RowInBand checks for an offer first, so
// that 0 is not judged as a ratio.
double OfferRatio(const RowFigures& f) {
    return f.offerPerSecond > 0 ? f.livePerSecond / f.offerPerSecond : 0;
}

bool RowInBand(const RowFigures& f) {
    return InBand(f.Ratio()) && (f.offerPerSecond <= 0 || InBand(OfferRatio(f)));
}

} // namespace

// Both ends belong to the band. The limits are reciprocals, 1 / 0.8 = 1.25, so live may fall short
// of or exceed the other figure by the same factor.
bool InBand(double ratio) {
    return ratio >= LowestRatio && ratio <= HighestRatio;
}

// True for an empty list, as no row is then outside.
bool AllInBand(const std::vector<RowFigures>& figures) {
    return std::ranges::all_of(figures, RowInBand);
}

namespace {

// The ratios and angry guests of one factory's rows, those the players held and those around them apart.
struct FactorySummary {
    struct Span {
        int rows = 0;
        double lowest = 0, highest = 0, angry = 0;
        void Add(double ratio, double angryPerHour) {
            // The first row sets both ends; starting from the initial 0 would hold the lowest at
            // 0.
            lowest = rows == 0 ? ratio : std::min(lowest, ratio);
            highest = rows == 0 ? ratio : std::max(highest, ratio);
            angry += angryPerHour;
            ++rows;
        }
        std::string Text() const {
            // Both forms have the same widths, so columns line up: a span such as 0.85-1.10 takes
            // 4 + 1 + 4 = 9 characters, like the centred dash. The rows test also avoids dividing
            // by zero.
            return rows == 0 ? fmt::format("{:>5}  {:^9}  {:>7}", 0, "-", "-")
                             : fmt::format("{:>5}  {:>4.2f}-{:<4.2f}  {:>7.1f}", rows, lowest, highest, angry / rows);
        }
    };
    Span path, grid;
};

std::string RowLine(const EarningsRow& row, const RowFigures& f, bool offers) {
    std::string line =
        fmt::format("  {:<34} {:>7}  {:<18} {:>7.0f} {:>7.0f} {:>7.1f} {:>5.1f}  {:>10.4g}  {:>10.4g}  {:>10.2f}",
                    row.source, row.levels.factoryId, DescribeLevels(row.levels), f.PerHour(f.arrivals),
                    f.PerHour(f.sales), f.PerHour(f.angry), f.queue, f.livePerSecond, f.shownPerSecond, f.Ratio());
    if (offers) line += fmt::format("  {:>10.4g}  {:>10.2f}", f.offerPerSecond, OfferRatio(f));
    return line + (RowInBand(f) ? "\n" : "  OUTSIDE\n");
}

} // namespace

std::string EarningsTableText(const std::vector<EarningsRow>& rows, const std::vector<RowFigures>& figures) {
    // One priced row adds the offer columns to the whole table; rows without an offer show 0
    // there.
    const bool offers = std::ranges::any_of(figures, [](const RowFigures& f) { return f.offerPerSecond > 0; });
    std::string text =
        fmt::format("  {:<34} {:>7}  {:<18} {:>7} {:>7} {:>7} {:>5}  {:>10}  {:>10}  {:>10}", "source", "factory",
                    "units g/w/c", "guests/h", "sales/h", "angry/h", "queue", "live/s", "shown/s", "live/shown");
    text += offers ? fmt::format("  {:>10}  {:>10}\n", "offer/s", "live/offer") : "\n";
    // Indexed by factory id, hence one more than the count; entry 0 stays empty. An id beyond the
    // last factory makes at() throw.
    std::array<FactorySummary, FactoryTable::FactoryCount + 1> factories{};
    double lowest = 0, highest = 0;
    int inBand = 0;
    // If the lists differ in length, the extra entries of the longer one are ignored.
    const std::size_t count = std::min(rows.size(), figures.size());
    for (std::size_t i = 0; i < count; ++i) {
        const RowFigures& f = figures[i];
        text += RowLine(rows[i], f, offers);
        inBand += RowInBand(f) ? 1 : 0;
        lowest = i == 0 ? f.Ratio() : std::min(lowest, f.Ratio());
        highest = i == 0 ? f.Ratio() : std::max(highest, f.Ratio());
        FactorySummary& factory = factories.at(static_cast<std::size_t>(rows[i].levels.factoryId));
        (rows[i].aroundPath ? factory.grid : factory.path).Add(f.Ratio(), f.PerHour(f.angry));
    }
    text += fmt::format("rows in {}-{}: {} of {}; live/shown from {:.2f} to {:.2f}\n", LowestRatio, HighestRatio,
                        inBand, count, lowest, highest);
    text += fmt::format("  {:>7}  {:>5}  {:^9}  {:>7}  {:>5}  {:^9}  {:>7}\n", "factory", "held", "live/shown",
                        "angry/h", "near", "live/shown", "angry/h");
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        const FactorySummary& factory = factories.at(static_cast<std::size_t>(fid));
        // Factories without any measured row get no line; one with only held or only grid rows
        // shows dashes for the other.
        if (factory.path.rows + factory.grid.rows == 0) continue;
        text += fmt::format("  {:>7}  {}  {}\n", fid, factory.path.Text(), factory.grid.Text());
    }
    return text;
}

} // namespace earnings
