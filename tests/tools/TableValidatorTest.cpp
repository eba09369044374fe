/*
 * Runs the table tool with --validate over the shipped tables, which must pass silently, and over
 * scratch copies that have been harmed on purpose. A list of damages pairs one small edit of one
 * table with the message the tool must print for it. For each entry a new copy is made, the edit
 * is applied to the parsed rows and written back, and the tool must exit with 1 and print that
 * message. Missing and unparsable files are covered by a test of their own, since they cannot be
 * expressed as row edits.
 */
#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>

using tooltest::Quoted;
using tooltest::RunTool;

namespace {

using Json = nlohmann::ordered_json;

// The language table sits in a folder of its own; the others are found under json by their bare
// name.
std::filesystem::path FileOf(const std::filesystem::path& root, const std::string& table) {
    return table == "language" ? root / "language" / "language.json" : root / "json" / (table + ".json");
}

// Parses the table, hands its row array to the change by reference and writes the whole document
// back. The rows are under itemList, or under languageList when that key is absent. Ordered JSON
// keeps the fields in their file order, so the rewrite alters nothing but layout and the intended
// damage. The output stream closes at the end of its statement, before the tool reads the file.
void Edit(const std::filesystem::path& root, const std::string& table, const std::function<void(Json&)>& change) {
    const auto path = FileOf(root, table);
    Json document = Json::parse(std::ifstream(path));
    change(document.contains("itemList") ? document["itemList"] : document["languageList"]);
    std::ofstream(path) << document.dump(2);
}

// One deliberate fault. The name labels a failure and also becomes part of the scratch folder's
// name, so it has to be usable in a path. The change receives the row array and counts from 0,
// while the message counts rows from 1: an edit of rows[4] is reported as row 5.
struct Damage {
    const char* name;
    const char* table;
    std::function<void(Json&)> change;
    const char* message;
};

// Built once, on the first call, and shared from then on. The edits rely on the shipped rows
// standing where the indexes expect them, so reordering a table can mean updating its entries
// here.
const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages{
        {"PriceThatDoesNotRise", "unitSellCoin", [](Json& rows) { rows[0]["lv5"] = rows[0]["lv4"]; },
         "unitSellCoin.json row 1 lv5: not above the level before"},
        {"UnreadableWealth", "rank", [](Json& rows) { rows[4]["num"] = "1.5F+12"; },
         "rank.json row 5 num: not an amount the table reader takes"},
        {"MissingField", "scene", [](Json& rows) { rows[2].erase("name_waiter"); },
         "scene.json row 3 name_waiter: missing"},
        {"NumberWrittenAsText", "mainLine", [](Json& rows) { rows[0]["value"] = "5"; },
         "mainLine.json row 1 value: not an integer"},
        {"QuestThatCanStall", "mainLine",
         [](Json& rows) {
             // Puts a copy of the third quest right behind it under an id of its own. It lands at
             // index 3, which is the row 4 of the message.
             Json waiter = rows[2];
             waiter["id"] = 40;
             rows.insert(rows.begin() + 3, waiter);
         },
         "mainLine.json row 4 id: its notice may never come again: the line stalls"},
        {"ReputationGap", "reputation", [](Json& rows) { rows[2]["minValue"] = 101; },
         "reputation.json row 3 minValue: leaves a gap or overlap after the stage before"},
        {"ReputationShort", "reputation", [](Json& rows) { rows.back()["maxValue"] = 9000; },
         "reputation.json: stages do not end at 9999"},
        {"UnknownRival", "sceneUnlockCondition", [](Json& rows) { rows[6]["level"] = 42; },
         "sceneUnlockCondition.json row 7 level: not a rival id"},
        {"UnknownTitle", "sceneUnlockCondition", [](Json& rows) { rows[5]["level"] = 30; },
         "sceneUnlockCondition.json row 6 level: not a title id"},
        {"UnitCountNotWhole", "sceneUnlockCondition", [](Json& rows) { rows[0]["totalProgress"] = "2.5"; },
         "sceneUnlockCondition.json row 1 totalProgress: not a unit count the previous factory has"},
        {"IncomeReadingAsZero", "sceneUnlockCondition", [](Json& rows) { rows[4]["value"] = "lots"; },
         "sceneUnlockCondition.json row 5 value: not an income of 1 or more"},
        {"TwoBuyOuts", "sceneUnlockCondition", [](Json& rows) { rows[5] = rows[6]; },
         "sceneUnlockCondition.json: factory 2 asks for more than one buy-out"},
        {"ShortStageList", "sceneUnit",
         [](Json& rows) {
             // Cuts the list at its last comma, which drops one entry: 25 become 24.
             auto list = rows[1]["levelToStageIdList"].get<std::string>();
             rows[1]["levelToStageIdList"] = list.substr(0, list.rfind(','));
         },
         "sceneUnit.json row 2 levelToStageIdList: has 24 entries, not 25"},
        {"DuplicateUnit", "sceneUnit", [](Json& rows) { rows[4]["id"] = 4; },
         "sceneUnit.json row 5 id: repeats an earlier row"},
        {"CountStepWithoutMark", "waiter",
         [](Json& rows) {
             // Removes the first 'n' in the list, which has to belong to entry 6 for the message
             // to fit. Without any 'n' the erase would throw instead of leaving the table
             // unharmed.
             auto list = rows[0]["levelToUpgradeCostCoinList_id1"].get<std::string>();
             list.erase(list.find('n'), 1);
             rows[0]["levelToUpgradeCostCoinList_id1"] = list;
         },
         "waiter.json row 1 levelToUpgradeCostCoinList_id1: entry 6 adds staff without the count mark"},
        {"MoreChefsThanStations", "chef", [](Json& rows) { rows[3]["levelToAttributeList_id2"] = "1,1,2,3,5"; },
         "chef.json row 4 levelToAttributeList_id2: count 5 outside 1..4"},
        {"TopBonusNotGiven", "guest",
         [](Json& rows) {
             // Swaps the last entry for 150 and keeps the number of entries, so the length of the
             // list gives no cause for complaint.
             auto list = rows[0]["levelToAttributeList_id1"].get<std::string>();
             rows[0]["levelToAttributeList_id1"] = list.substr(0, list.rfind(',')) + ",150";
         },
         "guest.json row 1 levelToAttributeList_id1: the top level shows a bonus it does not give"},
        {"PaidFirstLevelOfLaterUnit", "unitUpgradeCoin", [](Json& rows) { rows[1]["lv0"] = "0"; },
         "unitUpgradeCoin.json row 2 lv0: below 1"},
        {"TitleThatDoesNotRise", "title", [](Json& rows) { rows[3]["exp"] = rows[2]["exp"]; },
         "title.json row 4 exp: not above the title before"},
        {"SixSignInDays", "signIn", [](Json& rows) { rows.erase(rows.size() - 1); }, "signIn.json: has 6 days, not 7"},
        {"NoNoviceGiftManager", "manager",
         [](Json& rows) {
             // Renumbers the manager instead of erasing the row, so the table keeps its length and
             // only id 1203 is gone. Searching by id makes the case independent of the row's
             // position.
             for (auto& row : rows)
                 if (row["id"] == 1203) row["id"] = 1299;
         },
         "manager.json: manager 1203 (the novice gift) is missing"},
        {"MissingDailyTask", "task", [](Json& rows) { rows.erase(0); }, "task.json: no task 1"},
        {"MissingTask", "task", [](Json& rows) { rows.erase(10); }, "task.json: no task 11"},
        {"TaskOfALockedSideGame", "task", [](Json& rows) { rows[9]["unlock"] = ""; },
         "task.json row 10 unlock: \"\", not \"factory 3\": scratch cards open there"},
        {"ManagerTaskOpenedByAFactory", "task", [](Json& rows) { rows[11]["unlock"] = "factory 2"; },
         "task.json row 12 unlock: \"factory 2\", not \"manager\": only a held manager can be upgraded"},
        {"EverydayTaskBehindAFactory", "task", [](Json& rows) { rows[5]["unlock"] = "factory 2"; },
         "task.json row 6 unlock: \"factory 2\", not \"\": it counts what every player can do"},
        {"UnreadableTaskUnlock", "task", [](Json& rows) { rows[7]["unlock"] = "factory four"; },
         "task.json row 8 unlock: \"factory four\" is neither empty, \"factory N\" nor \"manager\""},
        {"MetaTaskPastAFirstFactoryDay", "task", [](Json& rows) { rows[0]["num"] = "6,9"; },
         "task.json row 1 num: asks for more tasks than a first-factory day offers"},
        {"ManagerFromNowhere", "manager", [](Json& rows) { rows[0]["obtainMethodList"] = "1,5"; },
         "manager.json row 1 obtainMethodList: source 5: nothing in the game gives managers that way"},
        {"SignInThatNeverGivesTheManager", "manager", [](Json& rows) { rows[0]["obtainMethodList"] = "1,4"; },
         "manager.json row 1 obtainMethodList: lists the sign-in, which never gives this manager"},
        {"EmptyTaskRange", "task", [](Json& rows) { rows[1]["num"] = "5,5"; },
         "task.json row 2 num: neither a count of 1 or more nor a range a,b with a < b"},
        {"UnreachableFactoryAchievement", "achievement",
         [](Json& rows) {
             // Picks the rows by kind, not by index, but the message still expects one of them at
             // row 16.
             for (auto& row : rows)
                 if (row["c_type"] == 14) row["c_num"] = "11";
         },
         "achievement.json row 16 c_num: \"11\" is not a target this kind can reach"},
        {"ReportWithoutRange", "battle", [](Json& rows) { rows[0]["process"] = "{0}销量大涨，盈利率{2}{1}%"; },
         "battle.json row 1 process: entry \"{0}销量大涨，盈利率{2}{1}%\" is not format<min,max>"},
        {"UntranslatedFactoryName", "language", [](Json& rows) { rows.erase(0); },
         "scene.json row 1 name: \"追梦汽车工厂\" has no row in language.json"},
    };
    return damages;
}

} // namespace

