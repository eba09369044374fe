/*
 * Builds the scene's achievement chains from the table, measures the current achievement of each
 * chain and pays claims. Init has to run first: it fills achiDataDic, which owns the data, while
 * curAchidic and achiCoinList only point into it, so the three are rebuilt together and the chains
 * must not grow afterwards. Counts come in through achi_check, onCheckAchi and checkAchi; coins
 * come in through the timed poll in Update. Receive measures again, pays, marks the claim, moves
 * the chain on and sends achi_check so that the next achievement is measured.
 */
#include "progression/AchievementManager.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "progression/AchievementTable.h"
#include "progression/RankManager.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kAchievementsTab = 2;
constexpr const char* kReachedBanner = "达成一个成就";

// The whole text has to be a number: "12" gives 12, while "12b" and an empty text give none, which
// leaves the progress unchanged.
std::optional<int> TargetId(const AchiInfo& row) {
    int id = 0;
    const auto [end, error] = std::from_chars(row.c_num.data(), row.c_num.data() + row.c_num.size(), id);
    if (error != std::errc() || end != row.c_num.data() + row.c_num.size()) return std::nullopt;
    return id;
}

BigNumber CoinsOnHand() {
    return GameManager::CurGameSceneData ? GameManager::CurGameSceneData->Coin() : BigNumber::Zero;
}

// 1 when the target is reached, 0 when it exists and is not, none when there is no such target.
std::optional<BigNumber> YesOrNo(std::optional<bool> reached) {
    if (!reached) return std::nullopt;
    return *reached ? BigNumber(1) : BigNumber::Zero;
}

// A missing manager, an unreadable id and an unknown factory all give none instead of false, so a
// saved progress is not overwritten with 0.
std::optional<bool> FactoryUnlocked(std::optional<int> fid) {
    const FactoryManager* factories = FactoryManager::Instance();
    const FactoryData* factory = factories && fid ? factories->GetFactoryData(*fid) : nullptr;
    if (!factory) return std::nullopt;
    return factory->IsUnlock();
}

std::optional<bool> RivalAcquired(std::optional<int> rid) {
    RankManager* ranks = RankManager::Instance();
    const RankData* rival = ranks && rid ? ranks->GetRankData_id(*rid) : nullptr;
    // The player's own entry in the ranking does not count as a rival.
    if (!rival || rival->IsPlayer()) return std::nullopt;
    return rival->IsSaled_coin();
}

// Without the manager the result is none and not 0, since a 0 would be stored over the saved
// progress.
template <class Manager, class Count> std::optional<BigNumber> CountOf(Count count) {
    const Manager* manager = Manager::Instance();
    if (!manager) return std::nullopt;
    return BigNumber(count(*manager));
}

} // namespace

void AchievementManager::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        achiCheck = bus->AddListener(ObserverConfig::achi_check, this, &AchievementManager::onCheckAchi);
    // Catches up on whatever was reached before the listener was added. It finds nothing unless
    // Init has filled curAchidic.
    ChechCurAchi();
}

void AchievementManager::Init() {
    AchievementTable& table = AchievementTable::Instance();
    if (!table.IsLoaded()) table.Load();
    achiCoinList.clear();
    curAchidic.clear();
    achiDataDic.clear();
    for (const AchiGroup& group : table.Groups()) {
        AchiChain& chain = achiDataDic.emplace_back(AchiChain{group.groupId, {}});
        for (const AchiInfo* row : group.rows) {
            // The search covers all chains built so far, including the one being filled, so a
            // repeat in another group is skipped too. Two entries with one id would share their
            // storage keys.
            if (GetAchiData(row->ID)) {
                engine::Log::Error("Achievement table: id {} appears twice; the first row counts", row->ID);
                continue;
            }
            chain.items.emplace_back(row->ID).Load();
        }
    }
    // Pointers are taken only in this second pass. In the first, emplace_back may still move the
    // items, and an address taken there would dangle.
    for (AchiChain& chain : achiDataDic) {
        for (AchiData& data : chain.items) {
            if (data.Kind() == EAchievementType::coin_owned) achiCoinList.push_back(&data);
        }
        // The entry has to exist before the refresh, which only updates entries it finds. A chain
        // whose rows were all skipped as duplicates keeps the null, which is why users of
        // curAchidic test for it.
        curAchidic.emplace_back(chain.groupId, nullptr);
        RefreshCurAchi_group(chain.groupId);
    }
}

