// Rules of the factory, unit, staff, unlock and manager tables.
#include "economy/StaffLevelTable.h"
#include "tools/gen-tables/AmountText.h"
#include "tools/gen-tables/EconomyModel.h"
#include "tools/gen-tables/Parameters.h"
#include "tools/gen-tables/TableChecker.h"

#include <algorithm>
#include <map>
#include <set>

namespace gentables {

namespace {

// A product spans two stages, so stage 5 is the first stage of product 3 and the highest that a
// level list may name.
constexpr int kMaxUnitStage = 5; // idle looks and product pictures exist up to product 3
constexpr int kMaxWaiters = 3;   // waiters laid out on every floor
constexpr int kMaxChefs = 4;     // chefs a floor's three stations show
constexpr int kFirstDecorationLevel = 2;
constexpr int kTutorialCoins = 100; // the two tutorial sales
// The guest line must reach at least this level, so it serves as the lower bound of the guest
// table's levelLimit.
constexpr int kLastDecorationLevel = 10;
// The generator writes seven condition lines per factory, which fills this limit exactly, so
// another kind of condition needs a higher limit here.
constexpr int kMaxConditionLines = 7;
// The kinds a condition row may have. Kinds 1, 3, 8 and 9 also have their other columns checked in
// CheckUnlockConditions, while 4, 6 and 7 need nothing beyond the kind itself.
const std::set<int> kConditionKeys{1, 3, 4, 6, 7, 8, 9};
constexpr int kUnitTopLevelKey = 3;
constexpr int kIncomeKey = 8;
constexpr int kTitleKey = 1;
constexpr int kRankKey = 9;
// Scratch cards, the shop's hire and the sign-in give managers; the other sources have no feature here.
const std::set<int> kSourcesInTheGame{1, 2, 4};

// Looks at the first count characters only. The size test comes first, so the end of the range
// never lies past the end of the text, and callers may index those characters once this returns
// true.
bool IsDigits(const std::string& text, size_t count) {
    return text.size() >= count && std::all_of(text.begin(), text.begin() + static_cast<long>(count),
                                               [](char c) { return c >= '0' && c <= '9'; });
}

// Column name of a level in the two price tables, such as "lv0" or "lv24".
std::string Cell(int level) {
    return "lv" + std::to_string(level);
}

// Row index of each unit id in table order, with its position in its factory.
struct UnitPlace {
    size_t row;
    int factoryId;
    int position;
};

// Positions count from 0 within each factory, in row order. Only the first row of a repeated id is
// placed and moves the counter, so a duplicate does not shift the units after it. Position 0
// matters most: CheckPriceRows takes it as the unit that opens free.
std::map<int, UnitPlace> UnitPlaces(const TableChecker& checker) {
    std::map<int, UnitPlace> places;
    std::map<int, int> perFactory;
    const Json& rows = checker.Rows("sceneUnit");
    for (size_t i = 0; i < rows.size(); ++i) {
        const int id = TableChecker::Integer(rows[i], "id");
        const int factoryId = TableChecker::Integer(rows[i], "sceneId");
        if (!places.contains(id)) places[id] = {i, factoryId, perFactory[factoryId]++};
    }
    return places;
}

// The first row with a value passes and each later one is reported on its own row, so three equal
// ids give two messages.
void CheckIdsOnce(TableChecker& checker, const std::string& table, const std::string& key) {
    std::set<int> seen;
    const Json& rows = checker.Rows(table);
    for (size_t i = 0; i < rows.size(); ++i)
        if (!seen.insert(TableChecker::Integer(rows[i], key)).second)
            checker.Fail(table, i, key, "repeats an earlier row");
}

// Repeated rows are reported by row, and missing factories by table, because a missing row has no
// index to point at.
void CheckEveryFactoryOnce(TableChecker& checker, const std::string& table, const std::string& key) {
    CheckIdsOnce(checker, table, key);
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f)
        if (!checker.Find(table, key, f)) checker.Fail(table, "no row for factory " + std::to_string(f));
}

// Each entry after the first is three digits: the stage, the step within it and the number of
// steps in that stage. For example "215" is step 1 of 5 in stage 2.
void CheckStageList(TableChecker& checker, size_t i, const Json& row) {
    const auto entries = SplitText(TableChecker::Text(row, "levelToStageIdList"), ',');
    // One entry per level from 0 to the top level. A list of another length is not looked at
    // further, since its entries could not be matched to levels.
    if (entries.size() != kUnitTopLevel + 1) {
        checker.Fail("sceneUnit", i, "levelToStageIdList",
                     "has " + std::to_string(entries.size()) + " entries, not 25");
        return;
    }
    if (entries[0] != "0" && entries[0] != "-1")
        checker.Fail("sceneUnit", i, "levelToStageIdList", "entry 0 is not 0 or -1");
    // Starts at 0 so that the first level may have any stage from 1 to kMaxUnitStage. Stages may
    // repeat or skip ahead but may not go back.
    int previousStage = 0;
    for (size_t level = 1; level < entries.size(); ++level) {
        const std::string& entry = entries[level];
        // The digit test has to come first, because it guarantees that entry[1] and entry[2]
        // exist. Comparing the characters directly works since digits are in numeric order: "134"
        // passes, while "154" fails as step 5 of 4.
        if (!IsDigits(entry, 3) || entry[1] == '0' || entry[1] > entry[2]) {
            checker.Fail("sceneUnit", i, "levelToStageIdList",
                         "entry " + std::to_string(level) + " \"" + entry + "\" is not stage, step, steps");
            return;
        }
        const int stage = entry[0] - '0';
        if (stage < previousStage || stage > kMaxUnitStage || stage == 0)
            checker.Fail("sceneUnit", i, "levelToStageIdList",
                         "entry " + std::to_string(level) + " has stage " + std::to_string(stage) +
                             " out of order or range");
        // Taken over even when the entry was reported, so each entry is compared with its direct
        // neighbour. Stages 1, 3, 2, 2 give one message, for the first 2.
        previousStage = stage;
    }
    // After the loop previousStage is the stage of the top level. Two stages share a product, so
    // stages 1 and 2 need one name, 3 and 4 need two and 5 needs three.
    const size_t products = SplitText(TableChecker::Text(row, "nameId"), ',').size();
    if (products < static_cast<size_t>((previousStage + 1) / 2))
        checker.Fail("sceneUnit", i, "nameId", "names fewer products than the stages show");
}

// Factory ids may not fall from one row to the next, which is stricter than being grouped: the
// rows must also follow factory order. The counts are compared with kUnitsPerFactory as a minimum,
// so more units in a factory pass here.
void CheckUnits(TableChecker& checker) {
    CheckIdsOnce(checker, "sceneUnit", "id");
    const Json& rows = checker.Rows("sceneUnit");
    std::map<int, int> counts;
    int previousFactory = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int factoryId = TableChecker::Integer(rows[i], "sceneId");
        if (factoryId < 1 || factoryId > FactoryTable::FactoryCount)
            checker.Fail("sceneUnit", i, "sceneId", "not a factory");
        if (factoryId < previousFactory) checker.Fail("sceneUnit", i, "sceneId", "rows of a factory are not together");
        previousFactory = factoryId;
        ++counts[factoryId];
        CheckStageList(checker, i, rows[i]);
    }
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f)
        if (counts[f] < kUnitsPerFactory)
            checker.Fail("sceneUnit", "factory " + std::to_string(f) + " has fewer than 3 units");
    for (const int unitId : {1, 2, 3, 12})
        if (!checker.Find("sceneUnit", "id", unitId))
            checker.Fail("sceneUnit", "unit " + std::to_string(unitId) + " (read by the main-line quests) is missing");
}

