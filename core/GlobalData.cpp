/*
 * Holds the player's profile in memory and keeps it in step with the local save. The table kFields
 * gives each profile member its key, default, bounds, setter kind and period; loading walks the
 * table, and the setters go through Set, which adjusts, stores, saves and may announce. The
 * profile getters read memory alone, so Init has to run before they show saved values. The last
 * part tracks the latest moment seen and handles a device clock that jumps far back and later
 * returns.
 */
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
#include "engine/platform/LogText.h"
#include "engine/scene/World.h"
#include "engine/ui/Utf8.h"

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

// Registers Reset, which clears the state in memory and writes nothing to the save.
const ProcessReset reset(&GlobalData::Reset);

using Setter = GlobalData::Setter;
using Period = GlobalData::Period;
using Field = GlobalData::Field;

} // namespace

// These initial values stand until a load and again after Reset. They are not the defaults of a
// new player, which come from kFields: headID is 0 here but 1 in the table, and isSound is false
// here but true there.
struct GlobalData::Profile {
    int headID = 0;
    bool isSound = false;
    bool isMusic = false;
    int curGameSceneID = 0;
    std::string userId;
    int diamond = 0;
    std::string leaveTime;
    std::string latestTime;
    // This and the next field work as a pair: the latest moment that was set aside, and what the
    // clock showed when that happened. One without the other is ignored by LatestBeforeSetBack.
    std::string latestSetAside;
    std::string setAsideAt;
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
using Bound = GlobalData::Bound;
using Text = GlobalData::Text;
constexpr auto kFloor = Setter::FloorZero;
constexpr auto kOnChange = Setter::OnChange;
constexpr auto kPlain = Setter::Plain;
constexpr auto kDaily = Period::Daily;

// Upper bound for loginRewardDay, kept outside the constant table because it is set at run time.
// The table holds a pointer to the function below and asks it at load time. While it is 0 the
// bound does not apply, so SetSignInDays has to be called before Init for a stored day to be
// limited.
int signInDays = 0;
int SignInDays() {
    return signInDays;
}

// Counts, stages and times: 0 or more.
constexpr Bound kCount{LocalSave::NotNegative};
// Any int; the scene id has a check of its own (GameManager::OnSceneChange).
constexpr Bound kAnyInt{};
// What is left of the day's allowance, or of the gift bag's time, counts down from its default: more is damage, read
// as the whole of it (the nearer bound), never as more to spend.
constexpr Bound kAllowance{{0, 0, true}, nullptr, true};
// -1 once every main quest is done; the quest itself is checked against its table (MainLineManager::Init).
constexpr Bound kMainLine{{-1, std::numeric_limits<int>::max()}};
// A stage past the last lesson plays as the tutorial over, as the nearer bound does.
constexpr Bound kGuideStage{{0, MainScene::GuideOverStep, true}};
// Past the cycle's days plays as every day claimed, as the nearer bound does; 0 would pay the cycle again.
constexpr Bound kSignInDay{{0, std::numeric_limits<int>::max(), true}, &SignInDays};

// clang-format off
constexpr auto kFields = std::to_array<Field>({
    {"KELMAR2_headID",                       &P::headID,                       1, kCount},
    {"KELMAR2_ISSOUND",                      &P::isSound,                      true},
    {"KELMAR2_ISMUSIC",                      &P::isMusic,                      true},
    {"KELMAR2_curGameSceneID",               &P::curGameSceneID,               0, kAnyInt},
    {"KELMAR2_userId",                       &P::userId},
    {"KELMAR2_money",                        &P::diamond,                      0, kCount},
    {"KELMAR2_leaveTime",                    &P::leaveTime},
    {"KELMAR2_latestTime",                   &P::latestTime,                   Text::Date},
    {"KELMAR2_latestSetAside",               &P::latestSetAside,               Text::Date},
    {"KELMAR2_setAsideAt",                   &P::setAsideAt,                   Text::Date},
    {"KELMAR2_offlineOwed",                  &P::offlineOwed},
    {"KELMAR2_guideStep",                    &P::guideStep,                    0, kGuideStage},
    {"KELMAR2_nickname",                     &P::nickname,                     Text::Name},
    {"KELMAR2_curMainLineID",                &P::curMainLineID,                10, kMainLine},
    {"KELMAR2_curMainLineProgress",          &P::curMainLineProgress,          0, kCount},
    {"KELMAR2_shopDiamondNeedAdNum",         &P::shopDiamondNeedAdNum,         0, kCount, kFloor},
    {"KELMAR2_hotSaleTimeSpan",              &P::hotSaleTimeSpan,              30, kCount},
    // No top: the shop sells half an hour after half an hour.
    {"KELMAR2_offlineProfitTime",            &P::offlineProfitTime,            GlobalConfig::DefultOfflineTime, kCount},
    {"KELMAR2_loginRewardDay",               &P::loginRewardDay,               0, kSignInDay},
    {"KELMAR2_noviceGiftBagCountdown",       &P::noviceGiftBagCountdown,       GlobalConfig::NoviceGiftBagTimeLimit, kAllowance, kFloor},
    {"KELMAR2_totalBattleNum",               &P::totalBattleNum,               0, kCount},
    {"KELMAR2_totalStockNum",                &P::totalStockNum,                0, kCount, kOnChange, Period::Kept, kStockRounds},
    {"KELMAR2_totalEntertainGuest",          &P::totalEntertainGuest,          0, kCount, kOnChange, Period::Kept, kGuestsServed},
    {"KELMAR2_totalEntertainBraxil",         &P::totalEntertainBraxil,         0, kCount, kOnChange, Period::Kept, kSpecialGuestsServed},
    {"KELMAR2_stockNpcShowNum",              &P::stockNpcShowNum,              0, kCount, kOnChange},
    {"KELMAR2_touziNpcShowNum",              &P::touziNpcShowNum,              0, kCount, kOnChange},
    {"KELMAR2_curGuagualeUp",                &P::curGuagualeUp,                0, kCount, kFloor},
    {"KELMAR2_curTouziRenUp",                &P::curTouziRenUp,                0, kCount, kFloor},
    {"KELMAR2_isGuideGuaguale",              &P::isGuideGuaguale,              false},
    {"KELMAR2_isGuideZhubo",                 &P::isGuideZhubo,                 false},
    {"KELMAR2_crizyNum",                     &P::crizyNum,                     0, kCount},
    {"KELMAR2_isShowFiveStar",               &P::isShowFiveStar,               false},
    {"KELMAR2_isGuideManager",               &P::isGuideManager,               false},

    {"KELMAR2_dailyCanBuyCoinNum",           &P::dailyCanBuyCoinNum,           GlobalConfig::DailyCanBuyCoinNumLimit, kAllowance, kFloor, kDaily},
    {"KELMAR2_dailyCanStockNum",             &P::dailyCanStockNum,             GlobalConfig::DailyCanStockNumLimit, kAllowance, kFloor, kDaily},
    {"KELMAR2_dailyCanBraxilNum",            &P::dailyCanBraxilNum,            GlobalConfig::DailyCanBraxilNumLimit, kAllowance, kFloor, kDaily},
    {"KELMAR2_isReceiveDailyLoginReward",    &P::isReceiveDailyLoginReward,    false, kPlain, kDaily},
    {"KELMAR2_dailyGuagualeNum",             &P::dailyGuagualeNum,             0, kCount, kPlain, kDaily},
    {"KELMAR2_guagualeCountdown",            &P::guagualeCountdown,            0, kCount, kFloor, kDaily},
    {"KELMAR2_guagualeFreeNum",              &P::guagualeFreeNum,              2, kCount, kPlain, kDaily},
    {"KELMAR2_dayBattleNum",                 &P::dayBattleNum,                 0, kCount, kPlain, kDaily},
    {"KELMAR2_dailyTousuNum",                &P::dailyTousuNum,                0, kCount, kOnChange, kDaily},
    {"KELMAR2_dailyEmergencyGonguanNum",     &P::dailyEmergencyGonguanNum,     0, kCount, kOnChange, kDaily},
    // The key keeps the name it has always been stored under.
    {"KELMAR2_dailyCanBuyBraxilNum",         &P::dailyBuyBraxilNum,            0, kCount, kFloor, kDaily},
    {"KELMAR2_dailyBuyManagerNum",           &P::dailyBuyManagerNum,           1, kAllowance, kFloor, kDaily},
    {"KELMAR2_dailyCoinNotEnoughReceiveNum", &P::dailyCoinNotEnoughReceiveNum, 0, kCount, kFloor, kDaily},
    {"KELMAR2_dailyViewADNum",               &P::dailyViewADNum,               0, kCount, kPlain, kDaily},
    {"KELMAR2_isNewUser",                    &P::isNewUser,                    true, kPlain, Period::NewUser},
});
// clang-format on

GlobalData::Profile profile;
// Empty until Init or the first CurBattleSaveNewData call, so nothing is built or loaded during
// static initialisation.
std::optional<BattleSaveNewData> curBattleSaveNewData;

// Finds the row that describes a member by comparing member pointers. std::get_if first picks the
// rows whose member has the same type, so an int member is compared with int rows alone. The scan
// is linear and runs on each Set.
template <typename T> const Field& FieldOf(T P::*member) {
    for (const Field& field : kFields) {
        const auto* candidate = std::get_if<T P::*>(&field.member);
        if (candidate && *candidate == member) return field;
    }
    // Every member has a row; reaching here is a fault of the table above.
    std::abort();
}

// One overload for each type a profile member can have, so that Set and the table need no type
// switch of their own. A member of a new type needs an overload here and a branch in Load.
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

// A date row holds what NoteSeen wrote: anything else, empty too, is damage and reads as none.
std::string DateOrNone(const std::string& key, std::string text) {
    if (engine::LocalDateTime::Parse(text)) return text;
    // The bad text is reported and read as empty, but the stored row is left as it is until
    // something writes or deletes it.
    LocalSave::LogDamage(
        key, fmt::format("(\"{}\") is not a date of the form yyyy/MM/dd HH:mm:ss", engine::LogText(text)), "none");
    return {};
}

// A name row holds what its page lets a player type: a longer one is cut to it, and a blank one reads as none.
std::string NameAsTyped(const std::string& key, std::string text) {
    // The limit counts characters while size() counts bytes, so the two sizes are compared to
    // learn whether anything was cut. A name of many multi-byte characters is therefore not
    // shortened for its byte length alone.
    const std::string_view fits = engine::FirstCharacters(text, GlobalData::NicknameCharacters);
    if (fits.size() < text.size()) {
        LocalSave::LogDamage(key,
                             fmt::format("(\"{}\", {} bytes) is longer than {} characters", engine::LogText(text),
                                         text.size(), GlobalData::NicknameCharacters),
                             fmt::format("its first {}", GlobalData::NicknameCharacters));
        // The view points into text itself, so the part to keep is copied into a new string before
        // text is overwritten.
        text = std::string(fits);
        // Stored cut too, so that the rest of it is neither carried by every later save nor logged at every start.
        LocalSave::SaveData_string(key, text);
    }
    // An empty name passes without a log line; one made of blanks is logged and becomes empty.
    // Either way Init then finds no nickname and draws a random one.
    if (text.empty() || !engine::IsBlank(text)) return text;
    LocalSave::LogDamage(key, fmt::format("(\"{}\") is blank", engine::LogText(text)), "none");
    return {};
}

std::string LoadText(const Field& field) {
    const std::string key(field.key);
    const bool stored = LocalSave::HasKey(key);
    std::string text = LocalSave::LoadData_string(key, "");
    // A row that was never stored skips the checks, so a new player's save logs no damage. A row
    // stored as an empty date does reach DateOrNone and is reported.
    if (!stored) return text;
    switch (field.text) {
    case Text::Date:
        return DateOrNone(key, std::move(text));
    case Text::Name:
        return NameAsTyped(key, std::move(text));
    case Text::Any:
        break;
    }
    return text;
}

void Load(const Field& field) {
    const std::string key(field.key);
    // The visitor is compiled once for each member type, and the type picks the matching load
    // call. The bounds are applied to ints alone; a bool reads its default from the same int
    // column, where nonzero means true.
    std::visit(
        [&](auto P::*member) {
            using T = std::remove_reference_t<decltype(profile.*member)>;
            if constexpr (std::is_same_v<T, int>)
                profile.*member = LocalSave::LoadData_int(key, field.defaultValue, field.Range());
            else if constexpr (std::is_same_v<T, bool>)
                profile.*member = LocalSave::LoadData_bool(key, field.defaultValue != 0);
            else if constexpr (std::is_same_v<T, BigNumber>)
                profile.*member = LocalSave::LoadData_BigNumber(key, BigNumber::Zero);
            else
                profile.*member = LoadText(field);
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
        // The floor comes before the comparison and the save, so memory and save get the same
        // value: setting -3 stores 0. The upper bounds of the table are not applied here but when
        // a row is loaded.
        if (field.setter == Setter::FloorZero) value = std::max(0, value);
    }
    // Leaving here skips the save and the announcement as well. Other setter kinds write and
    // announce even when the value is the same.
    if (field.setter == Setter::OnChange && profile.*member == value) return;
    profile.*member = value;
    Save(field, value);
    // Comes last, so that whoever reacts to the announcement reads the new value from the getter.
    if (field.achievement) Announce(ObserverConfig::achi_check, *field.achievement);
}

// Goes through Set rather than writing the member directly, so the default is saved too and the
// row's setter kind still applies. Texts and big numbers have no default in the table and become
// empty or default-built values.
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
    // Without a world there is no clock to read, so both time parts of the id are 0 and the random
    // part alone tells such ids apart.
    if (!engine::World::HasCurrent()) return GeneralUtils::GetUniqueID(engine::Application::PlatformName(), 0, 0);
    const engine::World& world = engine::World::Current();
    // Seconds become whole microseconds: 1.5 s gives 1500000, which the id shows as 16E360.
    const auto micros = static_cast<std::int64_t>(world.GetTime().RealtimeSinceStartup() * 1e6);
    return GeneralUtils::GetUniqueID(engine::Application::PlatformName(), world.Clock().Now().ToEpochSeconds(), micros);
}

} // namespace

