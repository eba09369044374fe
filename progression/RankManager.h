#pragma once
// RankManager: the wealth ladder of the main scene, the player among the rivals of the rank table.
// - Init builds the entries (rivals 1..N, then the player as N + 1) and sorts them; before it there is no ladder.
//   A rank table without rows makes no ladder at all (logged): nothing is built, sorted or stored.
// - Every change of the lifetime coins re-sorts: richer first, by a stable sort, so entries of equal wealth keep
//   their previous order (at Init, their stored order). Each entry's place is stored when it changes.
// - A climb after the tutorial names the rival now just below the player, once, however many places were won.
// - A rival ranked below the player can be bought out once for its price; the purchase re-tests that at the
//   moment it pays, so a stale button never pays twice or buys a rival above the player.
// - Main thread only.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "progression/RankData.h"

#include <optional>
#include <string>
#include <vector>

class RankManager : public SingletonMoonBehaviour<RankManager> {
public:
    // --- the ladder
    void Init();
    // Re-sorts, stores the places and announces a climb of the player.
    void OnRefreshRank();
    // The listener of total_coin_change.
    void onHandleTotalCoinChange();
    // In ladder order: index i holds place i + 1.
    const std::vector<RankData>& RankList() const { return rankList; }

    // --- queries; null or 0 when there is no such entry
    RankData* GetRankData_id(int id);
    RankData* GetRankData_rank(int rank);
    RankData* GetMyRankData();
    int GetMyCoinRank();
    bool IsSaled_id(int rid);
    bool IsSaled_rank(int rank);
    // The entry one place above the player; null at the top.
    RankData* GetMyUpRankData();
    // The entry `cha` places below the player; null past the last place.
    RankData* GetMyDownRankData(int cha);
    // Some rival ranked below the player is not yet bought out.
    bool CheckRankRedDot();
    // Rivals bought out.
    int GetBuyNum() const;

    // A stored amount of the scene (0 until set); kept for the saves, nothing in the game reads it.
    static BigNumber LashCoin();
    static void SetLashCoin(const BigNumber& value);

    // --- buy-out
    // A rival's price: its row's `price`, every "b" removed; null when the row is missing.
    static std::optional<BigNumber> GetSalePrice(int rid);
    // The rival at this place is below the player, not yet bought out, and the spendable coins cover its price.
    bool CanSale(int rankIndex);
    // Buys out the rival at this place when CanSale holds: charges the coins, stores the flag and sends rank_sale
    // with the place. False, with nothing charged, otherwise.
    bool SaleRank(int rankIndex);

protected:
    void Start() override;

private:
    void AnnounceRise(int newRank);
    std::string RivalName(int rid) const;

    int rivalCount = 0;
    std::vector<RankData> rankList;
    Subscription totalCoinChange;
};
