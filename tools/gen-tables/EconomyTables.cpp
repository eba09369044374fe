/*
 * Computes the economy documents from the balance parameters and the game's texts, each as a JSON
 * object with its rows under "itemList". Unit and staff amounts grow by powers: one factor per
 * factory, one per unit and one per level. Once those tables exist, they are read back through
 * EconomyModel to find what finishing each factory costs and what it then earns. Unlock
 * conditions, titles and rivals are scaled from these milestones, so they have to be built
 * afterwards. Factory, title and rival ids start at 1, while the parameter and text lists are
 * indexed from 0.
 */
#include "tools/gen-tables/EconomyTables.h"

#include "tools/gen-tables/AmountText.h"
#include "tools/gen-tables/Texts.h"

#include <cmath>
#include <functional>

namespace gentables {

namespace {

// Stage codes of the upgrade strip: level 0 is "0", then each stage's steps in order.
std::vector<std::string> StageCodes(const std::vector<int>& stageSteps) {
    // Steps {4, 5} give "0", "114" to "144", then "215" to "555" in form, that is ten codes for
    // levels 0 to 9. Each part must be a single digit, because readers take the stage from the
    // first character.
    std::vector<std::string> codes{"0"};
    for (size_t stage = 0; stage < stageSteps.size(); ++stage)
        for (int step = 1; step <= stageSteps[stage]; ++step)
            codes.push_back(std::to_string(stage + 1) + std::to_string(step) + std::to_string(stageSteps[stage]));
    return codes;
}

// The separator goes only between pieces, so an empty list gives an empty text.
std::string Join(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i)
        text += (i ? separator : "") + pieces[i];
    return text;
}

// Works on a copy, so the shared text keeps its marker. Only the first marker is replaced, and a
// text without one comes back unchanged.
std::string Replace(std::string text, const std::string& marker, const std::string& value) {
    const size_t at = text.find(marker);
    if (at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

// Factory 1 has scale 1. With a step of 10, factory 3 has scale 100.
double FactoryScale(const EconomyParameters& p, int factoryId) {
    return std::pow(p.factoryScaleStep, factoryId - 1);
}

Json Document(Json rows) {
    Json document = Json::object();
    document["itemList"] = std::move(rows);
    return document;
}

// Numbers the units through all factories without gaps: with three units each, factory 1 has 1 to
// 3 and the last unit of factory 4 is 12. The unit, sell and cost tables all use this, which is
// what makes their rows match.
int UnitId(int factoryId, int position) {
    return (factoryId - 1) * kUnitsPerFactory + position + 1;
}

Json SceneTable() {
    Json rows = Json::array();
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f) {
        const FactoryText& text = FactoryTexts()[f - 1];
        // Two columns hold something other than their names suggest: "name_unit" takes the word
        // for chefs and "name_factory" the word for guests.
        rows.push_back({{"id", f},
                        {"name", text.name},
                        {"description", text.description},
                        {"unlockFunctionList", ""},
                        {"unlockRewardList", ""},
                        {"otherUnlockRewardList", ""},
                        {"name_waiter", text.waiterWord},
                        {"name_unit", text.chefWord},
                        {"name_factory", text.guestWord}});
    }
    return Document(rows);
}

Json UnitTable() {
    // Every unit has the same stage list, so it is built once, before the rows.
    std::vector<std::string> stages{"0"};
    for (int level = 1; level <= kUnitTopLevel; ++level) {
        // levels 1-4 fill stage 1 in four steps, then five levels per stage
        const int stage = level <= 4 ? 1 : 1 + (level - 5) / 5 + 1;
        // Level 4 gives "144", level 5 gives "215", level 10 gives "315" and level 24, the top
        // one, gives "555". More levels would open stage 6, which CheckStageList rejects.
        const int steps = stage == 1 ? 4 : 5;
        const int step = stage == 1 ? level : (level - 5) % 5 + 1;
        stages.push_back(std::to_string(stage) + std::to_string(step) + std::to_string(steps));
    }
    Json rows = Json::array();
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f)
        for (int u = 0; u < kUnitsPerFactory; ++u) {
            const UnitText& text = FactoryTexts()[f - 1].units[u];
            rows.push_back({{"sceneId", f},
                            {"id", UnitId(f, u)},
                            {"nameId", Join({text.products.begin(), text.products.end()}, ",")},
                            {"description", text.name},
                            {"arenaId", 0},
                            {"sizeType", 0},
                            {"carType", 0},
                            {"levelToStageIdList", Join(stages, ",")}});
        }
    return Document(rows);
}

Json SellTable(const EconomyParameters& p) {
    Json rows = Json::array();
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f)
        for (int u = 0; u < kUnitsPerFactory; ++u) {
            // The price at level 1. A unit's place in the factory multiplies it by another
            // unitStagger, so the first unit has the plain factory price.
            const double first = p.basePrice * FactoryScale(p, f) * std::pow(p.unitStagger, u);
            Json row = {{"id", UnitId(f, u)}};
            // Level 0 repeats the level-1 price, one of the two values CheckPriceRows accepts. The
            // exponent below is level - 1 for the same reason: a first price of 10 with growth 1.2
            // gives 10 at lv1 and 14.4 at lv3.
            row["lv0"] = AmountText(first);
            for (int level = 1; level <= kUnitTopLevel; ++level)
                row["lv" + std::to_string(level)] = AmountText(first * std::pow(p.priceGrowth, level - 1));
            rows.push_back(row);
        }
    return Document(rows);
}

