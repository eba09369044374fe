/*
 * Simulates a player who buys out one factory after another and records when each opens and which
 * levels are held. A Run sets up the game's tables, scene and managers, then Play loops over the
 * factories: it buys every level of the newest one, meets the title and rival conditions of the
 * next, and unlocks it. Waiting for coins is what moves play time on, and passing time credits
 * income, hot sales and titles. Candidate purchases are tried on the live game data and undone, so
 * each trial must be reversed before the next one starts.
 */
#include "tools/balance/GreedyBuyer.h"

#include "app/GameTables.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ProcessReset.h"
#include "core/TableManager.h"
#include "economy/CoinPurchase.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryProfit.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitUpgradeCoinTable.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/time/WallClock.h"
#include "progression/RankTable.h"
#include "progression/TitleTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>

namespace balance {

namespace {

constexpr int kForever = 1'000'000'000; // seconds of double time: it never runs out
// A fixed start gives every run the same clock. It must parse, as the constructor dereferences the
// result.
constexpr const char* kStart = "2024/03/15 09:00:00";
constexpr int kTitleKey = 1;
constexpr int kRivalKey = 9;
constexpr double kHour = 3600;

// For a title condition `level` is looked up as a title, for a rival condition as a row of the
// rank table.
struct Condition {
    int key = 0;
    int level = 0;
};

// The title and rival conditions of each factory; the others are met by buying everything.
std::vector<std::vector<Condition>> ReadLadderConditions(const std::string& root) {
    // A file that can't be opened reads as empty text, which fails to parse just as broken text
    // does, so both end in the exception below.
    std::ifstream in(root + "/json/sceneUnlockCondition.json");
    const auto file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded()) throw std::runtime_error("json/sceneUnlockCondition is not readable");
    // One slot more than there are factories, so that a factory id is its own index; slot 0 stays
    // empty.
    std::vector<std::vector<Condition>> conditions(FactoryTable::FactoryCount + 1);
    for (const auto& row : file["itemList"]) {
        const int id = row.value("id", 0);
        const int key = row.value("key", 0);
        // The id is checked before it is used as an index, and rows with other keys are dropped
        // here.
        if (id < 1 || id > FactoryTable::FactoryCount || (key != kTitleKey && key != kRivalKey)) continue;
        conditions[id].push_back({key, row.value("level", 0)});
    }
    return conditions;
}

// One level that can be bought, and how to buy it; `line` tells the unit or staff line it raises.
struct Purchase {
    // An identity to compare, not to read: the unit's address, or the staff table's address for a
    // staff line. It stays the same when the list is built again, which is how GainPerCoin finds
    // the next level of a line.
    const void* line = nullptr;
    BigNumber cost;
    // `apply` and `undo` change the level without paying, for trials, while `buy` pays. All three
    // hold the level seen when the list was built, so a Purchase is stale once its line has moved
    // on.
    std::function<void()> apply;
    std::function<void()> undo;
    std::function<void()> buy;
};

class Run {
public:
    Run(const std::string& root, const Boosts& boosts, Buyer buyer)
        : boosts(boosts), buyer(buyer), conditions(ReadLadderConditions(root)),
          clock(*engine::LocalDateTime::Parse(kStart)),
          context({.store = &store, .tableFiles = TableManager::DiskLoader(root)}), world(clock) {
        // The tables, global data and scene are reached through static calls, not owned by this
        // object, and main plays several runs in one process. So the reset comes first, before
        // anything is loaded for this run.
        ProcessReset::ResetAll();
        TableManager::Instance().UseTables(GameTables());
        TableManager::Instance().Init();
        GlobalData::Init();
        GameManager::OnSceneChange();
        // Read after OnSceneChange and kept for the whole run; the object is not owned here.
        scene = GameManager::CurGameSceneData;
        engine::GameObject& object = world.CreateGameObject("Economy");
        units = &object.AddComponent<FactoryUnitManager>();
        factories = &object.AddComponent<FactoryManager>();
        units->Init();
        factories->Init();
        if (boosts.doubleTime) scene->SetDoubleTime(kForever);
        factories->CountMinuteProfit();
    }
    // A copy would carry pointers to the scene and managers of the first run.
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Playthrough Play() {
        Note("opening 1");
        for (int next = 2; next <= FactoryTable::FactoryCount; ++next) {
            // Refilled for each factory, and shared by its level purchases and by the rival prices
            // of the next one.
            sponsorsLeft = boosts.sponsorOffers;
            const int purchases = BuyOut(next - 1);
            MeetLadder(next);
            factories->GetFactoryData(next)->Unlock();
            // Recounted after the unlock, as after every purchase, before income is next asked
            // for.
            factories->CountMinuteProfit();
            // The count belongs to the factory just bought out, not to the one that opens.
            result.openings.push_back({next, seconds, purchases});
            Note("opening " + std::to_string(next));
        }
        // `result` is a member, so it would be copied without the move. Play can therefore be used
        // once per Run.
        return std::move(result);
    }

private:
    // Buys every level of the factory, in the buyer's order.
    int BuyOut(int fid) {
        int purchases = 0;
        // The list is built anew on every pass, because each purchase changes a level. The loop
        // ends when no line of the factory has a next level on offer.
        while (auto purchase = Best(fid)) {
            WaitForCoins(purchase->cost);
            purchase->buy();
            factories->CountMinuteProfit();
            ++purchases;
        }
        return purchases;
    }