// Serves both price tables. They differ in the number of cells and in the meaning of lv0: a sell
// price there is 0 or a copy of lv1, while an upgrade cost there is the price of buying the unit.
void CheckPriceRows(TableChecker& checker, const std::string& table, int cells) {
    const auto places = UnitPlaces(checker);
    CheckIdsOnce(checker, table, "id");
    // Checked in both directions: here every unit must have a price row, and in the loop below
    // every price row must belong to a unit.
    for (const auto& [unitId, place] : places)
        if (!checker.Find(table, "id", unitId)) checker.Fail(table, "no row for unit " + std::to_string(unitId));
    const Json& rows = checker.Rows(table);
    const bool costs = table == "unitUpgradeCoin";
    for (size_t i = 0; i < rows.size(); ++i) {
        const int unitId = TableChecker::Integer(rows[i], "id");
        const auto place = places.find(unitId);
        if (place == places.end()) {
            checker.Fail(table, i, "id", "not a unit of sceneUnit");
            continue;
        }
        // Starts again for each unit, as prices rise within a row and need not rise from one unit
        // to the next.
        double previous = 0.0;
        for (int level = 0; level < cells; ++level) {
            // Text that is no amount counts as 0, so in the cells that need a price it is reported
            // as below 1.
            const double value = ReadAmount(TableChecker::Text(rows[i], Cell(level))).value_or(0.0);
            const bool freeFirst = costs && level == 0 && place->second.position == 0;
            // The sell price at level 0 is left out of the rising order. Skipping it keeps
            // previous at 0, so an lv1 equal to lv0 is not reported as failing to rise.
            if (level == 0 && !costs) {
                const double first = ReadAmount(TableChecker::Text(rows[i], Cell(1))).value_or(0.0);
                if (value != 0.0 && value != first) checker.Fail(table, i, Cell(0), "neither 0 nor the level-1 price");
                continue;
            }
            if (freeFirst) {
                if (value != 0.0) checker.Fail(table, i, Cell(0), "the first unit of a factory opens free");
                continue;
            }
            // One message per cell at most. With 10, 5, 7 only the 5 is reported, because previous
            // then becomes 5 and 7 is above it.
            if (value < 1.0)
                checker.Fail(table, i, Cell(level), "below 1");
            else if (value <= previous)
                checker.Fail(table, i, Cell(level), "not above the level before");
            previous = value;
        }
    }
}