// The number passed is the scene's id, 0 for this one and 1 for the next. Reset builds them again
// with the same numbers.
GameSceneData GlobalData::GameSceneData_main{0};
GameSceneData GlobalData::GameSceneData_sub{1};
engine::LocalDateTime GlobalData::StartTime;
int GlobalData::DailyMaxTaskNum = kDailyMaxTaskNum;
BigNumber GlobalData::HotSaleCoin;
int GlobalData::StarMaxNum = kStarMaxNum;
bool GlobalData::IsInit = false;

// Works out the bounds for a load, the later rule winning over the earlier. A row that counts down
// from its default has that default as maximum: dailyCanStockNum allows 0 to 8, so a stored 12 is
// read as 8. A run-time top replaces the maximum if it is above 0: with 7 sign-in days,
// loginRewardDay allows 0 to 7.
StoredRange GlobalData::Field::Range() const {
    StoredRange range = bound.range;
    if (bound.upToDefault) range.max = defaultValue;
    if (const int top = bound.top ? bound.top() : 0; top > 0) range.max = top;
    return range;
}

std::span<const Field> GlobalData::Fields() {
    return kFields;
}

// Brings everything from the save into memory. The kept rows have to be loaded before the checks
// below, which look at the user id, the nickname and crizyNum. The daily rows come last and are
// loaded as stored; whether a new day has begun is not decided here.
void GlobalData::Init() {
    // Passes the getters themselves rather than their present values, since the profile has not
    // been loaded at this point.
    SoundController::SetSwitches({&GlobalData::IsSound, &GlobalData::IsMusic});
    GameSceneData_main.Init();
    GameSceneData_sub.Init();
    LoadPeriod(Period::Kept);
    // An empty id means none was saved. The setter stores the new one at once, so the next start
    // loads it instead of making another.
    if (profile.userId.empty()) SetUserID(NewUserID());
    if (profile.nickname.empty()) SetNickname(GeneralUtils::GetRandomNickname());
    // StarMaxNum has no row in the save. It is derived again at each start from crizyNum, which
    // has one.
    if (profile.crizyNum > 0) StarMaxNum = kStarMaxNumAfterFrenzy;
    if (!curBattleSaveNewData) curBattleSaveNewData.emplace();
    curBattleSaveNewData->Load();
    LoadDaily();
}