    std::optional<Purchase> Best(int fid) {
        auto purchases = Purchases(fid);
        if (purchases.empty()) return std::nullopt;
        if (buyer == Buyer::CheapestFirst) return purchases[Cheapest(purchases)];
        FactoryData& data = *factories->GetFactoryData(fid);
        // The factory's profit before any trial, against which each gain is measured.
        const double now = AsDouble(FactoryProfit::CountMinuteProfit(*units, data));
        std::optional<std::size_t> best;
        double bestRatio = 0;
        for (std::size_t i = 0; i < purchases.size(); ++i) {
            const double ratio = GainPerCoin(fid, purchases[i], now);
            // Strictly greater, so the earlier of two equal purchases wins, and one with no gain
            // never becomes the best.
            if (ratio > bestRatio) {
                bestRatio = ratio;
                best = i;
            }
        }
        return purchases[best.value_or(Cheapest(purchases))];
    }

    // The better of the purchase's own gain per coin and that of it with the next level of its line: a level
    // that gains nothing by itself (the one before a count step shows the bonus of the level below) is bought
    // for the level after it.
    double GainPerCoin(int fid, Purchase& purchase, double now) {
        const FactoryData& data = *factories->GetFactoryData(fid);
        const auto gain = [&] { return AsDouble(FactoryProfit::CountMinuteProfit(*units, data)) - now; };
        // Applied before Purchases is called below, so that the list offers the level after this
        // one. If a level costs 100 and gains 0, and the next costs 100 and gains 50, `alone` is 0
        // and `twoLevels` is 50 / 200 = 0.25.
        purchase.apply();
        // The floor of 1 keeps a free level from dividing by zero.
        const double alone = gain() / std::max(AsDouble(purchase.cost), 1.0);
        double twoLevels = 0;
        for (Purchase& next : Purchases(fid)) {
            if (next.line != purchase.line) continue;
            next.apply();
            twoLevels = gain() / std::max(AsDouble(purchase.cost + next.cost), 1.0);
            // Undone innermost first: this returns to the trial level, and purchase.undo() then
            // returns to the level really held.
            next.undo();
        }
        purchase.undo();
        return std::max(alone, twoLevels);
    }

    // The list must not be empty, since index 0 is returned without a check. On equal costs the
    // earlier entry wins.
    static std::size_t Cheapest(const std::vector<Purchase>& purchases) {
        std::size_t cheapest = 0;
        for (std::size_t i = 1; i < purchases.size(); ++i)
            if (purchases[i].cost < purchases[cheapest].cost) cheapest = i;
        return cheapest;
    }