AchiChain* AchievementManager::Chain(int groupID) {
    auto chain = std::ranges::find(achiDataDic, groupID, &AchiChain::groupId);
    return chain == achiDataDic.end() ? nullptr : &*chain;
}

void AchievementManager::RefreshCurAchi_group(int groupID) {
    AchiChain* chain = Chain(groupID);
    auto current = std::ranges::find(curAchidic, groupID, &std::pair<int, AchiData*>::first);
    // An empty chain has to stop here, because back() below needs at least one item.
    if (!chain || chain->items.empty() || current == curAchidic.end()) return;
    auto unclaimed = std::ranges::find_if(chain->items, [](const AchiData& data) { return !data.IsOver(); });
    current->second = unclaimed == chain->items.end() ? &chain->items.back() : &*unclaimed;
}

AchiData* AchievementManager::GetAchiDataInCurList(int groupID) {
    auto current = std::ranges::find(curAchidic, groupID, &std::pair<int, AchiData*>::first);
    return current == curAchidic.end() ? nullptr : current->second;
}

AchiData* AchievementManager::GetAchiData(int id) {
    for (AchiChain& chain : achiDataDic) {
        auto data = std::ranges::find(chain.items, id, &AchiData::ID);
        if (data != chain.items.end()) return &*data;
    }
    return nullptr;
}

std::optional<BigNumber> AchievementManager::Measure(const AchiInfo& row, const AchiData& data) {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    switch (data.Kind()) {
    case EAchievementType::guests_served:
        return BigNumber(GlobalData::TotalEntertainGuest());
    case EAchievementType::special_guests_served:
        return BigNumber(GlobalData::TotalEntertainBraxil());
    case EAchievementType::products_unlocked:
        return CountOf<FactoryUnitManager>([](const auto& units) { return units.GetUnlockUnitProtuct(); });
    case EAchievementType::factory_unlocked:
        return YesOrNo(FactoryUnlocked(TargetId(row)));
    case EAchievementType::stock_rounds:
        return BigNumber(GlobalData::TotalStockNum());
    case EAchievementType::business_wars:
        return BigNumber(GlobalData::TotalBattleNum());
    case EAchievementType::managers_unlocked:
        return CountOf<CarModelManager>([](const auto& managers) { return managers.GetUnlockModelNum(); });
    case EAchievementType::manager_star: {
        const std::optional<int> star = TargetId(row);
        if (!star) return std::nullopt;
        // Here `c_num` is the star asked about, and the result is how many managers match it; the
        // need is 1, so a count of 3 also reaches it.
        return CountOf<CarModelManager>([&](const auto& managers) { return managers.GetStarModelNum(*star); });
    }
    case EAchievementType::reputation_stage:
        return scene ? std::optional(BigNumber(scene->CurHappyStage())) : std::nullopt;
    case EAchievementType::ads_watched:
        return scene ? std::optional(BigNumber(scene->AdsNum())) : std::nullopt;
    case EAchievementType::rival_acquired:
        return YesOrNo(RivalAcquired(TargetId(row)));
    case EAchievementType::coin_owned:
        // Coin amounts are set by PollCoins and Receive instead. A `c_type` that matches no case
        // also ends in none, so its progress never changes through here.
        break;
    }
    return std::nullopt;
}

void AchievementManager::MeasureInto(const AchiInfo& row, AchiData& data) {
    const std::optional<BigNumber> count = Measure(row, data);
    if (!count) return;
    // manager_star has a need of 1 as well but measures a real count, so it is left out: a count
    // of 3 is stored as 3, whereas Over would store the need.
    const bool yesOrNo =
        data.Kind() == EAchievementType::factory_unlocked || data.Kind() == EAchievementType::rival_acquired;
    if (yesOrNo && *count >= data.AchievementNeed())
        data.Over();
    else
        data.SetCurProgress(*count);
}

