/*
 * Checks that TableManager loads the registered tables in order and gets past a missing file, and
 * that the tables report lookups that find nothing. Most tests feed it from FakeTableFiles, a map
 * of path to JSON text that also records what was read; the last two go to the disk. A test that
 * calls Init() first sets up its file source and names its tables with UseTables, because Init()
 * works from both.
 */
#include "core/TableManager.h"

#include "app/GameTables.h"
#include "core/GameContext.h"
#include "core/LanguageTable.h"
#include "core/RocketUpgradeTable.h"
#include "engine/platform/Log.h"
#include "progression/AchievementTable.h"
#include "progression/MainLineTable.h"
#include "progression/NicknameTable.h"
#include "progression/RankTable.h"
#include "progression/SignInTable.h"
#include "progression/TaskTable.h"
#include "progression/TitleTable.h"
#include "sidegames/BattleTable.h"
#include "tests/support/FakeTableFiles.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The tables of this game that have a class, with empty rows.
const std::vector<std::string> kTablesOfThisGame = {
    "language/language",  "json/signIn", "json/battle",      "json/reputation", "json/randomName", "json/rank",
    "json/rocketUpgrade", "json/task",   "json/achievement", "json/mainLine",   "json/title",
};

// One text serves each path because it carries both list names, so it does not matter which of
// them a table reads. A test that wants other content changes the map after this call and before
// Init().
void ServeEmptyTables(FakeTableFiles& files) {
    TableManager::Instance().UseTables(GameTables());
    for (const auto& path : kTablesOfThisGame)
        files.files[path] = R"({"itemList": [], "languageList": []})";
}

TEST(TableManager, InitLoadsTheRegisteredTablesInTheirOrderAndReadsNoFileForAnEntryWithoutAClass) {
    FakeTableFiles files;
    // The entry without a class must leave no trace in readOrder, while the other three appear in
    // this sequence. The folder differs by table: "language" is read from "language/language",
    // "title" from "json/title".
    const auto order = std::to_array<TableFile>({
        TableFile::Of<TitleTable>("title"),
        {"guestTalk"},
        TableFile::Of<LanguageTable>("language"),
        TableFile::Of<RankTable>("rank"),
    });
    TableManager::Instance().UseTables(order);

    TableManager::Instance().Init();

    EXPECT_EQ(files.readOrder, (std::vector<std::string>{"json/title", "language/language", "json/rank"}));
}

TEST(TableManager, MissingTableFileIsLoggedByNameAndTheOtherTablesStillLoad) {
    FakeTableFiles files;
    ServeEmptyTables(files);
    // Has to come after ServeEmptyTables, which would put the entry back.
    files.files.erase("json/rank");
    files.files["json/title"] = R"({"itemList": [{"id": 1, "name": "小老板"}]})";
    engine::LogCapture capture;

    TableManager::Instance().Init();

    EXPECT_TRUE(capture.Contains("Table file \"json/rank\" is missing or unreadable"));
    EXPECT_EQ(TitleTable::Instance().GetTitleInfo(1).name, "小老板");
    EXPECT_EQ(RankTable::Instance().GetRankInfo(1), nullptr);
    EXPECT_TRUE(capture.Contains("Can't get rank meta info with ID: 1"));
    // The file is tried once during Init(); the failed lookup above must not set off a second
    // read.
    EXPECT_EQ(files.reads["json/rank"], 1);
}

TEST(TableManager, EveryLookupOnAnEmptyTableLogsItsTextAndYieldsNothing) {
    FakeTableFiles files;
    ServeEmptyTables(files);
    TableManager::Instance().Init();

    // The tables signal a miss in different ways: some return a result that tests as false, Task
    // and Title return a row whose id is 0, and the nickname comes back as an empty string. The
    // function hides that difference from the loop.
    struct Case {
        const char* logged;
        std::function<bool()> yieldsNothing;
    };
    const Case cases[] = {
        {"Can't get SignIn meta info with ID: 3", [] { return !SignInTable::Instance().GetSignInInfo(3); }},
        {"Can't get battle meta info with ID: 3", [] { return !BattleTable::Instance().GetBattleInfo(3); }},
        {"Can't get rank meta info with ID: 3", [] { return !RankTable::Instance().GetRankInfo(3); }},
        {"RocketUpgradeTable error with ID: 3", [] { return !RocketUpgradeTable::Instance().GetRocketUpgradeInfo(3); }},
        {"Can't get Task meta info with ID: 3", [] { return TaskTable::Instance().GetTaskInfo(3).id == 0; }},
        {"Can't get achievement meta info with ID: 3", [] { return !AchievementTable::Instance().GetAchiInfo(3); }},
        {"Can't get MainLine meta info with ID: 3", [] { return !MainLineTable::Instance().GetMainLineInfo(3); }},
        {"Can't get title meta info with ID: 3", [] { return TitleTable::Instance().GetTitleInfo(3).id == 0; }},
        {"NicknameTable has no rows", [] { return NicknameTable::Instance().GetRandomName().empty(); }},
    };
    for (const Case& c : cases) {
        // A capture for each case, so a line logged by an earlier lookup cannot satisfy a later
        // one.
        engine::LogCapture capture;
        EXPECT_TRUE(c.yieldsNothing()) << c.logged;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.logged;
    }
    EXPECT_EQ(SignInTable::Instance().SigninMaxDay(), 0);
    EXPECT_TRUE(AchievementTable::Instance().Groups().empty());
}

TEST(TableManager, DiskLoaderReadsTheResourcePathAsAJsonFileUnderTheRoot) {
    const auto root = std::filesystem::path(KELMAR2_BINARY_DIR) / "TableManagerTest";
    std::filesystem::create_directories(root / "json");
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the loader opens it. The folder must exist already, as ofstream does not create one.
    std::ofstream(root / "json" / "probe.json") << R"({"itemList": []})";
    const auto load = TableManager::DiskLoader(root);

    // The loader adds the extension itself: "json/probe" is read from json/probe.json below the
    // root. An absent file gives nullopt, which callers can tell from an empty one.
    EXPECT_EQ(load("json/probe"), std::optional<std::string>(R"({"itemList": []})"));
    EXPECT_EQ(load("json/absent"), std::nullopt);
}

} // namespace

TEST(TableManager, ShippedTablesLoadWithoutAProblem) {
    // Kept in a named local so that its disk loader is still there when Init() runs.
    const GameContext context(
        {.tableFiles = TableManager::DiskLoader(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources")});
    TableManager::Instance().UseTables(GameTables());
    engine::LogCapture capture;

    TableManager::Instance().Init();

    // The streamed text is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(capture.Problems().empty()) << capture.Problems().front();
    EXPECT_EQ(SignInTable::Instance().SigninMaxDay(), 7);
    EXPECT_EQ(RankTable::Instance().Rows().size(), 20u);
    EXPECT_FALSE(LanguageTable::Instance().Rows().empty());
}
