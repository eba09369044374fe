// The earnings tool: the level mixes it reads (a table, a save, the balance run's players and the grid around
// them) and a stretch of the real floors at the players' levels set against the rates the game shows.
#include "tools/earnings/FloorEarnings.h"
#include "engine/store/SqlitePrefsStore.h"
#include "tests/tools/ToolProcess.h"
#include "tools/common/ScratchFolder.h"
#include "tools/earnings/EarningsRows.h"
#include "tools/earnings/EarningsTable.h"
#include "tools/soak/FloorLevels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Gives one comparable text: the factory, its three unit levels, then guest, waiter and chef, as
// in "4 2/0/23 1/20/10".
std::string Levels(const earnings::EarningsRow& row) {
    return std::to_string(row.levels.factoryId) + " " + earnings::DescribeLevels(row.levels);
}

// The order of the rows is kept, so comparing the result also checks the order in which they were
// read.
std::vector<std::string> LevelsOf(const std::vector<earnings::EarningsRow>& rows) {
    std::vector<std::string> levels;
    for (const auto& row : rows)
        levels.push_back(Levels(row));
    return levels;
}

} // namespace

TEST(EarningsRows, ListedRowsReadEveryLineOrNameTheFirstOneTheyCannot) {
    struct Case {
        const char* text;
        std::vector<std::string> levels; // empty: the text is refused
        const char* error = "";
    };
    const Case cases[] = {
        {"1 1/1/1 1/1/1\n", {"1 1/1/1 1/1/1"}},
        {"# the issue's floors\n\n3 5/6/5 4/7/6  # played\n10 0/0/24 20/20/1\n",
         {"3 5/6/5 4/7/6", "10 0/0/24 20/20/1"}},
        {"1 1/1/1 1/1/1\n1 1/1 1/1/1\n", {}, "line 2"},
        {"11 1/1/1 1/1/1\n", {}, "line 1"},
        {"2 1/25/1 1/1/1\n", {}, "line 1"},
        {"2 1/1/1 1/0/1\n", {}, "line 1"},
        {"2 1/1/1 1/21/1\n", {}, "line 1"},
        {"2 1-1-1 1/1/1\n", {}, "line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.levels.empty()) {
            // Another exception type is not caught here and fails the test, so a refusal has to be
            // a runtime_error.
            try {
                earnings::ListedRows(c.text);
                ADD_FAILURE() << "accepted";
            } catch (const std::runtime_error& error) {
                EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
            }
            continue;
        }
        EXPECT_EQ(LevelsOf(earnings::ListedRows(c.text)), c.levels);
    }
}

TEST(EarningsRows, TheGridStepsEachLineWithinItsRangeAndLeavesAnUnboughtUnitShut) {
    // Each staff line moves alone, but the units move together in one row: with +2, levels 2/0/23
    // become 4/0/24, the last one held at 24 instead of reaching 25. The list is compared whole,
    // so an extra row for guest level -1 or waiter level 22 would fail.
    const auto grid = earnings::GridAround(earnings::ListedRows("4 2/0/23 1/20/10\n"));
    std::vector<std::string> sources;
    for (const auto& row : grid)
        sources.push_back(row.source + ": " + Levels(row));
    // Guests and waiters at the ends of their lines step one way only; the unit not bought stays so, the others
    // keep within 0..24 (the first unit opens with its factory) and 1..24.
    EXPECT_EQ(sources, (std::vector<std::string>{
                           "listed 1 guest+2: 4 2/0/23 3/20/10",
                           "listed 1 waiter-2: 4 2/0/23 1/18/10",
                           "listed 1 chef-2: 4 2/0/23 1/20/8",
                           "listed 1 chef+2: 4 2/0/23 1/20/12",
                           "listed 1 units-2: 4 0/0/21 1/20/10",
                           "listed 1 units+2: 4 4/0/24 1/20/10",
                       }));
}

