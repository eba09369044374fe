/*
 * Checks a table set in two stages: a schema of required columns and their types, then the rule
 * sets that look at content. The stages share one TableChecker, which collects the messages in
 * call order. A finding never stops the later checks, so one run reports as much as it can. An
 * empty result means that no check reported anything.
 */
#include "tools/gen-tables/TableValidator.h"

#include "tools/gen-tables/AmountText.h"
#include "tools/gen-tables/Parameters.h"
#include "tools/gen-tables/TableChecker.h"
#include "tools/gen-tables/TableFiles.h"

#include <map>
#include <utility>

namespace gentables {

namespace {

// Integer and Number are JSON numbers, Text and Amount are JSON strings. An Amount must also be
// readable by ReadAmount.
enum class FieldType { Integer, Number, Text, Amount };

using Schema = std::vector<std::pair<std::string, FieldType>>;

// Gives one type to a group of columns; groups of different types are joined with the operator
// below.
Schema Fields(FieldType type, std::initializer_list<const char*> names) {
    Schema schema;
    for (const char* name : names)
        schema.emplace_back(name, type);
    return schema;
}

// Takes the left side by value so that chained sums can extend it. Columns are not merged: a name
// present on both sides would be checked, and reported, twice.
Schema operator+(Schema a, const Schema& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Level columns count from 0, so a count of 3 gives lv0, lv1 and lv2.
Schema LevelCells(int count) {
    Schema schema;
    for (int level = 0; level < count; ++level)
        schema.emplace_back("lv" + std::to_string(level), FieldType::Amount);
    return schema;
}

// Required columns by table name. A column that is not listed here is not reported when a row
// carries it, so a new column is checked only after it is added. Table names must match those in
// the table set, or CheckFieldTypes skips the entry.
const std::map<std::string, Schema>& Schemas() {
    using enum FieldType;
    // Columns shared by chef, guest and waiter. Chef and waiter also need the second pair of lists
    // in counts, guest does not.
    const Schema staff = Fields(Integer, {"sceneId"}) + Fields(Number, {"difficulty"}) +
                         Fields(Text, {"levelToUpgradeCostCoinList_id1", "levelToAttributeList_id1", "order"}) +
                         Fields(Integer, {"levelLimit"});
    const Schema counts = Fields(Text, {"levelToUpgradeCostCoinList_id2", "levelToAttributeList_id2"});
    // The map is sorted by name, so type errors come out in alphabetical order of the tables
    // rather than in load order.
    static const std::map<std::string, Schema> schemas{
        {"language", Fields(Text, {"Chinese", "ChineseTraditional", "English", "Korean", "Vietnamese"})},
        {"signIn", Fields(Integer, {"day", "reward_type", "reward_id", "reward_number"})},
        {"guestTalk", Fields(Text, {"type", "content"}) + Fields(Integer, {"id", "sceneID"})},
        {"battle", Fields(Integer, {"id"}) + Fields(Text, {"name", "desc", "option", "icon", "process"})},
        {"reputation", Fields(Integer, {"stage", "minValue", "maxValue", "profitPercent", "maxShowRandomDanMuNum"})},
        {"randomName", Fields(Text, {"name", "lastName"})},
        {"rank",
         Fields(Integer, {"id", "achievement"}) + Fields(Amount, {"num", "price"}) +
             Fields(Text, {"name", "photo", "head", "desc1", "desc2", "asset", "icon", "speak1", "speak2", "speak3"})},
        {"manager",
         Fields(Integer, {"id", "groupId"}) + Fields(Text, {"nameId", "description", "obtainMethodList",
                                                            "starToUpgradeNeedNumberList", "starToProfitPercentList"})},
        {"managerGroup", Fields(Integer, {"groupId"}) + Fields(Text, {"name", "description"}) +
                             Fields(Number, {"managerGroupProfitPercent"})},
        {"managerUpgrade", Fields(Integer, {"level", "upgradeCostType"}) + Fields(Amount, {"addCarPrice__value"}) +
                               Fields(Text, {"upgradeCostNum__value"})},
        {"chef", staff + counts},
        {"guest", staff},
        {"waiter", staff + counts},
        {"rocketUpgrade", Fields(Integer, {"id"})},
        {"scene",
         Fields(Integer, {"id"}) + Fields(Text, {"name", "description", "unlockFunctionList", "unlockRewardList",
                                                 "otherUnlockRewardList", "name_waiter", "name_unit", "name_factory"})},
        {"sceneUnit", Fields(Integer, {"sceneId", "id", "arenaId", "sizeType", "carType"}) +
                          Fields(Text, {"nameId", "description", "levelToStageIdList"})},
        {"sceneUnlockCondition",
         Fields(Integer, {"id", "key", "number", "level"}) + Fields(Text, {"description", "value", "totalProgress"})},
        {"unitSellCoin", Fields(Integer, {"id"}) + LevelCells(kUnitTopLevel + 1)},
        {"unitUpgradeCoin", Fields(Integer, {"id"}) + LevelCells(kUnitTopLevel)},
        {"task", Fields(Integer, {"id", "money"}) + Fields(Text, {"desc", "num", "icon", "unlock"})},
        {"achievement", Fields(Integer, {"ID", "c_type", "income", "i_type", "tab", "group_itype", "group_id"}) +
                            Fields(Text, {"condition", "c_num", "icon", "name", "group_name", "group_income"})},
        {"mainLine", Fields(Integer, {"id", "value", "reward"}) + Fields(Text, {"title", "condition"})},
        {"title", Fields(Integer, {"id"}) + Fields(Text, {"name"}) + Fields(Amount, {"exp", "coin"})},
    };
    return schemas;
}

// A value of 2 passes as Integer and as Number, while 2.0 passes only as Number. An Amount written
// as a bare number fails, because the string test comes first; that test also keeps get from
// throwing on other types.
bool HasType(const Json& value, FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return value.is_number_integer();
    case FieldType::Number:
        return value.is_number();
    case FieldType::Text:
        return value.is_string();
    case FieldType::Amount:
        return value.is_string() && ReadAmount(value.get<std::string>()).has_value();
    }
    return false;
}

// The wording completes a Fail message, as in "signIn.json row 3 day: not an integer".
const char* TypeName(FieldType type) {
    switch (type) {
    case FieldType::Integer:
        return "not an integer";
    case FieldType::Number:
        return "not a number";
    case FieldType::Text:
        return "not a text";
    case FieldType::Amount:
        return "not an amount the table reader takes";
    }
    return "";
}

} // namespace

void CheckFieldTypes(TableChecker& checker) {
    for (const auto& [table, schema] : Schemas()) {
        // ValidateTables has already reported an absent table, so it is skipped here to avoid a
        // second message.
        if (!checker.Has(table)) continue;
        const Json& rows = checker.Rows(table);
        // Rows is also empty when the document lacks its row list, so this message covers that
        // case as well. Only rocketUpgrade may have no rows.
        if (rows.empty() && table != "rocketUpgrade") checker.Fail(table, "no rows");
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i].is_object()) {
                checker.Fail(table, i, "(row)", "not an object");
                // One message stands for the whole row; otherwise each column would be reported as
                // missing.
                continue;
            }
            for (const auto& [field, type] : schema) {
                const auto it = rows[i].find(field);
                if (it == rows[i].end())
                    checker.Fail(table, i, field, "missing");
                else if (!HasType(*it, type))
                    checker.Fail(table, i, field, TypeName(type));
            }
        }
    }
}

// Absent tables are reported first, in load order, then the types, then the content rules. The
// messages are returned as a copy because the checker ends with this call.
std::vector<std::string> ValidateTables(const TableSet& tables) {
    TableChecker checker(tables);
    for (const std::string& name : AllTableNames())
        if (!tables.contains(name)) checker.Fail(name, "missing");
    CheckFieldTypes(checker);
    CheckFactoryTables(checker);
    CheckStaffTables(checker);
    CheckUnlockConditions(checker);
    CheckManagerTables(checker);
    CheckLadderTables(checker);
    CheckDailyTables(checker);
    CheckFloorTables(checker);
    CheckTranslations(checker);
    return checker.Errors();
}

} // namespace gentables