// Adds up two purchases in factory 1: the lv1 upgrade of unit 1 and one step of the guest line.
// Together they may cost exactly kTutorialCoins but no more.
void CheckTutorialCosts(TableChecker& checker) {
    const auto cost = checker.Find("unitUpgradeCoin", "id", 1);
    const auto guest = checker.Find("guest", "sceneId", 1);
    // The other checks report a missing row of unit 1 or of factory 1's guests, so this one just
    // stops.
    if (!cost || !guest) return;
    GuestTable guests;
    // The guest cost is taken from the game's own table type and not from the raw text. Load needs
    // a whole document, so the rows are wrapped in an object with the "itemList" key again.
    EconomyModel::Load(guests, Json{{"itemList", checker.Rows("guest")}});
    const auto* levels = guests.GetLevels(1);
    if (!levels || static_cast<int>(levels->size()) <= kFirstDecorationLevel) return;
    const double total = ReadAmount(TableChecker::Text(checker.Rows("unitUpgradeCoin")[*cost], Cell(1))).value_or(0.0) +
                         AsDouble((*levels)[kFirstDecorationLevel - 1].upgradeNeedCoin);
    if (total > kTutorialCoins)
        checker.Fail("guest", *guest, "levelToUpgradeCostCoinList_id1",
                     "the tutorial's unit and guest steps cost more than its 100 coins");
}

