#include "core/GlobalData.h"

#include "core/Announce.h"
#include "core/GeneralUtils.h"
#include "core/GlobalConfig.h"
#include "core/LocalSave.h"
#include "core/MainScene.h"
#include "core/ObserverConfig.h"
#include "core/ProcessReset.h"
#include "core/SoundController.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace {

// EAchievementType values the profile announces.
constexpr auto kGuestsServed = static_cast<EAchievementType>(9);
constexpr auto kSpecialGuestsServed = static_cast<EAchievementType>(11);
constexpr auto kStockRounds = static_cast<EAchievementType>(17);
constexpr auto kBusinessWars = static_cast<EAchievementType>(18);

constexpr int kStarMaxNum = 10;
constexpr int kStarMaxNumAfterFrenzy = GameSceneData::MostStars;
constexpr int kDailyMaxTaskNum = 4;
constexpr std::int64_t kSecondsPerDay = 24 * 3600;

const ProcessReset reset(&GlobalData::Reset);

using Setter = GlobalData::Setter;
using Period = GlobalData::Period;
using Field = GlobalData::Field;

} // namespace

struct GlobalData::Profile {
    int headID = 0;
    bool isSound = false;
    bool isMusic = false;
    int curGameSceneID = 0;
    std::string userId;
    int diamond = 0;
    std::string leaveTime;
    std::string latestTime;
    BigNumber offlineOwed;
    int guideStep = 0;
    std::string nickname;
    int curMainLineID = 0;
    int curMainLineProgress = 0;
    int shopDiamondNeedAdNum = 0;
    int hotSaleTimeSpan = 0;
    int offlineProfitTime = 0;
    int loginRewardDay = 0;
    int noviceGiftBagCountdown = 0;
    int totalBattleNum = 0;
    int totalStockNum = 0;
    int totalEntertainGuest = 0;
    int totalEntertainBraxil = 0;
    int stockNpcShowNum = 0;
    int touziNpcShowNum = 0;
    int curGuagualeUp = 0;
    int curTouziRenUp = 0;
    bool isGuideGuaguale = false;
    bool isGuideZhubo = false;
    int crizyNum = 0;
    bool isShowFiveStar = false;
    bool isGuideManager = false;

    int dailyCanBuyCoinNum = 0;
    int dailyCanStockNum = 0;
    int dailyCanBraxilNum = 0;
    bool isReceiveDailyLoginReward = false;
    int dailyGuagualeNum = 0;
    int guagualeCountdown = 0;
    int guagualeFreeNum = 0;
    int dayBattleNum = 0;
    int dailyTousuNum = 0;
    int dailyEmergencyGonguanNum = 0;
    int dailyBuyBraxilNum = 0;
    int dailyBuyManagerNum = 0;
    int dailyCoinNotEnoughReceiveNum = 0;
    int dailyViewADNum = 0;
    bool isNewUser = false;
};

