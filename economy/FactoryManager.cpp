/*
 * Keeps the state of the played scene's factories and turns it into coins, both as one displayed
 * rate and as credit for floors that are off screen. Init must come first, since it fills
 * factoryDataList, which everything else walks or searches. Events then lead to CountMinuteProfit,
 * which refreshes the plain rate, empties the per-factory caches and passes the final rate to
 * SetCoinSpeed for announcement. Separately, Update asks EarnsOffScreen about each factory and
 * lets AdvanceCredit pay those that qualify. Floors join through AddFactoryItem, and their
 * references are tested before each use.
 */
#include "economy/FactoryManager.h"

#include "core/GameManager.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryProfit.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/IFactoryFloor.h"
#include "economy/StaffLevelTable.h"
#include "engine/scene/World.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The tutorial stage after which off-screen factories earn.
constexpr int kCreditGuideStage = 4;
constexpr double kCreditSeconds = 1.0;
constexpr int kTopUnitsForGameOver = 2; // more than this many units at the top level

// At 600 coins a minute, 30 seconds give 600 / 60 × 30 = 300.
BigNumber IncomeAt(const BigNumber& perMinute, int seconds) {
    return perMinute / 60.0 * static_cast<double>(seconds);
}

// The top level of a staff line; nothing when the factory has no row.
std::optional<int> LevelLimit(const StaffLevelTable& table, int fid) {
    const auto* levels = table.GetLevels(fid);
    if (!levels) return std::nullopt;
    // Levels count from 0, so a row of 11 entries has top level 10.
    return static_cast<int>(levels->size()) - 1;
}

// A factory without a row is never at its limit, so FactoryIsOver stays false for it.
bool AtLimit(const StaffLevelTable& table, int fid, int level) {
    const auto limit = LevelLimit(table, fid);
    return limit && level >= *limit;
}

} // namespace

// Ids are added in ascending order, which UpdateCurFactoryID relies on. Rebuilding the list
// invalidates pointers handed out earlier by GetFactoryData.
void FactoryManager::Init() {
    factoryDataList.clear();
    for (int id = 1; id <= FactoryTable::FactoryCount; ++id) {
        factoryDataList.emplace_back(id);
        factoryDataList.back().Load();
    }
    GameSceneData* scene = GameManager::CurGameSceneData;
    // Read before UpdateCurFactoryID overwrites it; otherwise the comparison below could never
    // find a difference.
    const int stored = scene ? scene->CurFactoryID() : 0;
    UpdateCurFactoryID();
    // The newest open factory is stored as it opens; another id is damage, repaired here.
    if (scene && scene->CurFactoryID() != stored)
        LocalSave::LogDamage(GameSceneData::CurFactoryIDKey(scene->GameSceneID()),
                             fmt::format("({}) is not the newest open factory", stored),
                             fmt::format("factory {}", scene->CurFactoryID()));
    CountMinuteProfit();
}

void FactoryManager::Start() {
    // Connected ahead of the bus check, so the daily handling works even when there is no
    // ObserverManager.
    crossDailyOr12 = GameManager::OnCrossDailyOr12.Connect([this] { HandleCrossDailyOr12(); });
    ObserverManager* bus = ObserverManager::Instance();
    if (!bus) return;
    subscriptions.push_back(bus->AddListener(ObserverConfig::coinSpeed_refresh, [this] { CountMinuteProfit(); }));
    subscriptions.push_back(bus->AddListener(ObserverConfig::manager_pai_qian_refresh,
                                             [this](const int&, const int&) { CountMinuteProfit(); }));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::model_group_active, [this](const int&) { CountMinuteProfit(); }));
    subscriptions.push_back(bus->AddListener(ObserverConfig::check_game_is_over, [this] { CheckGameIsOver(); }));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::manager_upgrade, [this](const int&) { CountMinuteProfit(); }));
}

