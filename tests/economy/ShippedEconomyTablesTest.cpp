/*
 * Loads the economy tables from the resources folder of the source tree and checks that the
 * loaders log nothing and that the row counts are complete. The context supplies the file loader,
 * UseTables names the tables and Init reads them, so these steps must keep their order.
 */
#include "app/GameTables.h"
#include "core/GameContext.h"
#include "core/TableManager.h"
#include "economy/CarModelGroupTable.h"
#include "economy/CarModelTable.h"
#include "economy/CarModelUpgradeTable.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitTable.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitSellCoinTable.h"
#include "economy/UnitUpgradeCoinTable.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every shipped economy row passes the loaders' checks: nothing is skipped and every factory is complete.
TEST(ShippedEconomyTables, LoadWithoutASkippedRow) {
    const GameContext context(
        {.tableFiles = TableManager::DiskLoader(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources")});
    TableManager::Instance().UseTables(GameTables());
    // Starts after the setup and before Init, so the lines it holds come from the loading.
    engine::LogCapture capture;

    TableManager::Instance().Init();

    // The message after << is evaluated just on failure, when there is a first line to print.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
    constexpr std::size_t factories = FactoryTable::FactoryCount;
    EXPECT_EQ(FactoryTable::Instance().Rows().size(), factories);
    EXPECT_EQ(FactoryUnitTable::Instance().Rows().size(), 3 * factories);
    EXPECT_EQ(UnitSellCoinTable::Instance().Rows().size(), 3 * factories);
    EXPECT_EQ(UnitUpgradeCoinTable::Instance().Rows().size(), 3 * factories);
    EXPECT_EQ(CarModelTable::Instance().Rows().size(), 15u);
    EXPECT_EQ(CarModelGroupTable::Instance().Rows().size(), 5u);
    EXPECT_EQ(CarModelUpgradeTable::Instance().GetMavLevel(), 100);
    for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
        // The total of three rows per factory could hide a factory with two units and another with
        // four, so each one is checked too.
        EXPECT_EQ(FactoryUnitTable::Instance().GetUnitsInFactory(fid)->size(), 3u) << fid;
        EXPECT_NE(GuestTable::Instance().GetLevels(fid), nullptr) << fid;
        EXPECT_NE(WaiterTable::Instance().GetLevels(fid), nullptr) << fid;
        EXPECT_NE(ChefTable::Instance().GetLevels(fid), nullptr) << fid;
    }
}

} // namespace