namespace {

using P = GlobalData::Profile;
constexpr auto kFloor = Setter::FloorZero;
constexpr auto kOnChange = Setter::OnChange;
constexpr auto kPlain = Setter::Plain;
constexpr auto kDaily = Period::Daily;

// clang-format off
constexpr auto kFields = std::to_array<Field>({
    {"KELMAR2_headID",                       &P::headID,                       1},
    {"KELMAR2_ISSOUND",                      &P::isSound,                      true},
    {"KELMAR2_ISMUSIC",                      &P::isMusic,                      true},
    {"KELMAR2_curGameSceneID",               &P::curGameSceneID,               0},
    {"KELMAR2_userId",                       &P::userId},
    {"KELMAR2_money",                        &P::diamond,                      0},
    {"KELMAR2_leaveTime",                    &P::leaveTime},
    {"KELMAR2_latestTime",                   &P::latestTime},
    {"KELMAR2_offlineOwed",                  &P::offlineOwed},
    {"KELMAR2_guideStep",                    &P::guideStep,                    0},
    {"KELMAR2_nickname",                     &P::nickname},
    {"KELMAR2_curMainLineID",                &P::curMainLineID,                10},
    {"KELMAR2_curMainLineProgress",          &P::curMainLineProgress,          0},
    {"KELMAR2_shopDiamondNeedAdNum",         &P::shopDiamondNeedAdNum,         0, kFloor},
    {"KELMAR2_hotSaleTimeSpan",              &P::hotSaleTimeSpan,              30},
    {"KELMAR2_offlineProfitTime",            &P::offlineProfitTime,            GlobalConfig::DefultOfflineTime},
    {"KELMAR2_loginRewardDay",               &P::loginRewardDay,               0},
    {"KELMAR2_noviceGiftBagCountdown",       &P::noviceGiftBagCountdown,       GlobalConfig::NoviceGiftBagTimeLimit, kFloor},
    {"KELMAR2_totalBattleNum",               &P::totalBattleNum,               0},
    {"KELMAR2_totalStockNum",                &P::totalStockNum,                0, kOnChange, Period::Kept, kStockRounds},
    {"KELMAR2_totalEntertainGuest",          &P::totalEntertainGuest,          0, kOnChange, Period::Kept, kGuestsServed},
    {"KELMAR2_totalEntertainBraxil",         &P::totalEntertainBraxil,         0, kOnChange, Period::Kept, kSpecialGuestsServed},
    {"KELMAR2_stockNpcShowNum",              &P::stockNpcShowNum,              0, kOnChange},
    {"KELMAR2_touziNpcShowNum",              &P::touziNpcShowNum,              0, kOnChange},
    {"KELMAR2_curGuagualeUp",                &P::curGuagualeUp,                0, kFloor},
    {"KELMAR2_curTouziRenUp",                &P::curTouziRenUp,                0, kFloor},
    {"KELMAR2_isGuideGuaguale",              &P::isGuideGuaguale,              false},
    {"KELMAR2_isGuideZhubo",                 &P::isGuideZhubo,                 false},
    {"KELMAR2_crizyNum",                     &P::crizyNum,                     0},
    {"KELMAR2_isShowFiveStar",               &P::isShowFiveStar,               false},
    {"KELMAR2_isGuideManager",               &P::isGuideManager,               false},

    {"KELMAR2_dailyCanBuyCoinNum",           &P::dailyCanBuyCoinNum,           GlobalConfig::DailyCanBuyCoinNumLimit, kFloor, kDaily},
    {"KELMAR2_dailyCanStockNum",             &P::dailyCanStockNum,             GlobalConfig::DailyCanStockNumLimit, kFloor, kDaily},
    {"KELMAR2_dailyCanBraxilNum",            &P::dailyCanBraxilNum,            GlobalConfig::DailyCanBraxilNumLimit, kFloor, kDaily},
    {"KELMAR2_isReceiveDailyLoginReward",    &P::isReceiveDailyLoginReward,    false, kPlain, kDaily},
    {"KELMAR2_dailyGuagualeNum",             &P::dailyGuagualeNum,             0, kPlain, kDaily},
    {"KELMAR2_guagualeCountdown",            &P::guagualeCountdown,            0, kFloor, kDaily},
    {"KELMAR2_guagualeFreeNum",              &P::guagualeFreeNum,              2, kPlain, kDaily},
    {"KELMAR2_dayBattleNum",                 &P::dayBattleNum,                 0, kPlain, kDaily},
    {"KELMAR2_dailyTousuNum",                &P::dailyTousuNum,                0, kOnChange, kDaily},
    {"KELMAR2_dailyEmergencyGonguanNum",     &P::dailyEmergencyGonguanNum,     0, kOnChange, kDaily},
    // The key keeps the name it has always been stored under.
    {"KELMAR2_dailyCanBuyBraxilNum",         &P::dailyBuyBraxilNum,            0, kFloor, kDaily},
    {"KELMAR2_dailyBuyManagerNum",           &P::dailyBuyManagerNum,           1, kFloor, kDaily},
    {"KELMAR2_dailyCoinNotEnoughReceiveNum", &P::dailyCoinNotEnoughReceiveNum, 0, kFloor, kDaily},
    {"KELMAR2_dailyViewADNum",               &P::dailyViewADNum,               0, kPlain, kDaily},
    {"KELMAR2_isNewUser",                    &P::isNewUser,                    true, kPlain, Period::NewUser},
});
// clang-format on

GlobalData::Profile profile;
int signInDays = 0;
std::optional<BattleSaveNewData> curBattleSaveNewData;

template <typename T> const Field& FieldOf(T P::*member) {
    for (const Field& field : kFields) {
        const auto* candidate = std::get_if<T P::*>(&field.member);
        if (candidate && *candidate == member) return field;
    }
    // Every member has a row; reaching here is a fault of the table above.
    std::abort();
}

void Save(const Field& field, int value) {
    LocalSave::SaveData_int(std::string(field.key), value);
}
void Save(const Field& field, bool value) {
    LocalSave::SaveData_bool(std::string(field.key), value);
}
void Save(const Field& field, const std::string& value) {
    LocalSave::SaveData_string(std::string(field.key), value);
}
void Save(const Field& field, const BigNumber& value) {
    LocalSave::SaveData_BigNumber(std::string(field.key), value);
}

// The shop raises the offline cap by half an hour a purchase; a week of it is past what anyone buys.
constexpr int kMostOfflineMinutes = 7 * 24 * 60;

// What is left of the day's allowance, or of the gift bag's time, counts down from its default: more is damage,
// read as the whole of it (the nearer bound), never as more to spend.
constexpr std::array kAllowances{&P::dailyCanBuyCoinNum, &P::dailyCanStockNum, &P::dailyCanBraxilNum,
                                 &P::dailyBuyManagerNum, &P::noviceGiftBagCountdown};

// Every count and stage of the profile is 0 or more; the scene id has a check of its own (OnSceneChange).
LocalSave::Range RangeOf(const Field& field) {
    const auto* found = std::get_if<int P::*>(&field.member);
    if (!found) return LocalSave::NotNegative;
    const auto member = *found;
    if (member == &P::curGameSceneID) return {};
    // -1 once every main quest is done; the quest itself is checked against its table (MainLineManager::Init).
    if (member == &P::curMainLineID) return {-1, std::numeric_limits<int>::max()};
    if (member == &P::offlineProfitTime) return {0, kMostOfflineMinutes};
    if (std::ranges::find(kAllowances, member) != kAllowances.end()) return {0, field.defaultValue, true};
    // A stage past the last lesson plays as the tutorial over, as the nearer bound does.
    if (member == &P::guideStep) return {0, MainScene::GuideOverStep, true};
    // Past the cycle's days plays as every day claimed, as the nearer bound does; 0 would pay the cycle again.
    if (member == &P::loginRewardDay && signInDays > 0) return {0, signInDays, true};
    return LocalSave::NotNegative;
}

void Load(const Field& field) {
    const std::string key(field.key);
    std::visit(
        [&](auto P::*member) {
            using T = std::remove_reference_t<decltype(profile.*member)>;
            if constexpr (std::is_same_v<T, int>)
                profile.*member = LocalSave::LoadData_int(key, field.defaultValue, RangeOf(field));
            else if constexpr (std::is_same_v<T, bool>)
                profile.*member = LocalSave::LoadData_bool(key, field.defaultValue != 0);
            else if constexpr (std::is_same_v<T, BigNumber>)
                profile.*member = LocalSave::LoadData_BigNumber(key, BigNumber::Zero);
            else
                profile.*member = LocalSave::LoadData_string(key, "");
        },
        field.member);
}

void LoadPeriod(Period period) {
    for (const Field& field : kFields)
        if (field.period == period) Load(field);
}

// Through the row's setter kind; an on-change setter given the value already there does nothing.
template <typename T> void Set(T P::*member, T value) {
    const Field& field = FieldOf(member);
    if constexpr (std::is_same_v<T, int>) {
        if (field.setter == Setter::FloorZero) value = std::max(0, value);
    }
    if (field.setter == Setter::OnChange && profile.*member == value) return;
    profile.*member = value;
    Save(field, value);
    if (field.achievement) Announce(ObserverConfig::achi_check, *field.achievement);
}

void SetToDefault(const Field& field) {
    std::visit(
        [&](auto P::*member) {
            using T = std::remove_reference_t<decltype(profile.*member)>;
            if constexpr (std::is_same_v<T, int>)
                Set(member, field.defaultValue);
            else if constexpr (std::is_same_v<T, bool>)
                Set(member, field.defaultValue != 0);
            else
                Set(member, T{});
        },
        field.member);
}

std::string NewUserID() {
    if (!engine::World::HasCurrent()) return GeneralUtils::GetUniqueID(engine::Application::PlatformName(), 0, 0);
    const engine::World& world = engine::World::Current();
    const auto micros = static_cast<std::int64_t>(world.GetTime().RealtimeSinceStartup() * 1e6);
    return GeneralUtils::GetUniqueID(engine::Application::PlatformName(), world.Clock().Now().ToEpochSeconds(), micros);
}

} // namespace

