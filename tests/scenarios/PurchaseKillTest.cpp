// The whole game on one SQLite save, forked again and again and killed at random instants while a small driver
// buys unit, staff and manager levels by taps on their buttons and sends managers to units through the game's own
// operations, a frame of play after each. At every restart the books balance: the coins held and the price of every
// level bought add up to the coins started with and earned, the diamonds held and spent to those started with, no
// manager works at two units, and no unit that had a manager has lost it.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "economy/CarModelManager.h"
#include "economy/CarModelUpgradeTable.h"
#include "economy/FactoryData.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/PageManagerInfo.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitLogic.h"
#include "economy/UnitUpgradeCoinTable.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "tests/support/GameSession.h"
#include "tests/support/KilledRun.h"
#include "tests/support/ScreenTap.h"
#include "tests/support/TempFolder.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/widgets/FuncButton.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Enough for every level of the first floor and the first nine levels of every manager, with their diamond step.
constexpr double kStartCoins = 4e7;
constexpr int kStartDiamonds = 800;
// The big-number type rounds (its carry multiplies by the single-precision tenth): far below the cheapest level,
// 67 coins.
constexpr double kRounding = 10;
constexpr int kFloor = 1;
// Each life buys a few levels, paced through it, so that the levels to buy last through the kills however fast the
// machine runs.
constexpr std::chrono::microseconds kBuyEvery{600};
constexpr int kBuysPerLife = 8;

double Coins(const BigNumber& amount) {
    return amount.number * std::pow(10.0, amount.level);
}

// What a started game's save says: held and spent against started with and earned.
struct Books {
    double coinGap = 0; // coins held + spent - started with - earned
    int diamondGap = 0; // diamonds held + spent - started with
    int managersTwice = 0;
    int levels = 0; // of units, staff and managers
    int manned = 0; // units with a manager

    std::string Line() const {
        std::ostringstream line;
        line.precision(17);
        line << coinGap << ' ' << diamondGap << ' ' << managersTwice << ' ' << levels << ' ' << manned;
        return line.str();
    }
    static Books Parse(const std::string& line) {
        Books books;
        std::istringstream in(line);
        in >> books.coinGap >> books.diamondGap >> books.managersTwice >> books.levels >> books.manned;
        return books;
    }
};

double SpentOnUnits(Books& books, std::map<int, int>& unitsOf) {
    double spent = 0;
    for (const UnitData& unit : FactoryUnitManager::Instance()->UnitList) {
        for (int level = 0; level < unit.Level(); ++level)
            spent += Coins(UnitUpgradeCoinTable::Instance().GetUpgradeCost(unit.UnitID, level).value_or(BigNumber()));
        books.levels += unit.Level();
        if (unit.CarModelID() > 0) ++unitsOf[unit.CarModelID()], ++books.manned;
    }
    return spent;
}

double SpentOnStaff(Books& books) {
    const FactoryData& floor = *FactoryManager::Instance()->GetFactoryData(kFloor);
    const std::vector<std::pair<StaffLevelTable*, int>> lines{{&GuestTable::Instance(), floor.CurGuestLevel()},
                                                              {&WaiterTable::Instance(), floor.CurWaiterLevel()},
                                                              {&ChefTable::Instance(), floor.CurChefLevel()}};
    double spent = 0;
    for (const auto& [table, current] : lines) {
        for (int level = 1; level < current; ++level)
            spent += Coins(table->GetLevelData(kFloor, level)->upgradeNeedCoin);
        books.levels += current - 1;
    }
    return spent;
}

double SpentOnManagers(Books& books, int& diamonds) {
    double spent = 0;
    for (const CarModelData& manager : CarModelManager::Instance()->carModelDataList) {
        for (int level = 2; level <= manager.ModelLevel(); ++level) {
            const CarModelUpgradeInfo& step = *CarModelUpgradeTable::Instance().GetCarModelUpgradeInfo(level);
            if (step.IsCoinPriced())
                spent += Coins(step.upgradeCostNum);
            else
                diamonds += std::stoi(step.upgradeCostNum__value);
        }
        books.levels += manager.ModelLevel() - 1;
    }
    return spent;
}

