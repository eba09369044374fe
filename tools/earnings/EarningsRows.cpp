/*
 * Gathers level mixes from four sources: simulated play, steps around given rows, a save file and
 * a typed list. PathRows and GridAround pass their rows through AddOnce, so each returns a mix
 * once, under the first name it got, while SavedRows and ListedRows keep every row they accept.
 * GridAround also leaves out the levels of the rows it is given, so its result can be appended to
 * them without repeats.
 */
#include "tools/earnings/EarningsRows.h"

#include "economy/FactoryTable.h"
#include "engine/platform/LogText.h"
#include "engine/store/SqlitePrefsStore.h"
#include "tools/common/ScratchFolder.h"
#include "tools/soak/FloorLevels.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace earnings {

namespace {

constexpr int kSceneId = 0;
constexpr int kUnits = 3;
// Comes to 6 * 4 / 9, about 2.67 a minute.
constexpr double kHotSaleStarsPerMinute = 60.0 / 10.0 * 4.0 / 9.0; // the balance run's default

using Key = std::tuple<int, std::array<int, 3>, int, int, int>;

// Leaves out the source and the aroundPath flag, so rows from different places with equal levels
// count as the same.
Key KeyOf(const balance::HeldLevels& levels) {
    return {levels.factoryId, levels.units, levels.guest, levels.waiter, levels.chef};
}

// Appends the row unless a row of the same levels is there already.
void AddOnce(std::vector<EarningsRow>& rows, std::set<Key>& seen, EarningsRow row) {
    // The key is taken before the row is moved; a later row with the same key is dropped.
    if (seen.insert(KeyOf(row.levels)).second) rows.push_back(std::move(row));
}

const char* BuyerName(balance::Buyer buyer) {
    return buyer == balance::Buyer::Greedy ? "greedy" : "cheapest";
}

// Ids run on across factories, with positions counted from 0: factory 1 has units 1 to 3, and
// position 0 of factory 2 is 3 * 1 + 0 + 1 = 4.
int UnitId(int fid, int position) {
    return kUnits * (fid - 1) + position + 1;
}

} // namespace

std::string DescribeLevels(const balance::HeldLevels& levels) {
    return fmt::format("{}/{}/{} {}/{}/{}", levels.units[0], levels.units[1], levels.units[2], levels.guest,
                       levels.waiter, levels.chef);
}

std::vector<EarningsRow> PathRows(const std::string& resourcesRoot) {
    const balance::Boosts boosts{.doubleTime = true, .sponsorOffers = 5, .starsPerMinute = kHotSaleStarsPerMinute};
    std::vector<EarningsRow> rows;
    std::set<Key> seen;
    // Both buyers share the seen set, so a mix that both reach keeps the greedy buyer's name.
    for (const balance::Buyer buyer : {balance::Buyer::Greedy, balance::Buyer::CheapestFirst}) {
        for (const balance::Holding& holding : balance::Play(resourcesRoot, boosts, buyer).holdings)
            for (const balance::HeldLevels& levels : holding.factories)
                AddOnce(rows, seen, {fmt::format("{} {}", BuyerName(buyer), holding.when), levels});
    }
    return rows;
}

std::vector<EarningsRow> GridAround(const std::vector<EarningsRow>& rows, int step) {
    std::vector<EarningsRow> grid;
    std::set<Key> seen;
    // The given rows count as seen from the start, which keeps their levels out of the grid.
    for (const EarningsRow& row : rows)
        seen.insert(KeyOf(row.levels));
    // The member pointer picks the staff line to move; the other levels are copied from the row
    // unchanged.
    const auto staff = [&](const EarningsRow& row, int balance::HeldLevels::*line, const char* name) {
        for (const int delta : {-step, step}) {
            EarningsRow moved{fmt::format("{} {}{:+}", row.source, name, delta), row.levels, true};
            moved.levels.*line = std::clamp(row.levels.*line + delta, 1, soak::FloorLevels::MaxStaffLevel);
            // At a limit the clamp can undo the step: level 1 moved by -2 becomes -1, is clamped
            // back to 1 and adds no row. Level 2 moved by -2 becomes 1 and is kept, though its
            // name still says -2.
            if (moved.levels.*line != row.levels.*line) AddOnce(grid, seen, std::move(moved));
        }
    };
    for (const EarningsRow& row : rows) {
        staff(row, &balance::HeldLevels::guest, "guest");
        staff(row, &balance::HeldLevels::waiter, "waiter");
        staff(row, &balance::HeldLevels::chef, "chef");
        for (const int delta : {-step, step}) {
            EarningsRow moved{fmt::format("{} units{:+}", row.source, delta), row.levels, true};
            for (int u = 0; u < kUnits; ++u) {
                const int level = row.levels.units[u];
                // The first unit may move to and from 0, but the others stay at 0 or at 1 and
                // above: 1/2/0 moved by -2 becomes 0/1/0.
                if (u > 0 && level == 0) continue;
                moved.levels.units[u] = std::clamp(level + delta, u == 0 ? 0 : 1, soak::FloorLevels::MaxUnitLevel);
            }
            if (moved.levels.units != row.levels.units) AddOnce(grid, seen, std::move(moved));
        }
    }
    return grid;
}