    std::vector<Purchase> Purchases(int fid) {
        std::vector<Purchase> purchases;
        for (const FactoryUnitInfo* row : *FactoryUnitTable::Instance().GetUnitsInFactory(fid)) {
            UnitData* unit = units->GetUnitData(row->id);
            const auto cost = UnitUpgradeCoinTable::Instance().GetUpgradeCost(row->id, unit->Level());
            // No cost means there is no further level to buy, so the unit is left out.
            if (!cost) continue;
            const int level = unit->Level();
            const bool unlocked = unit->IsUnlock();
            // A trial also unlocks the unit, and the undo puts back the lock state found here
            // along with the level. The real purchase goes through the game's own upgrade call
            // instead.
            purchases.push_back({unit, *cost,
                                 [unit, level] {
                                     unit->SetLevel(level + 1);
                                     unit->SetIsUnlock(true);
                                 },
                                 [unit, level, unlocked] {
                                     unit->SetLevel(level);
                                     unit->SetIsUnlock(unlocked);
                                 },
                                 [this, uid = row->id] { units->UnitUpgrade(uid, false, nullptr); }});
        }
        AddStaff(purchases, GuestTable::Instance(), fid, &FactoryData::CurGuestLevel, &FactoryData::SetCurGuestLevel);
        AddStaff(purchases, WaiterTable::Instance(), fid, &FactoryData::CurWaiterLevel,
                 &FactoryData::SetCurWaiterLevel);
        AddStaff(purchases, ChefTable::Instance(), fid, &FactoryData::CurChefLevel, &FactoryData::SetCurChefLevel);
        return purchases;
    }

    // The getter and setter are passed as member pointers, so one body serves guests, waiters and
    // chefs.
    void AddStaff(std::vector<Purchase>& purchases, const StaffLevelTable& table, int fid,
                  int (FactoryData::*get)() const, void (FactoryData::*set)(int)) {
        FactoryData* data = factories->GetFactoryData(fid);
        const int level = (data->*get)();
        const StaffLevelData* record = table.GetLevelData(fid, level);
        // A missing record or one of type 0 adds nothing, which is how a staff line ends.
        if (!record || record->type == 0) return;
        const BigNumber cost = record->upgradeNeedCoin;
        purchases.push_back({&table, cost, [data, set, level] { (data->*set)(level + 1); },
                             [data, set, level] { (data->*set)(level); },
                             [data, set, level, cost] {
                                 if (CoinPurchase::Pay(cost)) (data->*set)(level + 1);
                             }});
    }

    void MeetLadder(int fid) {
        for (const Condition& condition : conditions[fid]) {
            if (condition.key == kTitleKey) {
                // A title takes lifetime coins alone; nothing is spent.
                WaitForLifetime(BigNumber(TitleTable::Instance().GetTitleInfo(condition.level).exp));
                continue;
            }
            const RankInfo* rival = RankTable::Instance().GetRankInfo(condition.level);
            if (!rival) continue;
            // With a wealth of 1000 and a price of 400, lifetime coins must first reach 1000, then
            // the balance 400. The payment lowers the balance and leaves the lifetime total as it
            // was.
            WaitForLifetime(BigNumber(rival->num));
            const BigNumber price(rival->price);
            WaitForCoins(price);
            scene->SetCoin(scene->Coin() - price);
        }
    }

    void WaitForCoins(const BigNumber& wanted) {
        while (scene->Coin() < wanted) {
            // Sponsor offers are used up first and take no play time. The loop checks the balance
            // again after each one.
            if (sponsorsLeft > 0) {
                --sponsorsLeft;
                Earn(factories->GetIncome(CoinPurchase::SponsorSeconds));
                continue;
            }
            Pass(SecondsFor(wanted - scene->Coin()));
        }
    }

    // Uses no sponsor offers, unlike WaitForCoins.
    void WaitForLifetime(const BigNumber& wanted) {
        while (scene->TotalCoin() < wanted)
            Pass(SecondsFor(wanted - scene->TotalCoin()));
    }

    // Rounded up to whole seconds: 1000 coins at 300 a second take 4. The minimum of 1 makes every
    // wait move forward, and the exception stops a scene without income from waiting forever.
    double SecondsFor(const BigNumber& amount) const {
        const double perSecond = AsDouble(factories->GetIncome(1));
        if (perSecond <= 0) throw std::runtime_error("the scene earns nothing");
        return std::max(1.0, std::ceil(AsDouble(amount) / perSecond));
    }

