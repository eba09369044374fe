/*
 * Keeps one ladder entry in memory and mirrors it to the local save. Load fills the fields, and
 * each setter changes its field and writes it at once. The scene id is read whenever a key is
 * built, so an entry loaded in one scene and set in another would write the first scene's value
 * under the second scene's key.
 */
#include "progression/RankData.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "progression/RankTable.h"

#include <limits>
#include <string>
#include <string_view>

namespace {

// Entry 3 in scene 1 gets "KELMAR2_coinNum_3_1". The underscore between the numbers keeps entry 1
// of scene 11 apart from entry 11 of scene 1.
std::string Key(std::string_view name, int id) {
    return std::string(name) + std::to_string(id) + "_" + std::to_string(GlobalData::CurGameSceneID());
}

std::string CoinNumKey(int id) {
    return Key("KELMAR2_coinNum_", id);
}
std::string CoinNumOldKey(int id) {
    return Key("KELMAR2_coinNum_old_", id);
}
std::string CoinRankKey(int id) {
    return Key("KELMAR2_coinRank_", id);
}
std::string IsSaledKey(int id) {
    return Key("KELMAR2_isSaled_coin_", id);
}

BigNumber SceneTotalCoin() {
    return GameManager::CurGameSceneData ? GameManager::CurGameSceneData->TotalCoin() : BigNumber::Zero;
}

} // namespace

RankData::RankData(int id, int rivalCount) : id(id), rivalCount(rivalCount), coinRank(id) {}

void RankData::Load() {
    if (IsPlayer()) {
        coinNum = LocalSave::LoadData_BigNumber(CoinNumKey(id), SceneTotalCoin());
        coinNum_old = LocalSave::LoadData_BigNumber(CoinNumOldKey(id), BigNumber::Zero);
    } else if (const RankInfo* row = RankTable::Instance().GetRankInfo(id)) {
        coinNum = LocalSave::LoadData_BigNumber(CoinNumKey(id), BigNumber(row->num));
    }
    // The ladder holds the rivals and the player: a place past it is damage, read as the starting place.
    coinRank = LocalSave::LoadData_int(CoinRankKey(id), id, {1, rivalCount + 1});
    isSaled_coin = LocalSave::LoadData_bool(IsSaledKey(id), false);
}

// The player's branch overwrites the mutable field, so a reference kept from an earlier call shows
// the new amount too.
const BigNumber& RankData::CoinNum() const {
    if (IsPlayer()) coinNum = SceneTotalCoin();
    return coinNum;
}

void RankData::SetCoinNum(const BigNumber& value) {
    coinNum = value;
    LocalSave::SaveData_BigNumber(CoinNumKey(id), coinNum);
}

void RankData::SetCoinRank(int value) {
    coinRank = value;
    LocalSave::SaveData_int(CoinRankKey(id), coinRank);
}

void RankData::SetCoinNum_old(const BigNumber& value) {
    coinNum_old = value;
    LocalSave::SaveData_BigNumber(CoinNumOldKey(id), coinNum_old);
}

void RankData::SetIsSaled_coin(bool value) {
    isSaled_coin = value;
    LocalSave::SaveData_bool(IsSaledKey(id), isSaled_coin);
}
