/*
 * Checks the list of game tables, and that TableManager, once given that list, reads the right
 * files, counted by a fake that records the reads.
 */
#include "app/GameTables.h"

#include "tests/support/FakeTableFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(GameTables, ListTheTwentyThreeTablesInTheirLoadingOrderTranslationsFirst) {
    const std::vector<std::string> order = {
        "language",      "signIn",          "guestTalk", "battle",
        "reputation",    "randomName",      "rank",      "manager",
        "managerGroup",  "managerUpgrade",  "chef",      "guest",
        "rocketUpgrade", "scene",           "sceneUnit", "sceneUnlockCondition",
        "unitSellCoin",  "unitUpgradeCoin", "waiter",    "task",
        "achievement",   "mainLine",        "title",
    };
    std::vector<std::string> names;
    for (const TableFile& table : GameTables())
        names.emplace_back(table.name);
    // Compares the whole list, so a table added, dropped or moved fails here until the order above
    // is changed too.
    EXPECT_EQ(names, order);
}

TEST(GameTables, InitReadsEachFileOnceAndNoneForTheTableWithoutAClass) {
    FakeTableFiles files;
    TableManager::Instance().UseTables(GameTables());

    TableManager::Instance().Init();

    for (const TableFile& table : GameTables()) {
        // The language table has a folder of its own. A table whose `load` is empty is expected to
        // cause no read.
        const std::string path = (table.name == "language" ? "language/" : "json/") + std::string(table.name);
        EXPECT_EQ(files.reads[path], table.load ? 1 : 0) << path;
    }
    EXPECT_EQ(files.readOrder.front(), "language/language");
}

} // namespace
