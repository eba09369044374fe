/*
 * Keeps one scene's money, reputation, daily progress and boost times in memory and mirrors them
 * to LocalSave. Init fills the fields from the store without events; later the setters of stored
 * values change the field and write it back under a key that ends in the scene id. The two daily
 * values are not part of Init: LoadDaily or HandleCrossDay has to run before they count.
 * Reputation is looked up in a table to give a stage and a profit percent, and both boosts share
 * one routine that works out which events to send.
 */
#include "core/GameSceneData.h"

#include "core/Announce.h"
#include "core/GlobalConfig.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "floor/ReputationTable.h"

#include <algorithm>
#include <limits>

namespace {

// EAchievementType values this state announces.
constexpr auto kReputationStage = static_cast<EAchievementType>(25);
constexpr auto kAdsWatched = static_cast<EAchievementType>(26);

constexpr int kDefaultCoin = 3000;

// The scene id is appended, so scene 1 keeps its coins under KELMAR2_Coin_1. Changing a prefix
// makes existing saves read as the defaults.
constexpr std::string_view kCoin = "KELMAR2_Coin_";
constexpr std::string_view kTotalCoin = "KELMAR2_totalCoin_";
constexpr std::string_view kHappy = "KELMAR2_happy_";
constexpr std::string_view kChaozuoStage = "KELMAR2_chaozuoStage_";
constexpr std::string_view kDailyTaskNum = "KELMAR2_dailyTaskNum_";
constexpr std::string_view kIsReceiveDailyTask = "KELMAR2_isReceiveDailyTask_";
constexpr std::string_view kAdsNum = "KELMAR2_adsNum_";
constexpr std::string_view kCurTitleID = "KELMAR2_curTitleID_";
constexpr std::string_view kCurStarNum = "KELMAR2_curStarNum_";
constexpr std::string_view kDoubleTime = "KELMAR2_doubleTime_";
constexpr std::string_view kMishuTime = "KELMAR2_mishuTime_";
constexpr std::string_view kCurFactoryID = "KELMAR2_curFactoryID_";
constexpr std::string_view kLeaveSceneTime = "KELMAR2_leaveSceneTime_";

int TitleOrFirst(int title) {
    return title == 0 ? 1 : title;
}

int UpOrDown(int from, int to) {
    return to > from ? 1 : -1;
}

} // namespace

GameSceneData::GameSceneData(int id) : gameSceneID(id) {}

std::string GameSceneData::Key(std::string_view name) const {
    return std::string(name) + std::to_string(gameSceneID);
}

// A throwaway state builds the key; its constructor reads nothing from the store, so this works
// before Init.
std::string GameSceneData::CurFactoryIDKey(int gameSceneID) {
    return GameSceneData(gameSceneID).Key(kCurFactoryID);
}

void GameSceneData::Init() {
    coin = LocalSave::LoadData_BigNumber(Key(kCoin), BigNumber(kDefaultCoin));
    totalCoin = LocalSave::LoadData_BigNumber(Key(kTotalCoin), BigNumber());
    happy = LocalSave::LoadData_int(Key(kHappy), GlobalConfig::HappyDefult, {0, MaxHappy});
    chaozuoStage = LocalSave::LoadData_int(Key(kChaozuoStage), 0, LocalSave::NotNegative);
    // Needs happy, so it comes after that load. The returned old stage is dropped, which keeps
    // loading silent.
    TakeReputationRow();
    adsNum = LocalSave::LoadData_int(Key(kAdsNum), 0, LocalSave::NotNegative);
    leaveGameSceneTime = LocalSave::LoadData_string(Key(kLeaveSceneTime), "");
    curFactoryID = LocalSave::LoadData_int(Key(kCurFactoryID), 1, {1, std::numeric_limits<int>::max()});
    curTitleID = TitleOrFirst(LocalSave::LoadData_int(Key(kCurTitleID), 1, LocalSave::NotNegative));
    curStarNum = LocalSave::LoadData_int(Key(kCurStarNum), 0, {0, MostStars, true});
    doubleTime = LocalSave::LoadData_int(Key(kDoubleTime), 0, LocalSave::NotNegative);
    mishuTime = LocalSave::LoadData_int(Key(kMishuTime), 0, LocalSave::NotNegative);
}

void GameSceneData::LoadDaily() {
    dailyTaskNum = LocalSave::LoadData_int(Key(kDailyTaskNum), 0, LocalSave::NotNegative);
    isReceiveDailyTask = LocalSave::LoadData_bool(Key(kIsReceiveDailyTask), false);
}

// Goes through the setters so the cleared values reach the store at once; a restart later the same
// day then loads these through LoadDaily, not yesterday's counts.
void GameSceneData::HandleCrossDay() {
    SetDailyTaskNum(0);
    SetIsReceiveDailyTask(false);
}

void GameSceneData::AddCoinNoObserver(const BigNumber& add) {
    coin = coin + add;
    LocalSave::SaveData_BigNumber(Key(kCoin), coin);
}