    // Whole seconds of the per-second credit, and the titles they reach. The levels do not change while time
    // passes, so an hour crossed on the way holds what is held now.
    void Pass(double wholeSeconds) {
        // Starts at the first whole hour after now, so an hour already reached is not noted twice.
        // From 3500 s, a wait of 4000 s ends at 7500 and notes hours 1 and 2.
        for (double hour = std::floor(seconds / kHour) + 1; hour * kHour <= seconds + wholeSeconds; ++hour)
            Note("hour " + std::to_string(static_cast<int>(hour)), hour * kHour);
        seconds += wholeSeconds;
        Earn(factories->GetIncome(1) * wholeSeconds);
        HotSales(wholeSeconds);
        AwardTitles();
    }

    void HotSales(double wholeSeconds) {
        // What is left below a full meter carries over to the next wait. At 3 stars a minute, 200
        // s add 10.
        stars += boosts.starsPerMinute * wholeSeconds / 60;
        // A long wait can fill the meter more than once. The limit is read again on each pass,
        // after the count has gone up, so a changed limit applies at once.
        while (stars >= GlobalData::StarMaxNum) {
            stars -= GlobalData::StarMaxNum;
            GlobalData::SetCrizyNum(GlobalData::CrizyNum() + 1);
            const BigNumber bonus = factories->GetIncome(GlobalData::HotSaleTimeSpan());
            Earn(bonus + bonus);
        }
    }

    // Adds to the balance and the lifetime total alike; spending touches the balance alone.
    void Earn(const BigNumber& coins) {
        scene->AddCoinNoObserver(coins);
        scene->AddTotalCoinNoObserver(coins);
    }

    void AwardTitles() {
        TitleTable& titles = TitleTable::Instance();
        // Loops because an award counts towards the next title: with thresholds of 100 and 140,
        // reaching 100 with an award of 50 gives both. It stops once the current id equals the
        // number of rows.
        while (scene->CurTitleID() < static_cast<int>(titles.Rows().size())) {
            const TitleInfo& next = titles.GetTitleInfo(scene->CurTitleID() + 1);
            if (scene->TotalCoin() < BigNumber(next.exp)) return;
            scene->SetCurTitleID(next.id);
            Earn(BigNumber(next.coin));
        }
    }

    void Note(const std::string& when) { Note(when, seconds); }

    // The time is passed in because Pass notes its hours before it moves `seconds` on.
    void Note(const std::string& when, double at) {
        Holding holding{at, when, {}};
        for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid) {
            const FactoryData* data = factories->GetFactoryData(fid);
            if (!data || !data->IsUnlock()) continue;
            HeldLevels held{fid, {}, data->CurGuestLevel(), data->CurWaiterLevel(), data->CurChefLevel()};
            const auto* rows = FactoryUnitTable::Instance().GetUnitsInFactory(fid);
            // Stops at the shorter of the factory's unit list and the record's fixed array; places
            // without a unit stay 0.
            for (std::size_t u = 0; rows && u < rows->size() && u < held.units.size(); ++u)
                held.units[u] = units->GetUnitData((*rows)[u]->id)->Level();
            holding.factories.push_back(held);
        }
        result.holdings.push_back(std::move(holding));
    }

    // The value is number * 10^level, so 1.5 at level 6 is 1,500,000. The double serves for ratios
    // and waiting times, while balances are compared and paid as BigNumber.
    static double AsDouble(const BigNumber& value) { return value.number * std::pow(10.0, value.level); }

    Boosts boosts;
    Buyer buyer;
    std::vector<std::vector<Condition>> conditions;
    // The order of these members matters: the clock and store are built before the context and
    // world that are given them, and destroyed after them.
    engine::ManualWallClock clock;
    engine::MemoryPrefsStore store;
    GameContext context;
    engine::World world;
    GameSceneData* scene = nullptr;
    FactoryUnitManager* units = nullptr;
    FactoryManager* factories = nullptr;
    double seconds = 0;
    int sponsorsLeft = 0;
    double stars = 0;
    Playthrough result;
};

} // namespace

Playthrough Play(const std::string& resourcesRoot, const Boosts& boosts, Buyer buyer) {
    return Run(resourcesRoot, boosts, buyer).Play();
}

} // namespace balance
