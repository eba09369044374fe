/*
 * Holds the player and the rivals in one list and lets the player buy rivals ranked below. Init
 * builds the list, restores the stored order and sorts by wealth; afterwards each
 * total_coin_change stores the player's amount and sorts again, and a climb goes on to
 * AnnounceRise. Lookups search the list by id or by place and find nothing while it is empty. The
 * pointers they return lead into the list, and a sort puts other entries under them, so none may
 * be kept across a sort or another Init.
 */
#include "progression/RankManager.h"

#include "core/Announce.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "progression/PageRankBuyRemind.h"
#include "progression/RankTable.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/ShowPage.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr auto kRankRed = static_cast<ERedDotType>(5);
constexpr int kLastGuideStep = 10;
constexpr const char* kOvertakeMsg = "恭喜<color=#00FFFFFF>{0}</color>超过<color=#FFFFFFFF>{1}</"
                                     "color>在KELMAR排行榜上升到<color=#ff0000ff>{2}</color>名!";

std::string LashCoinKey() {
    return "KELMAR2_rank_lashCoin_" + std::to_string(GlobalData::CurGameSceneID());
}

bool IsPageShown(std::string_view name) {
    PageManager* pages = PageManager::Instance();
    return pages && pages->GetPageIsActive(name);
}

} // namespace

// Listening may begin before Init: with an empty ladder the handler only sends update_rank_ui.
void RankManager::Start() {
    if (ObserverManager* bus = ObserverManager::Instance())
        totalCoinChange =
            bus->AddListener(ObserverConfig::total_coin_change, this, &RankManager::onHandleTotalCoinChange);
}

// Can run again: the list is emptied and loaded anew under the keys of the scene current at that
// time.
void RankManager::Init() {
    RankTable& table = RankTable::Instance();
    if (!table.IsLoaded()) table.Load();
    rivalCount = static_cast<int>(table.Rows().size());
    rankList.clear();
    if (rivalCount == 0) {
        // The player is the entry after the last rival: with none it would be entry 1, and its wealth would be
        // stored under rival 1's key, for good.
        engine::Log::Error("RankManager: the rank table has no rows; there is no wealth ladder in this run");
        return;
    }
    // With 20 rows, ids 1 to 20 are rivals and 21 is the player.
    for (int id = 1; id <= rivalCount + 1; ++id) {
        rankList.emplace_back(id, rivalCount);
        rankList.back().Load();
    }
    // Equal wealth keeps the order of the last run.
    std::stable_sort(rankList.begin(), rankList.end(),
                     [](const RankData& a, const RankData& b) { return a.CoinRank() < b.CoinRank(); });
    RankData& me = *GetMyRankData();
    // CoinNum reads the live coins for the player, and passing the result back stores them.
    me.SetCoinNum(me.CoinNum());
    OnRefreshRank();
}

void RankManager::OnRefreshRank() {
    const RankData* me = GetMyRankData();
    if (!me) return;
    // Copied before the sort, because afterwards `me` may point at another entry.
    const int oldRank = me->CoinRank();
    // The comparison is strict, so drawing level does not overtake: with rivals at 300 and 100, a
    // player in third place stays third at 100 and becomes second at 101.
    std::stable_sort(rankList.begin(), rankList.end(),
                     [](const RankData& a, const RankData& b) { return a.CoinNum() > b.CoinNum(); });
    // Lookups by place compare CoinRank and not the position in the list, so the places must be
    // renumbered before GetMyCoinRank or AnnounceRise is called.
    for (size_t i = 0; i < rankList.size(); ++i) {
        const int place = static_cast<int>(i) + 1;
        if (rankList[i].CoinRank() != place) rankList[i].SetCoinRank(place);
    }
    const int newRank = GetMyCoinRank();
    // A smaller number is a higher place. A fall or an unchanged place is not announced, but
    // mainLine_check is sent after every sort.
    if (newRank < oldRank) AnnounceRise(newRank);
    Announce(ObserverConfig::mainLine_check);
}

// A climb from place 5 to 3 passes two rivals, and the one now at place 4, the higher of the two,
// is named. Up to guide step 10 nothing here is sent or shown, and the climb is not announced
// later.
void RankManager::AnnounceRise(int newRank) {
    const RankData* overtaken = GetRankData_rank(newRank + 1);
    if (!overtaken || GlobalData::GuideStage() <= kLastGuideStep) return;
    const std::string name = RivalName(overtaken->ID());
    if (FlyMsgManager* msgs = FlyMsgManager::Instance()) {
        // The translated text is known only at run time, hence fmt::runtime. The numbered places
        // {0}, {1} and {2} take the player's name, the rival's name and the new place, so a
        // translation may change their order.
        msgs->PlayMoveMsg(fmt::format(fmt::runtime(LanguageManager::GetLanguageString(kOvertakeMsg)),
                                      GlobalData::Nickname(), name, newRank));
    }
    Announce(ObserverConfig::userRank_change);
    if (!IsPageShown(PageConfig::PageRank) && CheckRankRedDot())
        Announce(ObserverConfig::redDot_change, kRankRed, true);
    ShowPage(PageRankBuyRemind::Args{name});
}