TEST(EarningsRows, ASavesRowsAreItsOpenFactoriesAtTheirStoredLevels) {
    const tooldocs::ScratchFolder folder("earnings-test");
    {
        // The inner scope closes the store before SavedRows opens the same file.
        engine::SqlitePrefsStore store(folder.path / "save.sqlite");
        // The second factory's staff levels 5, 6 and 2 all differ, so a swap of guest, waiter and
        // chef between writing and reading would show.
        soak::FloorLevels::Given({{{24, 24, 24}, 20, 20, 20}, {{7, 0, 3}, 5, 6, 2}}, 2).Store(store);
    }
    EXPECT_EQ(LevelsOf(earnings::SavedRows(folder.path / "save.sqlite")),
              (std::vector<std::string>{"1 24/24/24 20/20/20", "2 7/0/3 5/6/2"}));
    // A save that does not exist is an error, not an empty list of rows.
    EXPECT_THROW(earnings::SavedRows(folder.path / "none.sqlite"), std::runtime_error);
}

TEST(EarningsRows, ThePlayersPathsHoldEachFactoryAtItsOpeningAndOnTheWay) {
    const auto rows = earnings::PathRows(tooltest::ShippedResources().string());
    std::set<std::string> seen;
    // The text starts with the factory, so equal levels on two factories are not duplicates; the
    // same mix on one factory is, even when it comes from different players.
    for (const auto& row : rows)
        EXPECT_TRUE(seen.insert(Levels(row)).second) << "twice: " << Levels(row);
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        SCOPED_TRACE(fid);
        const auto ofFactory = [&](auto&& test) {
            return std::ranges::any_of(rows, [&](const auto& row) { return row.levels.factoryId == fid && test(row); });
        };
        EXPECT_TRUE(ofFactory([](const auto& row) { return earnings::DescribeLevels(row.levels) == "0/0/0 1/1/1"; }));
        // A factory is held fully bought when a later one opens. The last has no later opening, so
        // it is asked only for its opening levels.
        if (fid < FactoryTable::FactoryCount) {
            EXPECT_TRUE(
                ofFactory([](const auto& row) { return earnings::DescribeLevels(row.levels) == "24/24/24 20/20/20"; }));
        }
    }
    // Duplicates are dropped across both players, so these two checks make sure that each still
    // contributes hourly rows of its own.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return row.source.starts_with("cheapest hour"); }));
    EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return row.source.starts_with("greedy hour"); }));
}

// One game, a row on each floor: the first level mix each factory's floor is held at along the players' paths,
// after its opening (the floors awake, as the one on screen is).
TEST(FloorEarnings, FloorsAtThePlayersLevelsEarnTheirShownRateWithStaffWhoKeepUp) {
    const auto paths = earnings::PathRows(tooltest::ShippedResources().string());
    std::vector<earnings::EarningsRow> rows;
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        // The first row that is not the opening mix is taken, so the floor has something bought
        // and differs from its starting state.
        const auto row = std::ranges::find_if(paths, [&](const auto& r) {
            return r.levels.factoryId == fid && earnings::DescribeLevels(r.levels) != "0/0/0 1/1/1";
        });
        // A factory that the paths hold only at its opening gets no row.
        if (row != paths.end()) rows.push_back(*row);
    }
    // Floors can be left out above, so this keeps the test from passing on too few of them.
    ASSERT_GE(rows.size(), 5u);
    // The measured stretch is half an hour, so five angry guests on a floor already make the 10 an
    // hour allowed below.
    const auto figures =
        earnings::Measure(rows, {.resourcesRoot = tooltest::ShippedResources(), .warmUpSeconds = 120, .seconds = 1800});
    // The figures are matched to the rows by index, so a different count has to stop the test
    // before the loop.
    ASSERT_EQ(figures.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].source + " " + Levels(rows[i]));
        const auto& f = figures[i];
        // Sales and the shown rate are checked apart from the ratio, so a floor that sold nothing
        // or shows no rate is reported as such.
        EXPECT_GT(f.sales, 0);
        EXPECT_GT(f.shownPerSecond, 0);
        EXPECT_TRUE(earnings::InBand(f.Ratio())) << f.Ratio();
        EXPECT_LE(f.PerHour(f.angry), 10) << "guests left angry an hour";
    }
    // The table counts the rows in the band by itself; that count has to equal the number of rows,
    // in agreement with InBand above.
    EXPECT_NE(earnings::EarningsTableText(rows, figures).find("rows in 0.8-1.25: " + std::to_string(rows.size())),
              std::string::npos);
}
