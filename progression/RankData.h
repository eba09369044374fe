#pragma once
// RankData: one entry of the wealth ladder, a rival or the player, with its state kept per game scene.
// - Ids 1..N are the rivals of the rank table, N + 1 is the player.
// - Every setter stores its value at once, under a key of the scene being played at the time.
// - The player's wealth is always the scene's live lifetime coins, whatever was stored.
// - A rival's wealth is its stored value, else its row's `num`; nothing changes it.
#include "core/BigNumber.h"

class RankData {
public:
    RankData(int id, int rivalCount);

    // Reads the stored values, with the defaults of a first start; stores nothing.
    void Load();

    int ID() const { return id; }
    bool IsPlayer() const { return id > rivalCount; }

    // The player's entry reads the live lifetime coins first.
    const BigNumber& CoinNum() const;
    void SetCoinNum(const BigNumber& value);
    int CoinRank() const { return coinRank; }
    void SetCoinRank(int value);
    const BigNumber& CoinNum_old() const { return coinNum_old; }
    void SetCoinNum_old(const BigNumber& value);
    bool IsSaled_coin() const { return isSaled_coin; }
    void SetIsSaled_coin(bool value);

private:
    int id;
    int rivalCount;
    mutable BigNumber coinNum;
    int coinRank;
    BigNumber coinNum_old;
    bool isSaled_coin = false;
};