GameSceneData GlobalData::GameSceneData_main{0};
GameSceneData GlobalData::GameSceneData_sub{1};
engine::LocalDateTime GlobalData::StartTime;
int GlobalData::DailyMaxTaskNum = kDailyMaxTaskNum;
BigNumber GlobalData::HotSaleCoin;
int GlobalData::StarMaxNum = kStarMaxNum;
bool GlobalData::IsInit = false;

std::span<const Field> GlobalData::Fields() {
    return kFields;
}

void GlobalData::Init() {
    SoundController::SetSwitches({&GlobalData::IsSound, &GlobalData::IsMusic});
    GameSceneData_main.Init();
    GameSceneData_sub.Init();
    LoadPeriod(Period::Kept);
    if (profile.userId.empty()) SetUserID(NewUserID());
    if (profile.nickname.empty()) SetNickname(GeneralUtils::GetRandomNickname());
    if (profile.crizyNum > 0) StarMaxNum = kStarMaxNumAfterFrenzy;
    if (!curBattleSaveNewData) curBattleSaveNewData.emplace();
    curBattleSaveNewData->Load();
    LoadDaily();
}

void GlobalData::LoadDaily() {
    LoadPeriod(Period::Daily);
    LoadPeriod(Period::NewUser);
}

void GlobalData::HandleCrossDay() {
    for (const Field& field : kFields)
        if (field.period == Period::Daily) SetToDefault(field);
}