// Keeps text that is no integer apart from a real 0, so callers can report the one and compare the
// other.
std::optional<int> ListInteger(const std::string& piece) {
    const auto value = ReadInteger(piece);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// Checks one row of the guest, waiter or chef table. Entry L of the cost list is the step out of
// level L, entry L of the attribute list is what level L+1 gives, and entry L of "order" is the
// stage code of level L itself. That is why "order" has one entry more than levelLimit.
void CheckStaffRow(TableChecker& checker, const std::string& table, size_t i, const Json& row) {
    const int limit = TableChecker::Integer(row, "levelLimit");
    const bool guest = table == "guest";
    if (limit < (guest ? kLastDecorationLevel : 1)) checker.Fail(table, i, "levelLimit", "too low");
    // A row without a difficulty reads as 0 and fails here too.
    if (!(row.value("difficulty", 0.0) > 0.0)) checker.Fail(table, i, "difficulty", "not above 0");
    const auto costs = SplitText(TableChecker::Text(row, "levelToUpgradeCostCoinList_id1"), ',');
    const auto attributes = SplitText(TableChecker::Text(row, "levelToAttributeList_id1"), ',');
    const auto order = SplitText(TableChecker::Text(row, "order"), ';');
    if (static_cast<int>(costs.size()) < limit)
        checker.Fail(table, i, "levelToUpgradeCostCoinList_id1", "shorter than levelLimit");
    if (static_cast<int>(attributes.size()) < limit)
        checker.Fail(table, i, "levelToAttributeList_id1", "shorter than levelLimit");
    if (static_cast<int>(order.size()) != limit + 1)
        checker.Fail(table, i, "order", "does not hold levelLimit + 1 codes");
    // The loops below index the lists up to levelLimit, so a short list ends the check of this
    // row. Cost and attribute lists may be longer, and their extra entries are not read.
    if (static_cast<int>(costs.size()) < limit || static_cast<int>(attributes.size()) < limit ||
        static_cast<int>(order.size()) != limit + 1)
        return;
    for (int level = 0; level < limit; ++level) {
        std::string cost = costs[level];
        if (guest && cost.find('n') != std::string::npos)
            checker.Fail(table, i, "levelToUpgradeCostCoinList_id1",
                         "entry " + std::to_string(level) + " has a count step");
        // The letter n after a cost marks a step that adds a staff member. It is not part of the
        // amount and has to go before the number is read.
        std::erase(cost, 'n');
        // The limit applies to the cost after difficulty: a cost of 2 at difficulty 0.4 comes to
        // 0.8 and fails, while at 0.5 it is 1 and passes.
        const auto value = ReadAmount(cost);
        if (!value || *value * row.value("difficulty", 0.0) < 1.0)
            checker.Fail(table, i, "levelToUpgradeCostCoinList_id1",
                         "entry " + std::to_string(level) + " is not a cost of 1 or more");
        // A staff member who joins may take back the pace his line had gained, so the bonus falls only there.
        const auto attribute = ListInteger(attributes[level]);
        const bool joins = costs[level].find('n') != std::string::npos;
        // Equal neighbours pass. If the entry before is no integer, the comparison with an empty
        // optional is false, so only that bad entry is reported and not this one as well.
        if (!attribute || *attribute < 0 || (level > 0 && !joins && attribute < ListInteger(attributes[level - 1])))
            checker.Fail(table, i, "levelToAttributeList_id1",
                         "entry " + std::to_string(level) + " is not a rising integer (or one falling as staff join)");
    }
    // The last two entries must be the same text. With a limit of 1 there is no earlier entry to
    // compare with.
    if (limit >= 2 && attributes[limit - 1] != attributes[limit - 2])
        checker.Fail(table, i, "levelToAttributeList_id1", "the top level shows a bonus it does not give");
    for (int level = 0; level <= limit; ++level)
        if (order[level] != "0" && !IsDigits(order[level], 3))
            checker.Fail(table, i, "order", "code " + std::to_string(level) + " is neither 0 nor three digits");
    if (order[0] != "0") checker.Fail(table, i, "order", "code 0 is not 0");
    // Guests have no staff counts and may not carry count marks, so the rest concerns waiters and
    // chefs only.
    if (guest) return;
    std::vector<int> counts;
    // A count that cannot be read becomes 0, which the range test below reports, and the list
    // keeps its length so that later counts stay at their stage.
    for (const auto& count : SplitText(TableChecker::Text(row, "levelToAttributeList_id2"), ','))
        counts.push_back(static_cast<int>(ReadInteger(count).value_or(0)));
    // Staff at work at a level: the count of its stage, the last count past the end.
    const auto countAt = [&](int level) {
        // With counts 1,2,3 the code "325" has stage 3, which lies past the end and gives the last
        // count, 3. Malformed codes were reported above but still arrive here, and a first
        // character below '0' would give a negative stage, so it is raised to 0.
        if (counts.empty()) return 0;
        const int stage = order[level] == "0" ? 0 : order[level][0] - '0';
        return counts[std::min<size_t>(static_cast<size_t>(std::max(stage, 0)), counts.size() - 1)];
    };
    const int most = table == "waiter" ? kMaxWaiters : kMaxChefs;
    if (counts.empty()) checker.Fail(table, i, "levelToAttributeList_id2", "empty");
    for (const int count : counts)
        if (count < 1 || count > most)
            checker.Fail(table, i, "levelToAttributeList_id2",
                         "count " + std::to_string(count) + " outside 1.." + std::to_string(most));
    // The mark and the counts must tell the same story. With order 0;112;122;211 and counts 1,1,2,
    // going from level 2 to 3 enters stage 2 and raises the count from 1 to 2, so cost entry 2
    // needs the n and the others must not have it. Reading level + 1 is in range because "order"
    // has levelLimit + 1 codes.
    for (int level = 0; level < limit; ++level) {
        const bool countStep = costs[level].find('n') != std::string::npos;
        if (countStep != (countAt(level + 1) > countAt(level)))
            checker.Fail(
                table, i, "levelToUpgradeCostCoinList_id1",
                "entry " + std::to_string(level) +
                    (countStep ? " is marked a count step but adds no staff" : " adds staff without the count mark"));
    }
}

} // namespace