std::vector<EarningsRow> SavedRows(const std::filesystem::path& save) {
    if (!std::filesystem::is_regular_file(save)) throw std::runtime_error("no save at " + save.string());
    // The copy takes the write-ahead log too, so a save of a game still running reads as it stands.
    const tooldocs::ScratchFolder copy("earnings-save");
    std::filesystem::copy_file(save, copy.path / "prefs.sqlite");
    // SQLite finds these files by the database's name plus the suffix, so the copies are renamed
    // to match prefs.sqlite. Either may be absent.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path part = save.string() + suffix;
        if (std::filesystem::exists(part))
            std::filesystem::copy_file(part, copy.path / ("prefs.sqlite" + std::string(suffix)));
    }
    // Declared after the scratch folder, so the store is closed before the folder is removed.
    const engine::SqlitePrefsStore store(copy.path / "prefs.sqlite");
    // Builds keys such as KELMAR2_UnitData_level_4_0 for unit 4; the fallback stands in for a key
    // the save does not hold.
    const auto stored = [&](std::string_view prefix, int id, int fallback) {
        return store.GetInt(fmt::format("KELMAR2_{}{}_{}", prefix, id, kSceneId), fallback);
    };
    std::vector<EarningsRow> rows;
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        // With no stored value factory 1 counts as open and the others as closed.
        if (stored("FactoryData_isUnlock_", fid, fid == 1 ? 1 : 0) == 0) continue;
        balance::HeldLevels levels{fid,
                                   {},
                                   stored("curGuestLevel_", fid, 1),
                                   stored("curWaiterLevel_", fid, 1),
                                   stored("curChefLevel_", fid, 1)};
        for (int u = 0; u < kUnits; ++u)
            levels.units[u] = stored("UnitData_level_", UnitId(fid, u), 0);
        rows.push_back({"save", levels});
    }
    return rows;
}

std::vector<EarningsRow> ListedRows(const std::string& text) {
    std::vector<EarningsRow> rows;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Without a "#" find gives npos, and substr then keeps the whole line.
        line = line.substr(0, line.find('#'));
        // Skipped lines still advance the number, so row names and error messages match the line
        // in the text.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        balance::HeldLevels levels;
        char s1 = 0, s2 = 0, s3 = 0, s4 = 0;
        std::istringstream in(line);
        in >> levels.factoryId >> levels.units[0] >> s1 >> levels.units[1] >> s2 >> levels.units[2] >> levels.guest >>
            s3 >> levels.waiter >> s4 >> levels.chef;
        // Units may be 0 but staff must be at least 1: "1 5/6/0 4/7/6" passes these lower limits,
        // "1 5/6/0 0/7/6" does not.
        const bool inRange =
            levels.factoryId >= 1 && levels.factoryId <= FactoryTable::FactoryCount &&
            std::ranges::all_of(levels.units,
                                [](int level) { return level >= 0 && level <= soak::FloorLevels::MaxUnitLevel; }) &&
            std::min({levels.guest, levels.waiter, levels.chef}) >= 1 &&
            std::max({levels.guest, levels.waiter, levels.chef}) <= soak::FloorLevels::MaxStaffLevel;
        // The stream failure covers missing or non-numeric fields, and the separators are checked
        // apart because reading a char accepts any character.
        if (in.fail() || s1 != '/' || s2 != '/' || s3 != '/' || s4 != '/' || !inRange)
            throw std::runtime_error(
                fmt::format("line {} is not \"factory units guest/waiter/chef\": {}", number, engine::LogText(line)));
        rows.push_back({fmt::format("listed {}", number), levels});
    }
    return rows;
}

} // namespace earnings