void FactoryManager::OnDestroy() {
    // The signal belongs to GameManager and its handler captures this object, so the link has to
    // end with it.
    crossDailyOr12.Disconnect();
}

BigNumber FactoryManager::SceneMinuteProfit() const {
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    BigNumber sum;
    if (!units) return sum;
    for (const FactoryData& data : factoryDataList) {
        if (data.IsUnlock()) sum = sum + FactoryProfit::CountMinuteProfit(*units, data);
    }
    return sum;
}

void FactoryManager::CountMinuteProfit() {
    baseCoinSpeed = SceneMinuteProfit();
    // Zero marks a cached rate as stale. time_coin is left alone, so a recomputation doesn't cost
    // a factory the part of a second it has already gathered.
    for (auto& [fid, credit] : credits)
        credit.curFactoryCoinSpeed_Second = BigNumber::Zero;
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // The doubling goes into coinSpeed only: a base of 120 shows as 240 while baseCoinSpeed stays
    // 120 for GetOfflineProfit.
    SetCoinSpeed(scene && scene->DoubleTime() >= 1 ? baseCoinSpeed * 2.0 : baseCoinSpeed);
}

void FactoryManager::SetCoinSpeed(const BigNumber& value) {
    // Several events trigger a recomputation; this keeps those that change nothing from
    // broadcasting. The new value is stored before the broadcast, so listeners that read CoinSpeed
    // see it.
    if (value == coinSpeed) return;
    coinSpeed = value;
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(ObserverConfig::coinSpeed_change);
}

BigNumber FactoryManager::GetIncome(int time) const {
    return IncomeAt(coinSpeed, time);
}

// With a base of 120 a minute, s = 3600 and ds = 600 give 7200 + 1200 = 8400. The recomputation
// can also broadcast coinSpeed_change.
BigNumber FactoryManager::GetOfflineProfit(int s, int ds) {
    CountMinuteProfit();
    return IncomeAt(baseCoinSpeed, s) + IncomeAt(baseCoinSpeed, ds);
}

void FactoryManager::HandleCrossDailyOr12() {
    for (FactoryData& data : factoryDataList)
        data.HandleCrossDayOrCross12();
}

// The last unlocked entry wins: with 1, 2 and 3 open the result is 3. With none open it falls back
// to 1.
void FactoryManager::UpdateCurFactoryID() {
    int current = 1;
    for (const FactoryData& data : factoryDataList) {
        if (data.IsUnlock()) current = data.FactoryID;
    }
    if (GameSceneData* scene = GameManager::CurGameSceneData) scene->SetCurFactoryID(current);
}

FactoryData* FactoryManager::GetFactoryData(int sid) {
    const auto found = std::ranges::find(factoryDataList, sid, &FactoryData::FactoryID);
    return found == factoryDataList.end() ? nullptr : &*found;
}

const FactoryData* FactoryManager::GetFactoryData(int sid) const {
    const auto found = std::ranges::find(factoryDataList, sid, &FactoryData::FactoryID);
    return found == factoryDataList.end() ? nullptr : &*found;
}

void FactoryManager::AutoPickupDropStar() const {
    for (const FactoryData& data : factoryDataList)
        if (data.IsUnlock())
            if (IFactoryFloor* floor = GetFactoryItem(data.FactoryID)) floor->AutoPickupDropStar();
}

void FactoryManager::FixFactoryUI() const {
    for (const engine::Ref<IFactoryFloor>& floor : factoryItemList)
        if (floor) floor->FixFactoryUI();
}

int FactoryManager::GetUnlockFactory() const {
    return static_cast<int>(std::ranges::count_if(factoryDataList, &FactoryData::IsUnlock));
}

bool FactoryManager::FactoryIsOver(int fid) const {
    const FactoryData* data = GetFactoryData(fid);
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    if (!data || !units) return false;
    // All four conditions must hold, and the unit test needs at least three units at the top
    // level.
    return AtLimit(ChefTable::Instance(), fid, data->CurChefLevel()) &&
           AtLimit(GuestTable::Instance(), fid, data->CurGuestLevel()) &&
           units->GetTopLevelUnitNum(fid) > kTopUnitsForGameOver &&
           AtLimit(WaiterTable::Instance(), fid, data->CurWaiterLevel());
}