void GlobalData::LoadDaily() {
    LoadPeriod(Period::Daily);
    LoadPeriod(Period::NewUser);
}

// Sets the daily rows back to their table defaults and saves them, for example dailyCanStockNum to
// 8 and dailyBuyManagerNum to 1. Call it after LoadDaily: an on-change row such as dailyTousuNum
// skips the save when memory already holds the default, so before a load the old stored count
// would survive and come back.
void GlobalData::HandleCrossDay() {
    for (const Field& field : kFields)
        if (field.period == Period::Daily) SetToDefault(field);
}

// This row has a period of its own because its table default is true. HandleCrossDay passes over
// it, and the flag is turned off here explicitly.
void GlobalData::HandleNewUserCrossDay() {
    SetIsNewUser(false);
}

// Puts the static state of this class back to its values at program start, without touching the
// save. A new static member or file-level variable has to be added here, or its value carries over
// past the reset.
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

// Loads on first use, so a caller that comes before Init still gets saved data. Reset destroys the
// object, so a reference must not be kept across it.
BattleSaveNewData& GlobalData::CurBattleSaveNewData() {
    if (!curBattleSaveNewData) {
        curBattleSaveNewData.emplace();
        curBattleSaveNewData->Load();
    }
    return *curBattleSaveNewData;
}