Json CostTable(const EconomyParameters& p) {
    Json rows = Json::array();
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f)
        for (int u = 0; u < kUnitsPerFactory; ++u) {
            // Difficulty is multiplied into unit costs here, because the unit cost table has no
            // difficulty column. The staff tables do the opposite: they keep the costs plain and
            // write the difficulty beside them.
            const double first = p.difficulty[f - 1] * p.baseUnitCost * FactoryScale(p, f) * std::pow(p.unitStagger, u);
            Json row = {{"id", UnitId(f, u)}};
            for (int level = 0; level < kUnitTopLevel; ++level) {
                // the first unit of a factory opens with it, so its first level is free
                const bool free = u == 0 && level == 0;
                // The exponent is the level itself, so lv0, the purchase of the unit, costs the
                // first amount. For the free unit lv1 still costs one growth step more than that
                // and not the first amount.
                row["lv" + std::to_string(level)] = free ? "0" : AmountText(first * std::pow(p.unitCostGrowth, level));
            }
            rows.push_back(row);
        }
    return Document(rows);
}

// The bonus percents of a line, entry L being what level L+1 gives. A level that reads the one below it (the top
// level, and one whose next step adds staff) repeats the entry before, so no level shows a bonus it does not
// give; a staff member who joins takes back the percent he is worth, so the line's price rises evenly through
// its count steps.
std::vector<std::string> StaffAttributes(const StaffLineParameters& line, const std::function<int(int)>& countAt) {
    std::vector<long> percents;
    for (int entry = 0; entry < line.levelLimit; ++entry) {
        const int level = entry + 1;
        // The order of these tests matters. Entry 0 has nothing before it to repeat, and testing
        // for the top level first avoids asking for the count of a level that has no stage code.
        if (entry > 0 && (level == line.levelLimit || countAt(level + 1) > countAt(level))) {
            percents.push_back(percents.back());
            continue;
        }
        // Staff added since level 1. For example, take base 10, step 5, no curve, worth 12, five
        // levels and a second member joining at level 4: the entries are 10, 15, 15, 13, 13. Entry
        // 2 repeats because the next step adds staff, entry 3 is 10 + 15 - 12, and entry 4 repeats
        // as the top level.
        const double joined = countAt(level) - countAt(1);
        percents.push_back(std::lround(line.attributeBase + line.attributeStep * entry +
                                       line.attributeCurve * entry * entry - line.memberWorth * joined));
    }
    std::vector<std::string> texts;
    for (const long percent : percents)
        texts.push_back(std::to_string(percent));
    return texts;
}