void FactoryManager::ClearCurFactoryUnitData() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    FactoryData* data = scene ? GetFactoryData(scene->CurFactoryID()) : nullptr;
    if (!data) return;
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    const auto* rows = FactoryUnitTable::Instance().GetUnitsInFactory(data->FactoryID);
    // Without units or rows the stations are skipped, but the factory's own data is still cleared.
    if (units && rows) {
        for (const FactoryUnitInfo* row : *rows) {
            if (UnitData* unit = units->GetUnitData(row->id)) unit->Clear();
        }
    }
    data->Clear();
}

std::string FactoryManager::GetGuestPhoto(int) {
    return "photo_waiter_1";
}

void FactoryManager::AddFactoryItem(IFactoryFloor& floor) {
    factoryItemList.emplace_back(&floor);
}

IFactoryFloor* FactoryManager::GetFactoryItem(int fid) const {
    for (const engine::Ref<IFactoryFloor>& floor : factoryItemList) {
        if (floor && floor->FactoryID() == fid) return floor.Get();
    }
    return nullptr;
}

// A registered floor's pause state decides; the shown id counts only when there is no floor. With
// factory 5 current and 3 shown, an unlocked factory 2 without a floor earns and 3 does not. A
// true result also guarantees that the scene exists, which AdvanceCredit depends on.
bool FactoryManager::EarnsOffScreen(const FactoryData& data) const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!data.IsUnlock() || !scene || data.FactoryID == scene->CurFactoryID()) return false;
    const IFactoryFloor* floor = GetFactoryItem(data.FactoryID);
    return floor ? floor->IsPause() : data.FactoryID != scene->CurShowFactoryID();
}

void FactoryManager::Update() {
    if (GlobalData::GuideStage() <= kCreditGuideStage || !GlobalConfig::isStopNoInScreenFactory) return;
    const double delta = GetWorld().GetTime().DeltaTime();
    for (FactoryData& data : factoryDataList) {
        if (EarnsOffScreen(data)) AdvanceCredit(data, delta);
    }
}

void FactoryManager::AdvanceCredit(FactoryData& data, double gameDelta) {
    Credit& credit = credits[data.FactoryID];
    // For example, 0.98 + 0.05 reaches 1.03, which pays one credit and leaves 0.03 for the next.
    credit.time_coin += gameDelta;
    if (credit.time_coin < kCreditSeconds) return;
    // The fraction carries: at long frames, dropping it would lose up to a frame a second.
    credit.time_coin = std::fmod(credit.time_coin, kCreditSeconds);
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    // Computed only when a credit falls due, then reused until CountMinuteProfit resets it: 120 a
    // minute is cached as 2 a second. A factory whose profit really is zero is computed again at
    // each credit.
    if (credit.curFactoryCoinSpeed_Second == BigNumber::Zero && units)
        credit.curFactoryCoinSpeed_Second = FactoryProfit::CountMinuteProfit(*units, data) / 60.0;
    const BigNumber& amount = credit.curFactoryCoinSpeed_Second;
    GameSceneData* scene = GameManager::CurGameSceneData;
    // Must be declared before the three changes below, so that they all fall within its lifetime.
    const LocalSave::OneCommit commit;
    scene->AddCoinNoObserver(amount);
    scene->AddTotalCoinNoObserver(amount);
    data.SetTotalFactoryCoin(data.TotalFactoryCoin() + amount);
}

void FactoryManager::CheckGameIsOver() {
    // Ids run from 1 to FactoryCount, so the count doubles as the last factory's id; only that
    // factory is tested.
    if (!FactoryIsOver(FactoryTable::FactoryCount)) return;
    ShowPage(PageConfig::PageGameOverTip);
}