Books Read() {
    Books books;
    std::map<int, int> unitsOf;
    int diamondsSpent = 0;
    const double spent = SpentOnUnits(books, unitsOf) + SpentOnStaff(books) + SpentOnManagers(books, diamondsSpent);
    for (const auto& [mid, count] : unitsOf)
        books.managersTwice += count > 1;
    const GameSceneData& scene = *GameManager::CurGameSceneData;
    books.coinGap = Coins(scene.Coin()) + spent - kStartCoins - Coins(scene.TotalCoin());
    books.diamondGap = GlobalData::Diamond() + diamondsSpent - kStartDiamonds;
    return books;
}

// The button of a part of the upgrade panel ("units/unit_1", "staff/chef"); none when it is not there.
engine::Ref<engine::Button> UpgradeButton(engine::World& world, const std::string& part) {
    engine::GameObject* panel = world.FindByName("panel_upgrade");
    engine::Transform* node = panel ? panel->GetTransform().Find(part) : nullptr;
    if (!node) return {};
    if (const auto* unit = node->GetGameObject().GetComponent<UnitLogic>()) return unit->btn;
    const auto* staff = node->GetGameObject().GetComponent<FuncButton>();
    return staff ? staff->btn : engine::Ref<engine::Button>();
}

// A player's tap on the button where it is drawn: down, a frame of play, up.
void Tap(GameSession& session, const engine::Ref<engine::Button>& button) {
    if (button && button->TargetGraphic())
        testing_support::TapOn(session.GetWorld(), *button->TargetGraphic(), [&] { session.Play(0.02); });
}

// The detail page's level-up that its next level offers: one-key for coins, or the diamond step.
void LevelUpManager(GameSession& session, const CarModelData& manager) {
    const CarModelUpgradeInfo* next = CarModelUpgradeTable::Instance().GetCarModelUpgradeInfo(manager.ModelLevel() + 1);
    PageBase* shown = PageManager::Instance()->ShowPage_noPool(PageConfig::PageManagerInfo, {manager.ID});
    auto* page = dynamic_cast<PageManagerInfo*>(shown);
    if (!page || !next) return;
    session.Play(0.02); // a tap is aimed at what the last frame drew
    Tap(session, next->IsCoinPriced() ? page->btn_onekey : page->btn_diamond);
    page->Close(true);
}

// One level bought by a tap, as a player buys it: a unit, a staff line of the floor, or a manager's one-key or
// diamond level-up.
void Buy(GameSession& session, engine::Random& pick) {
    const std::vector<CarModelData>& managers = CarModelManager::Instance()->carModelDataList;
    static const char* const kStaff[] = {"staff/guest", "staff/waiter", "staff/chef"};
    switch (pick.Range(0, 3)) {
    case 0:
        Tap(session, UpgradeButton(session.GetWorld(), "units/unit_" + std::to_string(pick.Range(1, 4))));
        break;
    case 1:
        Tap(session, UpgradeButton(session.GetWorld(), kStaff[pick.Range(0, 3)]));
        break;
    default:
        LevelUpManager(session, managers[static_cast<std::size_t>(pick.Range(0, static_cast<int>(managers.size())))]);
    }
}

// A manager sent to an open unit of the floor, as the dispatch pages send it, or every manager at once.
void Dispatch(engine::Random& pick) {
    const std::vector<CarModelData>& managers = CarModelManager::Instance()->carModelDataList;
    if (pick.Range(0, 3) == 0) {
        FactoryUnitManager::Instance()->HandleOneKeyPaiqian();
        return;
    }
    const int mid = managers[static_cast<std::size_t>(pick.Range(0, static_cast<int>(managers.size())))].ID;
    const int uid = pick.Range(1, 4);
    if (FactoryUnitManager::Instance()->UnitIsUnlock(uid))
        ObserverManager::Instance()->Broadcast(ObserverConfig::manager_pai_qian, mid, uid);
}