// clang-format off
int GlobalData::HeadID() { return profile.headID; }
// The accessors from here on follow one pattern: the getter returns the member from memory, and
// the setter passes the member pointer to Set, which finds the row and does the rest. Setters that
// do more than that, such as SetDiamond, stand at the end of the file.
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
// Writes a plain variable that is not saved. It affects later loads, not a loginRewardDay that is
// already in memory.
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
    // The later of the two stored moments counts, since leaving may have been recorded after the
    // last NoteSeen. A text that does not parse is treated as absent, and with neither the result
    // is empty.
    const auto latest = engine::LocalDateTime::Parse(profile.latestTime);
    const auto left = engine::LocalDateTime::Parse(profile.leaveTime);
    if (latest && left) return std::max(*latest, *left);
    return latest ? latest : left;
}

void GlobalData::NoteSeen(const engine::LocalDateTime& at) {
    const auto latest = LatestSeen();
    // The stored moment moves forward only. With a clock turned back a little, nothing is written
    // until it passes the old moment again; a large step back is left to RebaseFarAhead.
    if (!latest || at > *latest) Set(&P::latestTime, at.Format());
}

namespace {

// No clock explains a latest moment on a date after tomorrow's.
bool FarAhead(const engine::LocalDateTime& latest, const engine::LocalDateTime& now) {
    // Compares dates, not hours. On a Monday at 09:00, a latest moment on Tuesday at 23:59 is
    // still accepted, while one on Wednesday at 00:00 counts as far ahead.
    return latest.LaterDay(now.AddSeconds(kSecondsPerDay));
}

} // namespace