Json StaffTable(const EconomyParameters& p, const StaffLineParameters& line) {
    // The stage steps must add up to levelLimit. Codes are indexed up to that level below, and
    // CheckStaffRow wants exactly levelLimit + 1 of them.
    const auto codes = StageCodes(line.stageSteps);
    // Staff at work at a level, or 0 for a line without staff counts, which then never gets a
    // count step. Otherwise staffCounts needs an entry for stage 0 as well as for each later
    // stage, as the stage indexes it directly.
    const auto countAt = [&](int level) {
        const int stage = codes[level] == "0" ? 0 : codes[level][0] - '0';
        return line.staffCounts.empty() ? 0 : line.staffCounts[stage];
    };
    // The bonuses do not depend on the factory, so all rows share one list.
    const std::vector<std::string> attributes = StaffAttributes(line, countAt);
    Json rows = Json::array();
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f) {
        std::vector<std::string> costs;
        for (int level = 0; level < line.levelLimit; ++level) {
            // The step out of level 1 costs the base amount. The step out of level 0 is one growth
            // factor cheaper: base 100 with growth 2 gives 50, 100, 200.
            const double cost = line.baseCost * FactoryScale(p, f) * std::pow(line.costGrowth, level - 1);
            const bool countStep = countAt(level + 1) > countAt(level);
            // The n tells that this step adds a staff member. CheckStaffRow compares it with the
            // counts, so both have to come from countAt.
            costs.push_back(AmountText(cost) + (countStep ? "n" : ""));
        }
        Json row = {{"sceneId", f},
                    {"difficulty", p.difficulty[f - 1]},
                    {"levelToUpgradeCostCoinList_id1", Join(costs, ",")},
                    {"levelToAttributeList_id1", Join(attributes, ",")}};
        // Lines without staff counts leave both "_id2" columns out. The columns are added in this
        // order because ordered_json keeps the order of insertion.
        if (!line.staffCounts.empty()) {
            std::vector<std::string> counts;
            for (const int count : line.staffCounts)
                counts.push_back(std::to_string(count));
            row["levelToUpgradeCostCoinList_id2"] = "";
            row["levelToAttributeList_id2"] = Join(counts, ",");
        }
        row["levelLimit"] = line.levelLimit;
        row["order"] = Join(codes, ";");
        rows.push_back(row);
    }
    return Document(rows);
}

// Coins that finishing each factory takes, counted from a new game; the buy-outs of earlier
// rivals included.
struct Milestones {
    std::vector<double> finishCost;  // per factory
    std::vector<double> maxedProfit; // coins per minute of the maxed factory
};

// The richer of the two rivals tied to a factory: 19 for factory 1, 17 for factory 2 and 1 for
// factory 10. Ids fall as factories rise, so rival 1 is the wealthiest end of the list.
int RicherRival(int factoryId) {
    return 21 - 2 * factoryId;
}

double RivalWealth(const EconomyParameters& p, const Milestones& m, int rivalId) {
    // The reverse of RicherRival, by integer division: ids 20 and 19 give factory 1, ids 2 and 1
    // give factory 10. The constants 21 and 22 are tied to ten factories, and with more of them
    // ids above 20 would give factory 0 and an index below the list.
    const int factoryId = (22 - rivalId) / 2;
    const bool richer = rivalId == RicherRival(factoryId);
    // Factory 1's poorer rival has a share of its own, while the other poorer rivals use one
    // common share.
    const double share = richer ? p.richerRivalShare : factoryId == 1 ? p.firstRivalShare : p.poorerRivalShare;
    return share * m.finishCost[factoryId - 1];
}

// Needs the unit, sell, cost and three staff tables to be in the set already, as the model is
// built from them.
Milestones ComputeMilestones(const EconomyParameters& p, const TableSet& tables) {
    Milestones m;
    const EconomyModel model(tables);
    double spent = 0.0;
    for (int f = 1; f <= FactoryTable::FactoryCount; ++f) {
        const FactoryModel& factory = model.Factories()[f - 1];
        spent += CostToMax(factory);
        // Recorded before the buy-out is added, so a rival's price counts towards the next factory
        // and not the one it is tied to. With factory costs of 100 and 1000, a price share of 0.5
        // and a richer share of 0.8, the buy-out is 40 and the finish costs are 100 and 1140.
        m.finishCost.push_back(spent);
        m.maxedProfit.push_back(model.MinuteProfit(factory, MaxedState(factory)));
        // The same product that RankTable writes as the richer rival's price, so the two formulas
        // have to change together. The poorer rivals' prices are not counted.
        spent += p.rivalPriceShare * p.richerRivalShare * spent;
    }
    return m;
}

