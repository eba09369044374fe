#include "core/TableManager.h"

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
#include <fstream>
#include <sstream>

namespace {

struct TableFile {
    std::string_view name;
    // Null while the game has no class for that table yet: the file is then not read.
    void (*load)();
};

template <typename Table> void LoadTable() {
    Table::Instance().Load();
}

// The loading order; the translation table comes first, so every later text can be translated.
constexpr std::array<TableFile, 23> tableFiles{{
    {"language", &LoadTable<LanguageTable>},
    {"signIn", &LoadTable<SignInTable>},
    {"guestTalk", nullptr},
    {"battle", &LoadTable<BattleTable>},
    {"reputation", &LoadTable<ReputationTable>},
    {"randomName", &LoadTable<NicknameTable>},
    {"rank", &LoadTable<RankTable>},
    {"manager", &LoadTable<CarModelTable>},
    {"managerGroup", &LoadTable<CarModelGroupTable>},
    {"managerUpgrade", &LoadTable<CarModelUpgradeTable>},
    {"chef", &LoadTable<ChefTable>},
    {"guest", &LoadTable<GuestTable>},
    {"rocketUpgrade", &LoadTable<RocketUpgradeTable>},
    {"scene", &LoadTable<FactoryTable>},
    {"sceneUnit", &LoadTable<FactoryUnitTable>},
    {"sceneUnlockCondition", &LoadTable<FactoryUnlockConditionTable>},
    {"unitSellCoin", &LoadTable<UnitSellCoinTable>},
    {"unitUpgradeCoin", &LoadTable<UnitUpgradeCoinTable>},
    {"waiter", &LoadTable<WaiterTable>},
    {"task", &LoadTable<TaskTable>},
    {"achievement", &LoadTable<AchievementTable>},
    {"mainLine", &LoadTable<MainLineTable>},
    {"title", &LoadTable<TitleTable>},
}};

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

} // namespace

TableManager::TableManager() : loader(DiskLoader("resources")) {}

TableManager& TableManager::Instance() {
    static TableManager instance;
    return instance;
}

TableManager::TextLoader TableManager::DiskLoader(std::filesystem::path root) {
    return [root = std::move(root)](const std::string& path) { return ReadFile(root / (path + ".json")); };
}

void TableManager::SetLoader(TextLoader textLoader) {
    loader = std::move(textLoader);
}

void TableManager::Init() {
    for (const TableFile& file : tableFiles) {
        if (file.load) file.load();
    }
}

std::optional<std::string> TableManager::GetJson(const std::string& name) const {
    return loader(std::string(JsonDirectory) + name);
}

std::optional<std::string> TableManager::GetLanguageJson(const std::string& name) const {
    return loader(std::string(LanguageDirectory) + name);
}