void CheckFactoryTables(TableChecker& checker) {
    CheckEveryFactoryOnce(checker, "scene", "id");
    const Json& scenes = checker.Rows("scene");
    for (size_t i = 0; i < scenes.size(); ++i)
        for (const char* field : {"name", "name_waiter", "name_unit", "name_factory"})
            if (TableChecker::Text(scenes[i], field).empty()) checker.Fail("scene", i, field, "empty");
    CheckUnits(checker);
    // Sell prices have a cell for every level including the top one, lv0 to lv24. Costs have one
    // cell less, since no step leads out of the top level.
    CheckPriceRows(checker, "unitSellCoin", kUnitTopLevel + 1);
    CheckPriceRows(checker, "unitUpgradeCoin", kUnitTopLevel);
    CheckTutorialCosts(checker);
}

void CheckStaffTables(TableChecker& checker) {
    // The three tables share their columns, so one row check serves them all and tells them apart
    // by table name.
    for (const std::string table : {"guest", "waiter", "chef"}) {
        CheckEveryFactoryOnce(checker, table, "sceneId");
        const Json& rows = checker.Rows(table);
        for (size_t i = 0; i < rows.size(); ++i)
            CheckStaffRow(checker, table, i, rows[i]);
    }
}

// The meaning of "level" depends on the kind of condition: a title id for kTitleKey and a rival id
// for kRankKey. Rows are checked one by one first, then the totals per factory.
void CheckUnlockConditions(TableChecker& checker) {
    const std::string table = "sceneUnlockCondition";
    const Json& rows = checker.Rows(table);
    std::map<int, int> lines;
    std::map<int, int> rankLines;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Json& row = rows[i];
        const int factoryId = TableChecker::Integer(row, "id");
        const int key = TableChecker::Integer(row, "key");
        const int level = TableChecker::Integer(row, "level");
        if (factoryId < 2 || factoryId > FactoryTable::FactoryCount)
            checker.Fail(table, i, "id", "not a factory that opens");
        // Counted before the kind is checked, so a factory whose only row has a bad kind is not
        // also reported as having no condition.
        ++lines[factoryId];
        if (!kConditionKeys.contains(key)) checker.Fail(table, i, "key", "not a condition kind");
        if (key == kTitleKey && !checker.Find("title", "id", level)) checker.Fail(table, i, "level", "not a title id");
        if (key == kRankKey) {
            ++rankLines[factoryId];
            if (!checker.Find("rank", "id", level)) checker.Fail(table, i, "level", "not a rival id");
        }
        if (key == kIncomeKey) {
            if (ReadAmount(TableChecker::Text(row, "value")).value_or(0.0) < 1.0)
                checker.Fail(table, i, "value", "not an income of 1 or more");
            // The income is shown by filling {0} in the description, so the text has to keep that
            // marker.
            if (TableChecker::Text(row, "description").find("{0}") == std::string::npos)
                checker.Fail(table, i, "description", "has no {0} for the income");
        }
        if (key == kUnitTopLevelKey) {
            const auto units = ReadInteger(TableChecker::Text(row, "totalProgress"));
            if (!units || *units < 1 || *units > kUnitsPerFactory)
                checker.Fail(table, i, "totalProgress", "not a unit count the previous factory has");
        }
    }
    // Indexing the map adds a zero entry for each factory it asks about. Starting at 2 keeps
    // factory 1 out, so the contains test after the loop is true only if a row really names
    // factory 1.
    for (int f = 2; f <= FactoryTable::FactoryCount; ++f) {
        if (lines[f] == 0) checker.Fail(table, "factory " + std::to_string(f) + " has no condition");
        if (lines[f] > kMaxConditionLines)
            checker.Fail(table, "factory " + std::to_string(f) + " has more conditions than its card shows");
        if (rankLines[f] > 1) checker.Fail(table, "factory " + std::to_string(f) + " asks for more than one buy-out");
    }
    if (lines.contains(1)) checker.Fail(table, "factory 1 is open from the start and has no conditions");
}