// Estimates where the earlier clock would stand now: the moment set aside plus the time that has
// been seen to pass since. With Friday 12:00 set aside when the clock showed Monday 09:00, and
// Monday 11:00 seen since, the result is Friday 14:00.
std::optional<engine::LocalDateTime> GlobalData::LatestBeforeSetBack() {
    const auto setAside = engine::LocalDateTime::Parse(profile.latestSetAside);
    const auto at = engine::LocalDateTime::Parse(profile.setAsideAt);
    if (!setAside || !at) return std::nullopt;
    // What was seen on the clock set back comes after the moment set aside, as it came after the re-base.
    const engine::LocalDateTime seen = std::max(LatestSeen().value_or(*at), *at);
    return setAside->AddSeconds(engine::LocalDateTime::SecondsBetween(*at, seen));
}

// Accepts the present clock as the new starting point when the latest moment seen is too far ahead
// of it. The old moment is put aside rather than lost, so that TakeBackSetAside can restore it if
// the clock returns. Returns true when something was changed.
bool GlobalData::RebaseFarAhead(const engine::LocalDateTime& now) {
    const auto latest = LatestSeen();
    if (!latest || !FarAhead(*latest, now)) return false;
    engine::Log::Warn("GlobalData: the latest moment seen, {}, is past what a clock at {} explains: damaged or from a "
                      "clock far ahead; it and later leave times become {}",
                      latest->Format(), now.Format(), now.Format());
    // Lives until the function returns, so all the writes below fall within its scope.
    const LocalSave::OneCommit commit;
    const std::string text = now.Format();
    // Says whether a stored text is a valid time after the present clock. Empty or unreadable text
    // gives false and is therefore left alone.
    const auto later = [&](const std::string& stored) {
        const auto at = engine::LocalDateTime::Parse(stored);
        return at && *at > now;
    };
    // Has to come first, because the lines after it overwrite what LatestBeforeSetBack reads. If
    // an earlier moment is already set aside, that one is carried forward with the time seen
    // since; otherwise the present latest moment is stored.
    Set(&P::latestSetAside, LatestBeforeSetBack().value_or(*latest).Format());
    Set(&P::setAsideAt, text);
    Set(&P::latestTime, text);
    // LatestSeen takes the later of two rows, so a leave time left in the future would keep the
    // result far ahead and set off the re-base again on the next call.
    if (later(profile.leaveTime)) Set(&P::leaveTime, text);
    // Both scenes keep a leave time of their own, and those too must not lie after the new
    // present.
    for (GameSceneData* scene : {&GameSceneData_main, &GameSceneData_sub})
        if (later(scene->LeaveGameSceneTime())) scene->SetLeaveGameSceneTime(text);
    return true;
}