// A game over the save that reports its books, then dispatches and plays a frame, and buys a level every
// kBuyEvery, until it is killed.
[[noreturn]] void Play(const std::filesystem::path& save, int report, std::uint64_t seed) {
    // A killed game never removes its folders: they go beside the save, which the test removes.
    setenv("TMPDIR", save.parent_path().c_str(), 1);
    GameSession session(GameSession::Options().SavedAt(save));
    session.PlayToMainScene();
    testing_support::Report(report, Read().Line());
    engine::Random pick(seed);
    auto nextBuy = std::chrono::steady_clock::now();
    for (int buys = 0;;) {
        if (buys < kBuysPerLife && std::chrono::steady_clock::now() >= nextBuy) {
            Buy(session, pick);
            ++buys;
            nextBuy = std::chrono::steady_clock::now() + kBuyEvery;
        }
        Dispatch(pick);
        session.Play(0.02);
    }
}

// Past the tutorial, with coins and diamonds to spend and every manager collected once.
void StartSave(const std::filesystem::path& save) {
    std::ifstream rows(GameSession::ResourcesRoot() / "json" / "manager.json");
    const nlohmann::json table = nlohmann::json::parse(rows);
    engine::SqlitePrefsStore store(save);
    store.SetInt("KELMAR2_guideStep", 11);
    store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
    store.SetString("KELMAR2_Coin_0", "4|7");
    store.SetInt("KELMAR2_money", kStartDiamonds);
    for (const auto& row : table.at("itemList"))
        store.SetInt("KELMAR2_collectNum_" + std::to_string(row.at("id").get<int>()) + "_0", 1);
    store.Save();
}

TEST(PurchaseKill, KillsAtRandomInstantsNeverLeaveALevelWithoutItsPaymentNorAManagerAtTwoUnits) {
    const testing_support::TempFolder folder;
    const std::filesystem::path save = folder / "prefs.sqlite";
    StartSave(save);
    engine::Random instants(20260214);
    // Kills go on until a third of kMinKills fell among purchases (a loaded machine needs more of them), at most
    // kMaxKills; then one more start only reports.
    constexpr int kMinKills = 30;
    constexpr int kMaxKills = 90;
    int kills = 0;
    double largestGap = 0;
    int afterPurchases = 0;
    Books before;
    // Each start reports what the kill before it left; the last one only reports. A kill comes within 12 ms after
    // `lead`, which follows the start-up's pace: it grows after a kill that found no new level and shrinks after
    // one that found some, so kills fall among the purchases on a loaded machine as on an idle one.
    int lead = 3000;
    for (int kill = 0;; ++kill) {
        const bool enough = (kill >= kMinKills && afterPurchases > kMinKills / 3) || kill == kMaxKills;
        const auto after = std::chrono::microseconds(enough ? 0 : lead + instants.Range(0, 12000));
        const std::string line = testing_support::ReportThenKill(
            [&save, kill](int report) { Play(save, report, static_cast<std::uint64_t>(kill)); }, after);
        ASSERT_FALSE(line.empty()) << "start " << kill << " reported nothing";
        const Books books = Books::Parse(line);
        largestGap = std::max(largestGap, std::fabs(books.coinGap));
        EXPECT_LT(std::fabs(books.coinGap), kRounding) << "start " << kill << ": coins off by " << books.coinGap;
        EXPECT_EQ(books.diamondGap, 0) << "start " << kill;
        EXPECT_EQ(books.managersTwice, 0) << "start " << kill;
        EXPECT_GE(books.manned, before.manned) << "start " << kill;
        EXPECT_GE(books.levels, before.levels) << "start " << kill;
        const bool bought = books.levels > before.levels;
        afterPurchases += bought;
        lead = bought ? std::max(3000, lead - 2000) : std::min(60000, lead + 3000);
        before = books;
        if (enough) break;
        ++kills;
    }
    std::printf("purchase kills: %d kills, %d starts, %d after new levels, %d levels bought, %d units manned, "
                "largest coin gap %.3g\n",
                kills, kills + 1, afterPurchases, before.levels, before.manned, largestGap);
    // The kills fell among purchases, not only during start-ups or after everything was bought.
    EXPECT_GT(afterPurchases, kMinKills / 3);
}

} // namespace