void CheckManagerTables(TableChecker& checker) {
    CheckIdsOnce(checker, "manager", "id");
    CheckIdsOnce(checker, "managerGroup", "groupId");
    const Json& managers = checker.Rows("manager");
    std::set<int> sources;
    for (size_t i = 0; i < managers.size(); ++i) {
        const Json& row = managers[i];
        if (!checker.Find("managerGroup", "groupId", TableChecker::Integer(row, "groupId")))
            checker.Fail("manager", i, "groupId", "not a group of managerGroup");
        // Filled anew for each manager. Pieces that are no integer are reported and left out, so
        // the size checks below count only the readable ones.
        std::map<std::string, std::vector<int>> lists;
        for (const char* field : {"obtainMethodList", "starToUpgradeNeedNumberList", "starToProfitPercentList"}) {
            for (const auto& piece : SplitText(TableChecker::Text(row, field), ',')) {
                const auto value = ListInteger(piece);
                if (!value)
                    checker.Fail("manager", i, field, "\"" + piece + "\" is not an integer");
                else
                    lists[field].push_back(*value);
            }
            if (lists[field].empty()) checker.Fail("manager", i, field, "empty");
        }
        for (const int source : lists["obtainMethodList"]) {
            if (source < 1 || source > 6)
                checker.Fail("manager", i, "obtainMethodList", "unknown source");
            else if (!kSourcesInTheGame.contains(source))
                checker.Fail("manager", i, "obtainMethodList",
                             "source " + std::to_string(source) + ": nothing in the game gives managers that way");
            // Sources already reported are stored as well, which does no harm because only 1 and 2
            // are looked up later.
            sources.insert(source);
        }
        // Entry S is the profit percent at S stars, starting with none. Five upgrade needs such as
        // 1,2,4,8,15 therefore go with six percents such as 0,10,25,50,80,120. Equal neighbours
        // count as sorted.
        const auto& profits = lists["starToProfitPercentList"];
        if (profits.size() != lists["starToUpgradeNeedNumberList"].size() + 1)
            checker.Fail("manager", i, "starToProfitPercentList", "needs one entry per star count, 0 included");
        if (!std::is_sorted(profits.begin(), profits.end()))
            checker.Fail("manager", i, "starToProfitPercentList", "falls");
        for (const int need : lists["starToUpgradeNeedNumberList"])
            if (need < 1) checker.Fail("manager", i, "starToUpgradeNeedNumberList", "a star needs at least one copy");
    }
    for (const int source : {1, 2})
        if (!sources.contains(source))
            checker.Fail("manager", "no manager can be drawn from source " + std::to_string(source));
    if (!checker.Find("manager", "id", 1203)) checker.Fail("manager", "manager 1203 (the novice gift) is missing");
    const Json& groups = checker.Rows("managerGroup");
    // The other direction of the group check above: every group must have at least one manager.
    for (size_t i = 0; i < groups.size(); ++i)
        if (!checker.Find("manager", "groupId", TableChecker::Integer(groups[i], "groupId")))
            checker.Fail("managerGroup", i, "groupId", "has no manager");
    const Json& levels = checker.Rows("managerUpgrade");
    double previousPrice = 0.0;
    // The two running values move differently: previousAdd follows every row, while previousPrice
    // follows only the rows paid in coins.
    double previousAdd = 0.0;
    for (size_t i = 0; i < levels.size(); ++i) {
        const Json& row = levels[i];
        if (TableChecker::Integer(row, "level") != static_cast<int>(i) + 1)
            checker.Fail("managerUpgrade", i, "level", "levels do not run 1, 2, 3... in order");
        const double add = ReadAmount(TableChecker::Text(row, "addCarPrice__value")).value_or(0.0);
        if (add < previousAdd) checker.Fail("managerUpgrade", i, "addCarPrice__value", "below the level before");
        previousAdd = add;
        // The first level has no price to check, and the generator normally writes 0 there, which
        // the tests below would reject. Its added value has already been recorded for level 2.
        if (i == 0) continue;
        const std::string price = TableChecker::Text(row, "upgradeCostNum__value");
        // Any type other than 0 is read as diamonds. These rows skip the coin comparison and leave
        // previousPrice alone, so coin prices of 100 and 120 with a diamond row between them are
        // compared with each other.
        if (TableChecker::Integer(row, "upgradeCostType") != 0) {
            const auto diamonds = ReadInteger(price);
            if (!diamonds || *diamonds < 1)
                checker.Fail("managerUpgrade", i, "upgradeCostNum__value", "not a diamond count");
            continue;
        }
        const double coins = ReadAmount(price).value_or(0.0);
        if (coins < 1.0 || coins < previousPrice)
            checker.Fail("managerUpgrade", i, "upgradeCostNum__value", "not a coin price at or above the one before");
        previousPrice = coins;
    }
}

} // namespace gentables