// Undoes a re-base once the clock is near the moment set aside. With Friday set aside, a clock on
// Monday of the same week is still too far off and nothing happens; on Thursday, Friday is just
// tomorrow and is taken back. Returns false as well when nothing is set aside.
bool GlobalData::TakeBackSetAside(const engine::LocalDateTime& now) {
    const auto latest = LatestBeforeSetBack();
    if (!latest || FarAhead(*latest, now)) return false;
    engine::Log::Info("GlobalData: the clock at {} is back near {}, the latest moment seen before it was set back; "
                      "time away and new days count from there",
                      now.Format(), latest->Format());
    const LocalSave::OneCommit commit;
    // Takes the later of the restored moment and the one seen now, so the restore cannot move the
    // latest moment backwards.
    Set(&P::latestTime, std::max(*latest, LatestSeen().value_or(*latest)).Format());
    // Cleared in memory and deleted from the save instead of being set to "". An empty stored row
    // would be loaded as a damaged date and logged at each start, whereas a missing one is read
    // quietly as none.
    profile.latestSetAside.clear();
    profile.setAsideAt.clear();
    LocalSave::DeleteKeys({std::string(FieldOf(&P::latestSetAside).key), std::string(FieldOf(&P::setAsideAt).key)});
    return true;
}

const BigNumber& GlobalData::OfflineOwed() {
    return profile.offlineOwed;
}

void GlobalData::SetOfflineOwed(const BigNumber& value) {
    Set(&P::offlineOwed, value);
}

std::string_view GlobalData::OfflineOwedKey() {
    return FieldOf(&P::offlineOwed).key;
}

void GlobalData::SetDiamond(int value) {
    // The comparison has to come before Set, while the old amount is still in memory. Spending
    // plays the sound; gaining does not. There may be no sound controller, in which case the
    // change goes on silently.
    if (value < profile.diamond) {
        if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::diamond);
    }
    Set(&P::diamond, value);
    // Sent on each call, even when the amount stays the same.
    Announce(ObserverConfig::diamond_change);
}

void GlobalData::SetTotalBattleNum(int value) {
    Set(&P::totalBattleNum, value);
    // The table row for this count names no achievement, so the check is announced here, after the
    // new count is stored.
    Announce(ObserverConfig::achi_check, kBusinessWars);
}

void GlobalData::SetCrizyNum(int value) {
    Set(&P::crizyNum, value);
    // Applies the same rule as Init, so the higher star limit holds at once and not just from the
    // next start.
    if (profile.crizyNum > 0) StarMaxNum = kStarMaxNumAfterFrenzy;
}