Json UnlockConditionTable(const EconomyParameters& p, const Milestones& m) {
    const ConditionTexts& texts = UnlockConditionTexts();
    Json rows = Json::array();
    for (int f = 2; f <= FactoryTable::FactoryCount; ++f) {
        // The conditions for opening a factory are about the one before it: its levels, its
        // income, its upper title and its richer rival.
        const int previous = f - 1;
        const RivalText& rival = RivalTexts()[RicherRival(previous) - 1];
        const auto row = [&](const std::string& description, int key, int level, const std::string& value,
                             const std::string& totalProgress) {
            rows.push_back({{"id", f},
                            {"description", description},
                            {"key", key},
                            {"number", 0},
                            {"level", level},
                            {"value", value},
                            {"totalProgress", totalProgress}});
        };
        row(texts.unitTopLevel, 3, 0, "", std::to_string(kUnitsPerFactory));
        row(texts.chefLevel, 4, 0, "", "");
        row(texts.waiterLevel, 6, 0, "", "");
        row(texts.guestLevel, 7, 0, "", "");
        // The income is a share of what the maxed previous factory earns. Its description keeps
        // the {0} marker, which CheckUnlockConditions asks for, while the title and rival texts
        // below are filled in here.
        row(texts.incomeSpeed, 8, 0, AmountText(p.incomeConditionShare * m.maxedProfit[previous - 1]), "1");
        // The title id is 2 * previous + 1, but its name sits one lower in the list, which counts
        // from 0. Factory 2 asks for title 3, named by entry 2.
        row(Replace(texts.userTitle, "{0}", TitleNames()[2 * previous]), 1, 2 * previous + 1, "", "1");
        row(Replace(Replace(texts.rankBuy, "{0}", rival.name), "{1}", rival.asset), 9, RicherRival(previous), "", "1");
    }
    return Document(rows);
}

Json TitleTable(const EconomyParameters& p, const Milestones& m) {
    Json rows = Json::array();
    for (int id = 1; id <= 2 * FactoryTable::FactoryCount + 1; ++id) {
        // After the opening title each factory has two, a lower with an even id and an upper with
        // an odd one: 2 and 3 belong to factory 1, 4 and 5 to factory 2.
        const int factoryId = id / 2;
        // Title 1 needs no experience. It would give factory 0, so the test for it also keeps
        // finishCost from being indexed below its start.
        const double exp =
            id == 1 ? 0.0 : (id % 2 == 0 ? p.lowerTitleShare : p.upperTitleShare) * m.finishCost[factoryId - 1];
        rows.push_back({{"id", id},
                        {"name", TitleNames()[id - 1]},
                        {"exp", AmountText(exp)},
                        {"coin", AmountText(p.titleAwardShare * exp)}});
    }
    return Document(rows);
}

Json RankTable(const EconomyParameters& p, const Milestones& m) {
    Json rows = Json::array();
    for (int id = 1; id <= 2 * FactoryTable::FactoryCount; ++id) {
        const RivalText& text = RivalTexts()[id - 1];
        // The shown wealth and the price come from this one number, so the price stays the same
        // share of wealth for every rival.
        const double wealth = RivalWealth(p, m, id);
        const auto& after = RivalAfterSaleLines();
        const auto& sale = RivalSaleLines();
        rows.push_back({{"id", id},
                        {"name", text.name},
                        {"num", AmountText(wealth)},
                        {"photo", "rank_photo_" + std::to_string(id)},
                        {"head", "rank_head_" + std::to_string(id)},
                        {"desc1", text.desc1},
                        {"desc2", text.desc2},
                        {"asset", text.asset},
                        {"price", AmountText(p.rivalPriceShare * wealth)},
                        {"icon", "rank_asset_" + std::to_string(id)},
                        {"achievement", 0},
                        {"speak1", text.speak1},
                        {"speak2", after[(id - 1) % after.size()]},
                        {"speak3", sale[(id - 1) % sale.size()]}});
    }
    return Document(rows);
}

