/*
 * Holds the fixed list that ties each table class to the name its data goes by, and hands it out
 * as a view. GameSetup::Register passes that view to the TableManager, and the order of the rows
 * is the loading order.
 */
#include "app/GameTables.h"

#include "core/LanguageTable.h"
#include "core/RocketUpgradeTable.h"
#include "economy/CarModelGroupTable.h"
#include "economy/CarModelTable.h"
#include "economy/CarModelUpgradeTable.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitTable.h"
#include "economy/FactoryUnlockConditionTable.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitSellCoinTable.h"
#include "economy/UnitUpgradeCoinTable.h"
#include "floor/GuestTalkTable.h"
#include "floor/ReputationTable.h"
#include "progression/AchievementTable.h"
#include "progression/MainLineTable.h"
#include "progression/NicknameTable.h"
#include "progression/RankTable.h"
#include "progression/SignInTable.h"
#include "progression/TaskTable.h"
#include "progression/TitleTable.h"
#include "sidegames/BattleTable.h"

#include <array>

namespace {

// The row order matters, so a new table goes where its loading should happen, not simply at the
// end. The data name often differs from the class: CarModelTable goes by "manager", FactoryTable
// by "scene" and NicknameTable by "randomName". std::to_array counts the rows, so adding one needs
// no size change.
constexpr auto kTables = std::to_array<TableFile>({
    TableFile::Of<LanguageTable>("language"),
    TableFile::Of<SignInTable>("signIn"),
    TableFile::Of<GuestTalkTable>("guestTalk"),
    TableFile::Of<BattleTable>("battle"),
    TableFile::Of<ReputationTable>("reputation"),
    TableFile::Of<NicknameTable>("randomName"),
    TableFile::Of<RankTable>("rank"),
    TableFile::Of<CarModelTable>("manager"),
    TableFile::Of<CarModelGroupTable>("managerGroup"),
    TableFile::Of<CarModelUpgradeTable>("managerUpgrade"),
    TableFile::Of<ChefTable>("chef"),
    TableFile::Of<GuestTable>("guest"),
    TableFile::Of<RocketUpgradeTable>("rocketUpgrade"),
    TableFile::Of<FactoryTable>("scene"),
    TableFile::Of<FactoryUnitTable>("sceneUnit"),
    TableFile::Of<FactoryUnlockConditionTable>("sceneUnlockCondition"),
    TableFile::Of<UnitSellCoinTable>("unitSellCoin"),
    TableFile::Of<UnitUpgradeCoinTable>("unitUpgradeCoin"),
    TableFile::Of<WaiterTable>("waiter"),
    TableFile::Of<TaskTable>("task"),
    TableFile::Of<AchievementTable>("achievement"),
    TableFile::Of<MainLineTable>("mainLine"),
    TableFile::Of<TitleTable>("title"),
});

} // namespace

// The view points into a constant with static storage, so it stays valid for the whole run and
// callers need no copy.
std::span<const TableFile> GameTables() {
    return kTables;
}