// The id only selects the chain. What is measured is that chain's current achievement, even when
// the id names another one in it.
void AchievementManager::checkAchi(int id) {
    const AchiInfo* asked = AchievementTable::Instance().GetAchiInfo(id);
    AchiData* data = asked ? GetAchiDataInCurList(asked->group_id) : nullptr;
    const AchiInfo* row = data ? AchievementTable::Instance().GetAchiInfo(data->ID()) : nullptr;
    if (!row) return;
    MeasureInto(*row, *data);
    // The tip mark is saved, so a progress that falls and rises again raises no second banner. For
    // a coin achievement MeasureInto changes nothing, so this tests the progress last stored by
    // the poll, and the banner waits for the next check.
    if (!data->IsReached() || data->IsTip()) return;
    Announce(ObserverConfig::trigger_top_tip, row->icon, LanguageManager::GetLanguageString(kReachedBanner), row->name);
    data->SetIsTip(true);
}

void AchievementManager::onCheckAchi(EAchievementType type) {
    for (const auto& [groupId, data] : curAchidic) {
        if (!data || data->IsOver() || data->Kind() != type) continue;
        // `data` refers to the list entry itself, which RefreshCurAchi_group repoints if a
        // listener claims during the check. The copy keeps the update below on the achievement
        // that was checked.
        const int id = data->ID();
        checkAchi(id);
        Announce(ObserverConfig::achi_update, id);
    }
}

void AchievementManager::ChechCurAchi() {
    for (const auto& [groupId, data] : curAchidic) {
        if (data && !data->IsOver()) checkAchi(data->ID());
    }
}

void AchievementManager::Update() {
    time += GetWorld().GetTime().UnscaledDeltaTime();
    if (time < CoinPollSeconds) return;
    // A single frame of 5 s makes one poll, not five, as the surplus is dropped.
    time = 0;
    PollCoins();
}

void AchievementManager::PollCoins() {
    const BigNumber coins = CoinsOnHand();
    for (AchiData* data : achiCoinList) {
        // A claimed achievement keeps the progress it had at its claim; unclaimed ones are updated
        // even when they are not yet their chain's current one.
        if (!data->IsOver()) data->UpdataProgress_coin(coins);
    }
}

// Looks at stored progress and current achievements only: a later one in the chain that is already
// reached gives no dot until those before it are claimed.
bool AchievementManager::IsShowAchiRedDot() const {
    return std::ranges::any_of(curAchidic, [](const auto& current) {
        return current.second && !current.second->IsOver() && current.second->IsReached();
    });
}

int AchievementManager::GetOverAchiNum() const {
    int claimed = 0;
    for (const AchiChain& chain : achiDataDic)
        claimed += static_cast<int>(std::ranges::count_if(chain.items, &AchiData::IsOver));
    return claimed;
}

void AchievementManager::HideNew() {
    for (AchiChain& chain : achiDataDic) {
        for (AchiData& data : chain.items) {
            // Achievements reached but not yet claimed keep their new mark. Testing IsNew first
            // avoids a storage write for marks already cleared.
            if (data.IsOver() && data.IsNew()) data.SetIsNew(false);
        }
    }
}

bool AchievementManager::Receive(int groupID) {
    // The diamonds and the claim are stored together: a kill between them must not pay twice.
    const LocalSave::OneCommit commit;
    AchiData* data = GetAchiDataInCurList(groupID);
    const AchiInfo* row = data ? AchievementTable::Instance().GetAchiInfo(data->ID()) : nullptr;
    if (!row || data->IsOver()) return false;
    // Measure gives none for coins, so their amount is fetched here.
    if (data->Kind() == EAchievementType::coin_owned)
        data->SetCurProgress(CoinsOnHand());
    else
        MeasureInto(*row, *data);
    // With a need of 100 and coins spent down to 80 since the last poll, the progress is now 80
    // and the claim fails. If the count could not be measured, the stored progress decides.
    if (!data->IsReached()) {
        engine::Log::Info("Achievement {} is no longer reached; nothing is paid", data->ID());
        return false;
    }
    GameManager::AddDiamond(row->income, true, true, false, nullptr);
    data->SetIsOver(true);
    // Has to follow SetIsOver: the refresh picks the first achievement not yet claimed, and before
    // the mark it would pick this one again.
    RefreshCurAchi_group(groupID);
    // Measures the current achievements of this kind at once, including the chain's next one if it
    // is of the same kind. `data` still points to the claimed one, as the refresh moves no items.
    Announce(ObserverConfig::achi_check, data->Kind());
    Announce(ObserverConfig::task_ui_refresh_red_dot, kAchievementsTab);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
    return true;
}