void GlobalData::HandleNewUserCrossDay() {
    SetIsNewUser(false);
}

void GlobalData::Reset() {
    profile = Profile{};
    signInDays = 0;
    GameSceneData_main = GameSceneData(0);
    GameSceneData_sub = GameSceneData(1);
    StartTime = {};
    DailyMaxTaskNum = kDailyMaxTaskNum;
    HotSaleCoin = BigNumber();
    StarMaxNum = kStarMaxNum;
    IsInit = false;
    curBattleSaveNewData.reset();
}

BattleSaveNewData& GlobalData::CurBattleSaveNewData() {
    if (!curBattleSaveNewData) {
        curBattleSaveNewData.emplace();
        curBattleSaveNewData->Load();
    }
    return *curBattleSaveNewData;
}

// clang-format off
int GlobalData::HeadID() { return profile.headID; }
void GlobalData::SetHeadID(int value) { Set(&P::headID, value); }
bool GlobalData::IsSound() { return profile.isSound; }
void GlobalData::SetIsSound(bool value) { Set(&P::isSound, value); }
bool GlobalData::IsMusic() { return profile.isMusic; }
void GlobalData::SetIsMusic(bool value) { Set(&P::isMusic, value); }
int GlobalData::CurGameSceneID() { return profile.curGameSceneID; }
void GlobalData::SetCurGameSceneID(int value) { Set(&P::curGameSceneID, value); }
std::string_view GlobalData::CurGameSceneIDKey() { return FieldOf(&P::curGameSceneID).key; }
const std::string& GlobalData::UserID() { return profile.userId; }
void GlobalData::SetUserID(const std::string& value) { Set(&P::userId, value); }
int GlobalData::Diamond() { return profile.diamond; }
const std::string& GlobalData::LeaveTime() { return profile.leaveTime; }
void GlobalData::SetLeaveTime(const std::string& value) { Set(&P::leaveTime, value); }
const std::string& GlobalData::LatestTime() { return profile.latestTime; }
int GlobalData::GuideStage() { return profile.guideStep; }
void GlobalData::SetGuideStage(int value) { Set(&P::guideStep, value); }
const std::string& GlobalData::Nickname() { return profile.nickname; }
void GlobalData::SetNickname(const std::string& value) { Set(&P::nickname, value); }
int GlobalData::CurMainLineID() { return profile.curMainLineID; }
void GlobalData::SetCurMainLineID(int value) { Set(&P::curMainLineID, value); }
int GlobalData::CurMainLineProgress() { return profile.curMainLineProgress; }
void GlobalData::SetCurMainLineProgress(int value) { Set(&P::curMainLineProgress, value); }
int GlobalData::ShopDiamondNeedAdNum() { return profile.shopDiamondNeedAdNum; }
void GlobalData::SetShopDiamondNeedAdNum(int value) { Set(&P::shopDiamondNeedAdNum, value); }
int GlobalData::HotSaleTimeSpan() { return profile.hotSaleTimeSpan; }
void GlobalData::SetHotSaleTimeSpan(int value) { Set(&P::hotSaleTimeSpan, value); }
int GlobalData::OfflineProfitTime() { return profile.offlineProfitTime; }
void GlobalData::SetOfflineProfitTime(int value) { Set(&P::offlineProfitTime, value); }
int GlobalData::LoginRewardDay() { return profile.loginRewardDay; }
void GlobalData::SetLoginRewardDay(int value) { Set(&P::loginRewardDay, value); }
void GlobalData::SetSignInDays(int days) { signInDays = days; }
int GlobalData::NoviceGiftBagCountdown() { return profile.noviceGiftBagCountdown; }
void GlobalData::SetNoviceGiftBagCountdown(int value) { Set(&P::noviceGiftBagCountdown, value); }
int GlobalData::TotalBattleNum() { return profile.totalBattleNum; }
int GlobalData::TotalStockNum() { return profile.totalStockNum; }
void GlobalData::SetTotalStockNum(int value) { Set(&P::totalStockNum, value); }
int GlobalData::TotalEntertainGuest() { return profile.totalEntertainGuest; }
void GlobalData::SetTotalEntertainGuest(int value) { Set(&P::totalEntertainGuest, value); }
int GlobalData::TotalEntertainBraxil() { return profile.totalEntertainBraxil; }
void GlobalData::SetTotalEntertainBraxil(int value) { Set(&P::totalEntertainBraxil, value); }
int GlobalData::StockNpcShowNum() { return profile.stockNpcShowNum; }
void GlobalData::SetStockNpcShowNum(int value) { Set(&P::stockNpcShowNum, value); }
int GlobalData::TouziNpcShowNum() { return profile.touziNpcShowNum; }
void GlobalData::SetTouziNpcShowNum(int value) { Set(&P::touziNpcShowNum, value); }
int GlobalData::ShopCurGuagualeUp() { return profile.curGuagualeUp; }
void GlobalData::SetShopCurGuagualeUp(int value) { Set(&P::curGuagualeUp, value); }
int GlobalData::ShopCurTouziRenUp() { return profile.curTouziRenUp; }
void GlobalData::SetShopCurTouziRenUp(int value) { Set(&P::curTouziRenUp, value); }
bool GlobalData::IsGuideGuaguale() { return profile.isGuideGuaguale; }
void GlobalData::SetIsGuideGuaguale(bool value) { Set(&P::isGuideGuaguale, value); }
bool GlobalData::IsGuideZhubo() { return profile.isGuideZhubo; }
void GlobalData::SetIsGuideZhubo(bool value) { Set(&P::isGuideZhubo, value); }
int GlobalData::CrizyNum() { return profile.crizyNum; }
bool GlobalData::IsShowFiveStar() { return profile.isShowFiveStar; }
void GlobalData::SetIsShowFiveStar(bool value) { Set(&P::isShowFiveStar, value); }
bool GlobalData::IsGuideManager() { return profile.isGuideManager; }
void GlobalData::SetIsGuideManager(bool value) { Set(&P::isGuideManager, value); }