// All managers share the same star lists: five upgrade needs and six profit percents, the first
// for no stars. CheckManagerTables requires that difference of one, so a change to one list needs
// a change to the other.
Json ManagerTable() {
    Json rows = Json::array();
    for (const ManagerGroupText& group : ManagerGroups())
        for (const ManagerText& manager : group.managers)
            rows.push_back({{"id", manager.id},
                            {"groupId", group.groupId},
                            {"nameId", manager.name},
                            {"description", manager.description},
                            {"obtainMethodList", manager.sources},
                            {"starToUpgradeNeedNumberList", "1,2,4,8,15"},
                            {"starToProfitPercentList", "0,10,25,50,80,120"}});
    return Document(rows);
}

Json ManagerGroupTable() {
    Json rows = Json::array();
    for (const ManagerGroupText& group : ManagerGroups()) {
        // The description shows whole percents with any fraction cut off, while the
        // "managerGroupProfitPercent" column keeps the full value.
        const std::string percent = std::to_string(static_cast<int>(group.profitPercent));
        rows.push_back({{"groupId", group.groupId},
                        {"name", group.name},
                        {"description", Replace(ManagerGroupDescription(), "{0}", percent)},
                        {"managerGroupProfitPercent", group.profitPercent}});
    }
    return Document(rows);
}

Json ManagerUpgradeTable(const EconomyParameters& p) {
    Json rows = Json::array();
    for (int level = 1; level <= p.managerLevels; ++level) {
        const double added = p.managerBasePrice * std::pow(p.managerPriceGrowth, level - 1);
        // Every managerDiamondEvery-th level is paid in diamonds, so that parameter must not be 0.
        const bool diamonds = level % p.managerDiamondEvery == 0;
        std::string price = level == 1 ? "0" : AmountText(p.managerCostRatio * added);
        // Replaces the coin price. The level is a multiple of managerDiamondEvery here, so the
        // price grows by one managerDiamondStep each time: with every 5th level and a step of 10,
        // level 15 costs 30.
        if (diamonds) price = std::to_string(p.managerDiamondStep * level / p.managerDiamondEvery);
        rows.push_back({{"level", level},
                        {"addCarPrice__value", AmountText(added)},
                        {"upgradeCostType", diamonds ? 1 : 0},
                        {"upgradeCostNum__value", price}});
    }
    return Document(rows);
}

} // namespace

TableSet BuildEconomyTables(const EconomyParameters& p) {
    TableSet tables;
    tables["scene"] = SceneTable();
    tables["sceneUnit"] = UnitTable();
    tables["unitSellCoin"] = SellTable(p);
    tables["unitUpgradeCoin"] = CostTable(p);
    tables["guest"] = StaffTable(p, p.guest);
    tables["waiter"] = StaffTable(p, p.waiter);
    tables["chef"] = StaffTable(p, p.chef);
    // The model looks at this partly filled set, so a table added later that changes unit or staff
    // costs must go above this line to count in the milestones.
    const Milestones milestones = ComputeMilestones(p, tables);
    tables["sceneUnlockCondition"] = UnlockConditionTable(p, milestones);
    tables["title"] = TitleTable(p, milestones);
    tables["rank"] = RankTable(p, milestones);
    tables["manager"] = ManagerTable();
    tables["managerGroup"] = ManagerGroupTable();
    tables["managerUpgrade"] = ManagerUpgradeTable(p);
    return tables;
}

// Kept by hand beside BuildEconomyTables: a new document has to be added to both. The list is
// static, so the returned reference stays valid after the call.
const std::vector<std::string>& GeneratedTableNames() {
    static const std::vector<std::string> names{"scene",         "sceneUnit", "unitSellCoin", "unitUpgradeCoin",
                                                "guest",         "waiter",    "chef",         "sceneUnlockCondition",
                                                "title",         "rank",      "manager",      "managerGroup",
                                                "managerUpgrade"};
    return names;
}

} // namespace gentables