std::string RankManager::RivalName(int rid) const {
    const RankInfo* row = RankTable::Instance().GetRankInfo(rid);
    return row ? row->name : std::string();
}

void RankManager::onHandleTotalCoinChange() {
    if (RankData* me = GetMyRankData()) {
        me->SetCoinNum(me->CoinNum());
        OnRefreshRank();
    }
    // Sent after the sort, so listeners that read the ladder find the new places.
    Announce(ObserverConfig::update_rank_ui);
}

RankData* RankManager::GetRankData_id(int id) {
    auto entry = std::ranges::find_if(rankList, [id](const RankData& data) { return data.ID() == id; });
    return entry == rankList.end() ? nullptr : &*entry;
}

RankData* RankManager::GetRankData_rank(int rank) {
    auto entry = std::ranges::find_if(rankList, [rank](const RankData& data) { return data.CoinRank() == rank; });
    return entry == rankList.end() ? nullptr : &*entry;
}

RankData* RankManager::GetMyRankData() {
    return rankList.empty() ? nullptr : GetRankData_id(rivalCount + 1);
}

int RankManager::GetMyCoinRank() {
    const RankData* me = GetMyRankData();
    return me ? me->CoinRank() : 0;
}

bool RankManager::IsSaled_id(int rid) {
    const RankData* data = GetRankData_id(rid);
    return data && data->IsSaled_coin();
}

bool RankManager::IsSaled_rank(int rank) {
    const RankData* data = GetRankData_rank(rank);
    return data && data->IsSaled_coin();
}

RankData* RankManager::GetMyUpRankData() {
    const int myRank = GetMyCoinRank();
    // Covers both the top place, 1, and the missing ladder, 0.
    return myRank <= 1 ? nullptr : GetRankData_rank(myRank - 1);
}

RankData* RankManager::GetMyDownRankData(int cha) {
    const int myRank = GetMyCoinRank();
    // With 20 rivals the last place is 21: from place 19 a `cha` of 2 still gives an entry, and 3
    // gives null.
    if (myRank == 0 || myRank + cha > rivalCount + 1) return nullptr;
    return GetRankData_rank(myRank + cha);
}

BigNumber RankManager::LashCoin() {
    return LocalSave::LoadData_BigNumber(LashCoinKey(), BigNumber::Zero);
}

void RankManager::SetLashCoin(const BigNumber& value) {
    LocalSave::SaveData_BigNumber(LashCoinKey(), value);
}

// The player's own entry never counts, since its place equals myRank and is not greater.
bool RankManager::CheckRankRedDot() {
    const int myRank = GetMyCoinRank();
    return std::ranges::any_of(
        rankList, [myRank](const RankData& data) { return data.CoinRank() > myRank && !data.IsSaled_coin(); });
}

int RankManager::GetBuyNum() const {
    return static_cast<int>(
        std::ranges::count_if(rankList, [](const RankData& data) { return !data.IsPlayer() && data.IsSaled_coin(); }));
}

std::optional<BigNumber> RankManager::GetSalePrice(int rid) {
    const RankInfo* row = RankTable::Instance().GetRankInfo(rid);
    if (!row) return std::nullopt;
    std::string price = row->price;
    // A text such as "2b500b" is parsed as "2500".
    std::erase(price, 'b');
    return BigNumber(price);
}

bool RankManager::CanSale(int rankIndex) {
    const RankData* rival = GetRankData_rank(rankIndex);
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!rival || !scene || rival->IsPlayer() || rival->IsSaled_coin() || rankIndex <= GetMyCoinRank()) return false;
    const std::optional<BigNumber> price = GetSalePrice(rival->ID());
    return price && scene->Coin() >= *price;
}

bool RankManager::SaleRank(int rankIndex) {
    // The price and the rival bought are stored together.
    const LocalSave::OneCommit commit;
    // CanSale has also shown that the rival, the scene data and the price exist, which is why the
    // lines below dereference them without a test.
    if (!CanSale(rankIndex)) {
        engine::Log::Info("Rival at place {} cannot be bought out now", rankIndex);
        return false;
    }
    // The id is taken before the coins change, because the place may belong to another entry after
    // a re-sort while the id stays with its rival.
    const int rid = GetRankData_rank(rankIndex)->ID();
    GameSceneData& scene = *GameManager::CurGameSceneData;
    scene.SetCoin(scene.Coin() - *GetSalePrice(rid));
    if (EffectManager* effects = EffectManager::Instance()) effects->PlaySpendCoinEffec(nullptr);
    // Looked up again: a listener of the coin change may have re-sorted the ladder.
    GetRankData_id(rid)->SetIsSaled_coin(true);
    // Carries the place the caller asked for, even if the rival has moved since.
    Announce(ObserverConfig::rank_sale, rankIndex);
    return true;
}