int GlobalData::ShopDailyCanBuyCoinNum() { return profile.dailyCanBuyCoinNum; }
void GlobalData::SetShopDailyCanBuyCoinNum(int value) { Set(&P::dailyCanBuyCoinNum, value); }
int GlobalData::DailyCanStockNum() { return profile.dailyCanStockNum; }
void GlobalData::SetDailyCanStockNum(int value) { Set(&P::dailyCanStockNum, value); }
int GlobalData::DailyCanBraxilNum() { return profile.dailyCanBraxilNum; }
void GlobalData::SetDailyCanBraxilNum(int value) { Set(&P::dailyCanBraxilNum, value); }
bool GlobalData::IsReceiveDailyLoginReward() { return profile.isReceiveDailyLoginReward; }
void GlobalData::SetIsReceiveDailyLoginReward(bool value) { Set(&P::isReceiveDailyLoginReward, value); }
int GlobalData::DailyGuagualeNum() { return profile.dailyGuagualeNum; }
void GlobalData::SetDailyGuagualeNum(int value) { Set(&P::dailyGuagualeNum, value); }
int GlobalData::GuagualeCountdown() { return profile.guagualeCountdown; }
void GlobalData::SetGuagualeCountdown(int value) { Set(&P::guagualeCountdown, value); }
int GlobalData::GugualeFreeNum() { return profile.guagualeFreeNum; }
void GlobalData::SetGugualeFreeNum(int value) { Set(&P::guagualeFreeNum, value); }
int GlobalData::DayBattleNum() { return profile.dayBattleNum; }
void GlobalData::SetDayBattleNum(int value) { Set(&P::dayBattleNum, value); }
int GlobalData::DailyTousuNum() { return profile.dailyTousuNum; }
void GlobalData::SetDailyTousuNum(int value) { Set(&P::dailyTousuNum, value); }
int GlobalData::DailyEmergencyGonguanNum() { return profile.dailyEmergencyGonguanNum; }
void GlobalData::SetDailyEmergencyGonguanNum(int value) { Set(&P::dailyEmergencyGonguanNum, value); }
int GlobalData::ShopDailyBuyBraxilNum() { return profile.dailyBuyBraxilNum; }
void GlobalData::SetShopDailyBuyBraxilNum(int value) { Set(&P::dailyBuyBraxilNum, value); }
int GlobalData::ShopDailyBuyManagerNum() { return profile.dailyBuyManagerNum; }
void GlobalData::SetShopDailyBuyManagerNum(int value) { Set(&P::dailyBuyManagerNum, value); }
int GlobalData::DailyCoinNotEnoughReceiveNum() { return profile.dailyCoinNotEnoughReceiveNum; }
void GlobalData::SetDailyCoinNotEnoughReceiveNum(int value) { Set(&P::dailyCoinNotEnoughReceiveNum, value); }
int GlobalData::DailyViewADNum() { return profile.dailyViewADNum; }
void GlobalData::SetDailyViewADNum(int value) { Set(&P::dailyViewADNum, value); }
bool GlobalData::IsNewUser() { return profile.isNewUser; }
void GlobalData::SetIsNewUser(bool value) { Set(&P::isNewUser, value); }
// clang-format on