// Also the baseline for the damage cases: as the untouched tables give no output, a complaint
// about a copy comes from its edit.
TEST(TableValidator, ShippedTablesKeepEveryRule) {
    const auto run = RunTool("--validate " + Quoted(tooltest::ShippedResources()));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "");
}

TEST(TableValidator, EachDamageIsReportedWithItsFileRowAndField) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.name);
        // A new copy for each damage, removed at the end of the pass, so that faults do not pile
        // up from one case to the next.
        const tooltest::TableCopy copy(damage.name);
        Edit(copy.Root(), damage.table, damage.change);
        const auto run = RunTool("--validate " + Quoted(copy.Root()));
        EXPECT_EQ(run.exitCode, 1);
        // Looks for the message anywhere in the output, because one edit may break further rules
        // and bring more lines.
        EXPECT_NE(run.output.find(damage.message), std::string::npos) << run.output;
    }
}

TEST(TableValidator, MissingAndUnreadableFilesAreNamed) {
    // Both faults are in the same copy, so the tool has to go on after the first bad file and name
    // the second as well.
    const tooltest::TableCopy copy("files");
    std::filesystem::remove(copy.Root() / "json" / "guestTalk.json");
    // Opening the file for writing empties it; what is left is an array that never closes.
    std::ofstream(copy.Root() / "json" / "battle.json") << "{\"itemList\": [";
    const auto run = RunTool("--validate " + Quoted(copy.Root()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("guestTalk.json: missing"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("battle.json: not valid JSON"), std::string::npos) << run.output;
}