void GameSceneData::AddTotalCoinNoObserver(const BigNumber& add) {
    totalCoin = totalCoin + add;
    LocalSave::SaveData_BigNumber(Key(kTotalCoin), totalCoin);
}

// The field holds the new amount before the event goes out, so a listener that reads Coin sees the
// new balance. From 3000 to 3500 the event carries 500 and 3000.
void GameSceneData::SetCoin(const BigNumber& value) {
    const BigNumber old = coin;
    const BigNumber gain = value - old;
    coin = value;
    if (value == old) return;
    Announce(ObserverConfig::coin_change, gain, old);
    LocalSave::SaveData_BigNumber(Key(kCoin), coin);
}

void GameSceneData::SetTotalCoin(const BigNumber& value) {
    const bool changed = !(value == totalCoin);
    totalCoin = value;
    if (!changed) return;
    Announce(ObserverConfig::total_coin_change);
    LocalSave::SaveData_BigNumber(Key(kTotalCoin), totalCoin);
}

// Without a row for the current reputation both values fall to 0, so the stage of an earlier row
// does not linger.
int GameSceneData::TakeReputationRow() {
    const int oldStage = curHappyStage;
    if (const ReputationInfo* row = ReputationTable::Instance().GetReputationInfo_happy(happy)) {
        curHappyStage = row->stage;
        curHappyProfitPercent = row->profitPercent;
    } else {
        curHappyStage = 0;
        curHappyProfitPercent = 0;
    }
    return oldStage;
}

// Works on the clamped value: from 100, a call with -50 stores 0 and leaves a drop of 100. The
// stage is compared before the early return, so a stage that differs because the table's rows
// changed is still announced when the reputation itself stays the same.
void GameSceneData::SetHappy(int value) {
    const int old = happy;
    happy = std::clamp(value, 0, MaxHappy);
    happyDown = happy < old ? old - happy : 0;
    const int oldStage = TakeReputationRow();
    if (curHappyStage != oldStage) Announce(ObserverConfig::happy_stage_change, UpOrDown(oldStage, curHappyStage));
    if (happy == old) return;
    LocalSave::SaveData_int(Key(kHappy), happy);
    Announce(ObserverConfig::happy_change, UpOrDown(old, happy));
    Announce(ObserverConfig::achi_check, kReputationStage);
}

void GameSceneData::SetChaozuoStage(int value) {
    chaozuoStage = value;
    LocalSave::SaveData_int(Key(kChaozuoStage), chaozuoStage);
}

void GameSceneData::SetDailyTaskNum(int value) {
    dailyTaskNum = value;
    LocalSave::SaveData_int(Key(kDailyTaskNum), dailyTaskNum);
}

void GameSceneData::SetIsReceiveDailyTask(bool value) {
    isReceiveDailyTask = value;
    LocalSave::SaveData_bool(Key(kIsReceiveDailyTask), isReceiveDailyTask);
}

// The achievement check goes out on each call, even with an unchanged count, and after the save.
void GameSceneData::SetAdsNum(int value) {
    adsNum = value;
    LocalSave::SaveData_int(Key(kAdsNum), adsNum);
    Announce(ObserverConfig::achi_check, kAdsWatched);
}

void GameSceneData::SetCurTitleID(int value) {
    curTitleID = TitleOrFirst(value);
    LocalSave::SaveData_int(Key(kCurTitleID), curTitleID);
}

void GameSceneData::SetCurStarNum(int value) {
    curStarNum = value;
    LocalSave::SaveData_int(Key(kCurStarNum), curStarNum);
}

// From 30, a value of -10 gives 0 and sends end, then change; from 0, a value of 60 sends begin,
// then change; from 60 to 90 sends change alone. From 0, a negative value passes the equality
// test, so change is sent and 0 saved, with neither begin nor end.
void GameSceneData::SetBoost(int& field, int value, const BoostEvents& events) {
    if (value == field) return;
    const int old = field;
    field = std::max(0, value);
    if (field > 0 && old <= 0) Announce(events.begin);
    if (field == 0 && old != 0) Announce(events.end);
    Announce(events.change);
    LocalSave::SaveData_int(Key(events.key), field);
}

void GameSceneData::SetDoubleTime(int value) {
    SetBoost(doubleTime, value,
             {ObserverConfig::double_time_begin, ObserverConfig::double_time_end, ObserverConfig::double_time_change,
              kDoubleTime});
}

void GameSceneData::SetMishuTime(int value) {
    SetBoost(mishuTime, value,
             {ObserverConfig::mishu_time_begin, ObserverConfig::mishu_time_end, ObserverConfig::mishu_time_change,
              kMishuTime});
}

void GameSceneData::SetCurFactoryID(int value) {
    curFactoryID = value;
    LocalSave::SaveData_int(Key(kCurFactoryID), curFactoryID);
}

void GameSceneData::SetLeaveGameSceneTime(const std::string& value) {
    leaveGameSceneTime = value;
    LocalSave::SaveData_string(Key(kLeaveSceneTime), leaveGameSceneTime);
}