std::optional<engine::LocalDateTime> GlobalData::LatestSeen() {
    const auto latest = engine::LocalDateTime::Parse(profile.latestTime);
    const auto left = engine::LocalDateTime::Parse(profile.leaveTime);
    if (latest && left) return std::max(*latest, *left);
    return latest ? latest : left;
}

void GlobalData::NoteSeen(const engine::LocalDateTime& at) {
    const auto latest = LatestSeen();
    if (!latest || at > *latest) Set(&P::latestTime, at.Format());
}

bool GlobalData::RebaseFarAhead(const engine::LocalDateTime& now) {
    const auto latest = LatestSeen();
    // No clock explains a moment past the longest time away that pays, and a day more.
    const std::int64_t explained = kSecondsPerDay + std::int64_t{OfflineProfitTime()} * 60;
    if (!latest || !latest->LaterDay(now.AddSeconds(explained))) return false;
    engine::Log::Warn("GlobalData: the latest moment seen, {}, is past what a clock at {} explains: damaged or from a "
                      "clock far ahead; it and later leave times become {}",
                      latest->Format(), now.Format(), now.Format());
    const LocalSave::OneCommit commit;
    const std::string text = now.Format();
    const auto later = [&](const std::string& stored) {
        const auto at = engine::LocalDateTime::Parse(stored);
        return at && *at > now;
    };
    Set(&P::latestTime, text);
    if (later(profile.leaveTime)) Set(&P::leaveTime, text);
    for (GameSceneData* scene : {&GameSceneData_main, &GameSceneData_sub})
        if (later(scene->LeaveGameSceneTime())) scene->SetLeaveGameSceneTime(text);
    return true;
}

const BigNumber& GlobalData::OfflineOwed() {
    return profile.offlineOwed;
}

void GlobalData::SetOfflineOwed(const BigNumber& value) {
    Set(&P::offlineOwed, value);
}

void GlobalData::SetDiamond(int value) {
    if (value < profile.diamond) {
        if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::diamond);
    }
    Set(&P::diamond, value);
    Announce(ObserverConfig::diamond_change);
}

void GlobalData::SetTotalBattleNum(int value) {
    Set(&P::totalBattleNum, value);
    Announce(ObserverConfig::achi_check, kBusinessWars);
}

void GlobalData::SetCrizyNum(int value) {
    Set(&P::crizyNum, value);
    if (profile.crizyNum > 0) StarMaxNum = kStarMaxNumAfterFrenzy;
}
