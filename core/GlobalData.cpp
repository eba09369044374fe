#include "core/GlobalData.h"

#include "core/Announce.h"
#include "core/GeneralUtils.h"
#include "core/GlobalConfig.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>

namespace {

// EAchievementType values the profile announces.
constexpr auto kGuestsServed = static_cast<EAchievementType>(9);
constexpr auto kSpecialGuestsServed = static_cast<EAchievementType>(11);
constexpr auto kStockRounds = static_cast<EAchievementType>(17);
constexpr auto kBusinessWars = static_cast<EAchievementType>(18);

constexpr int kStarMaxNum = 10;
constexpr int kStarMaxNumAfterFrenzy = 20;
constexpr int kDailyMaxTaskNum = 4;

struct Profile {
    int headID = 0;
    bool isSound = false;
    bool isMusic = false;
    int curGameSceneID = 0;
    std::string userId;
    int diamond = 0;
    std::string leaveTime;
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

Profile profile;

template <typename T> struct Slot {
    std::string_view key;
    T Profile::*field;
    T defaultValue;
};
using IntSlot = Slot<int>;
using BoolSlot = Slot<bool>;
struct TextSlot {
    std::string_view key;
    std::string Profile::*field;
};

constexpr IntSlot headID{"KELMAR2_headID", &Profile::headID, 1};
constexpr BoolSlot isSound{"KELMAR2_ISSOUND", &Profile::isSound, true};
constexpr BoolSlot isMusic{"KELMAR2_ISMUSIC", &Profile::isMusic, true};
constexpr IntSlot curGameSceneID{"KELMAR2_curGameSceneID", &Profile::curGameSceneID, 0};
constexpr TextSlot userId{"KELMAR2_userId", &Profile::userId};
constexpr IntSlot diamond{"KELMAR2_money", &Profile::diamond, 0};
constexpr TextSlot leaveTime{"KELMAR2_leaveTime", &Profile::leaveTime};
constexpr IntSlot guideStep{"KELMAR2_guideStep", &Profile::guideStep, 0};
constexpr TextSlot nickname{"KELMAR2_nickname", &Profile::nickname};
constexpr IntSlot curMainLineID{"KELMAR2_curMainLineID", &Profile::curMainLineID, 10};
constexpr IntSlot curMainLineProgress{"KELMAR2_curMainLineProgress", &Profile::curMainLineProgress, 0};
constexpr IntSlot shopDiamondNeedAdNum{"KELMAR2_shopDiamondNeedAdNum", &Profile::shopDiamondNeedAdNum, 0};
constexpr IntSlot hotSaleTimeSpan{"KELMAR2_hotSaleTimeSpan", &Profile::hotSaleTimeSpan, 30};
constexpr IntSlot offlineProfitTime{"KELMAR2_offlineProfitTime", &Profile::offlineProfitTime,
                                    GlobalConfig::DefultOfflineTime};
constexpr IntSlot loginRewardDay{"KELMAR2_loginRewardDay", &Profile::loginRewardDay, 0};
constexpr IntSlot noviceGiftBagCountdown{"KELMAR2_noviceGiftBagCountdown", &Profile::noviceGiftBagCountdown,
                                         GlobalConfig::NoviceGiftBagTimeLimit};
constexpr IntSlot totalBattleNum{"KELMAR2_totalBattleNum", &Profile::totalBattleNum, 0};
constexpr IntSlot totalStockNum{"KELMAR2_totalStockNum", &Profile::totalStockNum, 0};
constexpr IntSlot totalEntertainGuest{"KELMAR2_totalEntertainGuest", &Profile::totalEntertainGuest, 0};
constexpr IntSlot totalEntertainBraxil{"KELMAR2_totalEntertainBraxil", &Profile::totalEntertainBraxil, 0};
constexpr IntSlot stockNpcShowNum{"KELMAR2_stockNpcShowNum", &Profile::stockNpcShowNum, 0};
constexpr IntSlot touziNpcShowNum{"KELMAR2_touziNpcShowNum", &Profile::touziNpcShowNum, 0};
constexpr IntSlot curGuagualeUp{"KELMAR2_curGuagualeUp", &Profile::curGuagualeUp, 0};
constexpr IntSlot curTouziRenUp{"KELMAR2_curTouziRenUp", &Profile::curTouziRenUp, 0};
constexpr BoolSlot isGuideGuaguale{"KELMAR2_isGuideGuaguale", &Profile::isGuideGuaguale, false};
constexpr BoolSlot isGuideZhubo{"KELMAR2_isGuideZhubo", &Profile::isGuideZhubo, false};
constexpr IntSlot crizyNum{"KELMAR2_crizyNum", &Profile::crizyNum, 0};
constexpr BoolSlot isShowFiveStar{"KELMAR2_isShowFiveStar", &Profile::isShowFiveStar, false};
constexpr BoolSlot isGuideManager{"KELMAR2_isGuideManager", &Profile::isGuideManager, false};

constexpr IntSlot dailyCanBuyCoinNum{"KELMAR2_dailyCanBuyCoinNum", &Profile::dailyCanBuyCoinNum,
                                     GlobalConfig::DailyCanBuyCoinNumLimit};
constexpr IntSlot dailyCanStockNum{"KELMAR2_dailyCanStockNum", &Profile::dailyCanStockNum,
                                   GlobalConfig::DailyCanStockNumLimit};
constexpr IntSlot dailyCanBraxilNum{"KELMAR2_dailyCanBraxilNum", &Profile::dailyCanBraxilNum,
                                    GlobalConfig::DailyCanBraxilNumLimit};
constexpr BoolSlot isReceiveDailyLoginReward{"KELMAR2_isReceiveDailyLoginReward", &Profile::isReceiveDailyLoginReward,
                                             false};
constexpr IntSlot dailyGuagualeNum{"KELMAR2_dailyGuagualeNum", &Profile::dailyGuagualeNum, 0};
constexpr IntSlot guagualeCountdown{"KELMAR2_guagualeCountdown", &Profile::guagualeCountdown, 0};
constexpr IntSlot guagualeFreeNum{"KELMAR2_guagualeFreeNum", &Profile::guagualeFreeNum, 2};
constexpr IntSlot dayBattleNum{"KELMAR2_dayBattleNum", &Profile::dayBattleNum, 0};
constexpr IntSlot dailyTousuNum{"KELMAR2_dailyTousuNum", &Profile::dailyTousuNum, 0};
constexpr IntSlot dailyEmergencyGonguanNum{"KELMAR2_dailyEmergencyGonguanNum", &Profile::dailyEmergencyGonguanNum, 0};
// The key keeps the name it has always been stored under.
constexpr IntSlot dailyBuyBraxilNum{"KELMAR2_dailyCanBuyBraxilNum", &Profile::dailyBuyBraxilNum, 0};
constexpr IntSlot dailyBuyManagerNum{"KELMAR2_dailyBuyManagerNum", &Profile::dailyBuyManagerNum, 1};
constexpr IntSlot dailyCoinNotEnoughReceiveNum{"KELMAR2_dailyCoinNotEnoughReceiveNum",
                                               &Profile::dailyCoinNotEnoughReceiveNum, 0};
constexpr IntSlot dailyViewADNum{"KELMAR2_dailyViewADNum", &Profile::dailyViewADNum, 0};
constexpr BoolSlot isNewUser{"KELMAR2_isNewUser", &Profile::isNewUser, true};

// Read by Init after the id and the nickname, in this order.
constexpr auto kProfileInts = std::to_array<const IntSlot*>({
    &curMainLineID,
    &curMainLineProgress,
    &shopDiamondNeedAdNum,
    &hotSaleTimeSpan,
    &offlineProfitTime,
    &loginRewardDay,
    &noviceGiftBagCountdown,
    &totalBattleNum,
    &totalStockNum,
    &totalEntertainGuest,
    &totalEntertainBraxil,
    &stockNpcShowNum,
    &touziNpcShowNum,
    &curGuagualeUp,
    &curTouziRenUp,
});
constexpr auto kProfileBools =
    std::to_array<const BoolSlot*>({&isGuideGuaguale, &isGuideZhubo, &isShowFiveStar, &isGuideManager});
constexpr auto kDailyInts = std::to_array<const IntSlot*>({
    &dailyCanBuyCoinNum,
    &dailyCanStockNum,
    &dailyCanBraxilNum,
    &dailyGuagualeNum,
    &guagualeCountdown,
    &guagualeFreeNum,
    &dayBattleNum,
    &dailyTousuNum,
    &dailyEmergencyGonguanNum,
    &dailyBuyBraxilNum,
    &dailyBuyManagerNum,
    &dailyCoinNotEnoughReceiveNum,
    &dailyViewADNum,
});
constexpr auto kDailyBools = std::to_array<const BoolSlot*>({&isReceiveDailyLoginReward, &isNewUser});

void Load(const IntSlot& slot) {
    profile.*slot.field = LocalSave::LoadData_int(std::string(slot.key), slot.defaultValue);
}

// Read as an int so that a value of another type gives the default, as for every other value; only 1 is true.
void Load(const BoolSlot& slot) {
    profile.*slot.field = LocalSave::LoadData_int(std::string(slot.key), slot.defaultValue ? 1 : 0) == 1;
}

void Load(const TextSlot& slot) {
    profile.*slot.field = LocalSave::LoadData_string(std::string(slot.key), "");
}

template <typename Slots> void LoadAll(const Slots& slots) {
    for (const auto* slot : slots)
        Load(*slot);
}

void Store(const IntSlot& slot, int value) {
    profile.*slot.field = value;
    LocalSave::SaveData_int(std::string(slot.key), value);
}

void Store(const BoolSlot& slot, bool value) {
    profile.*slot.field = value;
    LocalSave::SaveData_bool(std::string(slot.key), value);
}

void Store(const TextSlot& slot, const std::string& value) {
    profile.*slot.field = value;
    LocalSave::SaveData_string(std::string(slot.key), value);
}

void StoreFloorZero(const IntSlot& slot, int value) {
    Store(slot, std::max(0, value));
}

// False when the value was already there: then nothing is stored or saved.
bool StoreOnChange(const IntSlot& slot, int value) {
    if (profile.*slot.field == value) return false;
    Store(slot, value);
    return true;
}

void StoreOnChange(const IntSlot& slot, int value, EAchievementType kind) {
    if (StoreOnChange(slot, value)) Announce(ObserverConfig::achi_check, kind);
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

void GlobalData::Init() {
    SoundController::SetSwitches({&GlobalData::IsSound, &GlobalData::IsMusic});
    GameSceneData_main.Init();
    GameSceneData_sub.Init();
    Load(headID);
    Load(isSound);
    Load(isMusic);
    Load(curGameSceneID);
    Load(userId);
    if (profile.userId.empty()) SetUserID(NewUserID());
    Load(diamond);
    Load(leaveTime);
    Load(guideStep);
    Load(nickname);
    if (profile.nickname.empty()) SetNickname(GeneralUtils::GetRandomNickname());
    LoadAll(kProfileInts);
    LoadAll(kProfileBools);
    Load(crizyNum);
    if (profile.crizyNum > 0) StarMaxNum = kStarMaxNumAfterFrenzy;
    LoadDaily();
}

void GlobalData::LoadDaily() {
    LoadAll(kDailyInts);
    LoadAll(kDailyBools);
}

void GlobalData::HandleCrossDay() {
    SetShopDailyCanBuyCoinNum(GlobalConfig::DailyCanBuyCoinNumLimit);
    SetDailyCanStockNum(GlobalConfig::DailyCanStockNumLimit);
    SetDailyCanBraxilNum(GlobalConfig::DailyCanBraxilNumLimit);
    SetIsReceiveDailyLoginReward(false);
    SetDailyGuagualeNum(0);
    SetGuagualeCountdown(0);
    SetGugualeFreeNum(2);
    SetDayBattleNum(0);
    SetDailyTousuNum(0);
    SetDailyEmergencyGonguanNum(0);
    SetShopDailyBuyBraxilNum(0);
    SetShopDailyBuyManagerNum(1);
    SetDailyCoinNotEnoughReceiveNum(0);
    SetDailyViewADNum(0);
}

void GlobalData::HandleNewUserCrossDay() {
    SetIsNewUser(false);
}

void GlobalData::Reset() {
    SoundController::SetSwitches({});
    profile = Profile{};
    GameSceneData_main = GameSceneData(0);
    GameSceneData_sub = GameSceneData(1);
    StartTime = {};
    DailyMaxTaskNum = kDailyMaxTaskNum;
    HotSaleCoin = BigNumber();
    StarMaxNum = kStarMaxNum;
    IsInit = false;
}

// clang-format off
int GlobalData::HeadID() { return profile.headID; }
void GlobalData::SetHeadID(int value) { Store(headID, value); }
bool GlobalData::IsSound() { return profile.isSound; }
void GlobalData::SetIsSound(bool value) { Store(isSound, value); }
bool GlobalData::IsMusic() { return profile.isMusic; }
void GlobalData::SetIsMusic(bool value) { Store(isMusic, value); }
int GlobalData::CurGameSceneID() { return profile.curGameSceneID; }
void GlobalData::SetCurGameSceneID(int value) { Store(curGameSceneID, value); }
const std::string& GlobalData::UserID() { return profile.userId; }
void GlobalData::SetUserID(const std::string& value) { Store(userId, value); }
int GlobalData::Diamond() { return profile.diamond; }
const std::string& GlobalData::LeaveTime() { return profile.leaveTime; }
void GlobalData::SetLeaveTime(const std::string& value) { Store(leaveTime, value); }
int GlobalData::GuideStage() { return profile.guideStep; }
void GlobalData::SetGuideStage(int value) { Store(guideStep, value); }
const std::string& GlobalData::Nickname() { return profile.nickname; }
void GlobalData::SetNickname(const std::string& value) { Store(nickname, value); }
int GlobalData::CurMainLineID() { return profile.curMainLineID; }
void GlobalData::SetCurMainLineID(int value) { Store(curMainLineID, value); }
int GlobalData::CurMainLineProgress() { return profile.curMainLineProgress; }
void GlobalData::SetCurMainLineProgress(int value) { Store(curMainLineProgress, value); }
int GlobalData::ShopDiamondNeedAdNum() { return profile.shopDiamondNeedAdNum; }
void GlobalData::SetShopDiamondNeedAdNum(int value) { StoreFloorZero(shopDiamondNeedAdNum, value); }
int GlobalData::HotSaleTimeSpan() { return profile.hotSaleTimeSpan; }
void GlobalData::SetHotSaleTimeSpan(int value) { Store(hotSaleTimeSpan, value); }
int GlobalData::OfflineProfitTime() { return profile.offlineProfitTime; }
void GlobalData::SetOfflineProfitTime(int value) { Store(offlineProfitTime, value); }
int GlobalData::LoginRewardDay() { return profile.loginRewardDay; }
void GlobalData::SetLoginRewardDay(int value) { Store(loginRewardDay, value); }
int GlobalData::NoviceGiftBagCountdown() { return profile.noviceGiftBagCountdown; }
void GlobalData::SetNoviceGiftBagCountdown(int value) { StoreFloorZero(noviceGiftBagCountdown, value); }
int GlobalData::TotalBattleNum() { return profile.totalBattleNum; }
int GlobalData::TotalStockNum() { return profile.totalStockNum; }
void GlobalData::SetTotalStockNum(int value) { StoreOnChange(totalStockNum, value, kStockRounds); }
int GlobalData::TotalEntertainGuest() { return profile.totalEntertainGuest; }
void GlobalData::SetTotalEntertainGuest(int value) { StoreOnChange(totalEntertainGuest, value, kGuestsServed); }
int GlobalData::TotalEntertainBraxil() { return profile.totalEntertainBraxil; }
void GlobalData::SetTotalEntertainBraxil(int value) { StoreOnChange(totalEntertainBraxil, value, kSpecialGuestsServed); }
int GlobalData::StockNpcShowNum() { return profile.stockNpcShowNum; }
void GlobalData::SetStockNpcShowNum(int value) { StoreOnChange(stockNpcShowNum, value); }
int GlobalData::TouziNpcShowNum() { return profile.touziNpcShowNum; }
void GlobalData::SetTouziNpcShowNum(int value) { StoreOnChange(touziNpcShowNum, value); }
int GlobalData::ShopCurGuagualeUp() { return profile.curGuagualeUp; }
void GlobalData::SetShopCurGuagualeUp(int value) { StoreFloorZero(curGuagualeUp, value); }
int GlobalData::ShopCurTouziRenUp() { return profile.curTouziRenUp; }
void GlobalData::SetShopCurTouziRenUp(int value) { StoreFloorZero(curTouziRenUp, value); }
bool GlobalData::IsGuideGuaguale() { return profile.isGuideGuaguale; }
void GlobalData::SetIsGuideGuaguale(bool value) { Store(isGuideGuaguale, value); }
bool GlobalData::IsGuideZhubo() { return profile.isGuideZhubo; }
void GlobalData::SetIsGuideZhubo(bool value) { Store(isGuideZhubo, value); }
int GlobalData::CrizyNum() { return profile.crizyNum; }
bool GlobalData::IsShowFiveStar() { return profile.isShowFiveStar; }
void GlobalData::SetIsShowFiveStar(bool value) { Store(isShowFiveStar, value); }
bool GlobalData::IsGuideManager() { return profile.isGuideManager; }
void GlobalData::SetIsGuideManager(bool value) { Store(isGuideManager, value); }

int GlobalData::ShopDailyCanBuyCoinNum() { return profile.dailyCanBuyCoinNum; }
void GlobalData::SetShopDailyCanBuyCoinNum(int value) { StoreFloorZero(dailyCanBuyCoinNum, value); }
int GlobalData::DailyCanStockNum() { return profile.dailyCanStockNum; }
void GlobalData::SetDailyCanStockNum(int value) { StoreFloorZero(dailyCanStockNum, value); }
int GlobalData::DailyCanBraxilNum() { return profile.dailyCanBraxilNum; }
void GlobalData::SetDailyCanBraxilNum(int value) { StoreFloorZero(dailyCanBraxilNum, value); }
bool GlobalData::IsReceiveDailyLoginReward() { return profile.isReceiveDailyLoginReward; }
void GlobalData::SetIsReceiveDailyLoginReward(bool value) { Store(isReceiveDailyLoginReward, value); }
int GlobalData::DailyGuagualeNum() { return profile.dailyGuagualeNum; }
void GlobalData::SetDailyGuagualeNum(int value) { Store(dailyGuagualeNum, value); }
int GlobalData::GuagualeCountdown() { return profile.guagualeCountdown; }
void GlobalData::SetGuagualeCountdown(int value) { StoreFloorZero(guagualeCountdown, value); }
int GlobalData::GugualeFreeNum() { return profile.guagualeFreeNum; }
void GlobalData::SetGugualeFreeNum(int value) { Store(guagualeFreeNum, value); }
int GlobalData::DayBattleNum() { return profile.dayBattleNum; }
void GlobalData::SetDayBattleNum(int value) { Store(dayBattleNum, value); }
int GlobalData::DailyTousuNum() { return profile.dailyTousuNum; }
void GlobalData::SetDailyTousuNum(int value) { StoreOnChange(dailyTousuNum, value); }
int GlobalData::DailyEmergencyGonguanNum() { return profile.dailyEmergencyGonguanNum; }
void GlobalData::SetDailyEmergencyGonguanNum(int value) { StoreOnChange(dailyEmergencyGonguanNum, value); }
int GlobalData::ShopDailyBuyBraxilNum() { return profile.dailyBuyBraxilNum; }
void GlobalData::SetShopDailyBuyBraxilNum(int value) { StoreFloorZero(dailyBuyBraxilNum, value); }
int GlobalData::ShopDailyBuyManagerNum() { return profile.dailyBuyManagerNum; }
void GlobalData::SetShopDailyBuyManagerNum(int value) { StoreFloorZero(dailyBuyManagerNum, value); }
int GlobalData::DailyCoinNotEnoughReceiveNum() { return profile.dailyCoinNotEnoughReceiveNum; }
void GlobalData::SetDailyCoinNotEnoughReceiveNum(int value) { StoreFloorZero(dailyCoinNotEnoughReceiveNum, value); }
int GlobalData::DailyViewADNum() { return profile.dailyViewADNum; }
void GlobalData::SetDailyViewADNum(int value) { Store(dailyViewADNum, value); }
bool GlobalData::IsNewUser() { return profile.isNewUser; }
void GlobalData::SetIsNewUser(bool value) { Store(isNewUser, value); }
// clang-format on

void GlobalData::SetDiamond(int value) {
    if (value < profile.diamond) {
        if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::diamond);
    }
    Store(diamond, value);
    Announce(ObserverConfig::diamond_change);
}

void GlobalData::SetTotalBattleNum(int value) {
    Store(totalBattleNum, value);
    Announce(ObserverConfig::achi_check, kBusinessWars);
}

void GlobalData::SetCrizyNum(int value) {
    Store(crizyNum, value);
    if (profile.crizyNum > 0) StarMaxNum = kStarMaxNumAfterFrenzy;
}
