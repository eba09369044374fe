/*
 * Checks the player's profile in GlobalData: what a new one holds, how setters store and announce,
 * what a new day resets, and how damaged or out-of-range stored values are read. Most tests loop
 * over GlobalData::Fields(), whose rows carry the key, default, setter kind, period and bound, and
 * pair each key with its accessors through the tables below. The profile is static and the prefs
 * store is separate from it, so tests often wipe or fill one while the other keeps its values. The
 * usual order is Reset, prepare the store, Init, then read.
 */
#include "core/GlobalData.h"

#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "engine/store/SqlitePrefsStore.h"
#include "tests/support/GameFixture.h"
#include "tests/support/SafeLogLines.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using Events = std::vector<std::string>;
using Field = GlobalData::Field;
using P = GlobalData::Profile;

// The getter and setter of each int row, by its key: all the rows cannot say themselves.
struct IntAccess {
    // Plain function pointers suffice because the accessors are static members of GlobalData.
    void (*set)(int);
    int (*get)();
};

// The pairs are written out because a name can't be derived from its key: KELMAR2_money is read by
// Diamond and KELMAR2_guideStep by GuideStage. The string_view keys point at literals, which live
// as long as the program.
const std::map<std::string_view, IntAccess> kIntAccess{
    {"KELMAR2_headID", {&GlobalData::SetHeadID, &GlobalData::HeadID}},
    {"KELMAR2_curGameSceneID", {&GlobalData::SetCurGameSceneID, &GlobalData::CurGameSceneID}},
    {"KELMAR2_guideStep", {&GlobalData::SetGuideStage, &GlobalData::GuideStage}},
    {"KELMAR2_curMainLineID", {&GlobalData::SetCurMainLineID, &GlobalData::CurMainLineID}},
    {"KELMAR2_curMainLineProgress", {&GlobalData::SetCurMainLineProgress, &GlobalData::CurMainLineProgress}},
    {"KELMAR2_shopDiamondNeedAdNum", {&GlobalData::SetShopDiamondNeedAdNum, &GlobalData::ShopDiamondNeedAdNum}},
    {"KELMAR2_hotSaleTimeSpan", {&GlobalData::SetHotSaleTimeSpan, &GlobalData::HotSaleTimeSpan}},
    {"KELMAR2_offlineProfitTime", {&GlobalData::SetOfflineProfitTime, &GlobalData::OfflineProfitTime}},
    {"KELMAR2_loginRewardDay", {&GlobalData::SetLoginRewardDay, &GlobalData::LoginRewardDay}},
    {"KELMAR2_noviceGiftBagCountdown", {&GlobalData::SetNoviceGiftBagCountdown, &GlobalData::NoviceGiftBagCountdown}},
    {"KELMAR2_totalBattleNum", {&GlobalData::SetTotalBattleNum, &GlobalData::TotalBattleNum}},
    {"KELMAR2_totalStockNum", {&GlobalData::SetTotalStockNum, &GlobalData::TotalStockNum}},
    {"KELMAR2_totalEntertainGuest", {&GlobalData::SetTotalEntertainGuest, &GlobalData::TotalEntertainGuest}},
    {"KELMAR2_totalEntertainBraxil", {&GlobalData::SetTotalEntertainBraxil, &GlobalData::TotalEntertainBraxil}},
    {"KELMAR2_stockNpcShowNum", {&GlobalData::SetStockNpcShowNum, &GlobalData::StockNpcShowNum}},
    {"KELMAR2_touziNpcShowNum", {&GlobalData::SetTouziNpcShowNum, &GlobalData::TouziNpcShowNum}},
    {"KELMAR2_curGuagualeUp", {&GlobalData::SetShopCurGuagualeUp, &GlobalData::ShopCurGuagualeUp}},
    {"KELMAR2_curTouziRenUp", {&GlobalData::SetShopCurTouziRenUp, &GlobalData::ShopCurTouziRenUp}},
    {"KELMAR2_crizyNum", {&GlobalData::SetCrizyNum, &GlobalData::CrizyNum}},
    {"KELMAR2_dailyCanBuyCoinNum", {&GlobalData::SetShopDailyCanBuyCoinNum, &GlobalData::ShopDailyCanBuyCoinNum}},
    {"KELMAR2_dailyCanStockNum", {&GlobalData::SetDailyCanStockNum, &GlobalData::DailyCanStockNum}},
    {"KELMAR2_dailyCanBraxilNum", {&GlobalData::SetDailyCanBraxilNum, &GlobalData::DailyCanBraxilNum}},
    {"KELMAR2_dailyGuagualeNum", {&GlobalData::SetDailyGuagualeNum, &GlobalData::DailyGuagualeNum}},
    {"KELMAR2_guagualeCountdown", {&GlobalData::SetGuagualeCountdown, &GlobalData::GuagualeCountdown}},
    {"KELMAR2_guagualeFreeNum", {&GlobalData::SetGugualeFreeNum, &GlobalData::GugualeFreeNum}},
    {"KELMAR2_dayBattleNum", {&GlobalData::SetDayBattleNum, &GlobalData::DayBattleNum}},
    {"KELMAR2_dailyTousuNum", {&GlobalData::SetDailyTousuNum, &GlobalData::DailyTousuNum}},
    {"KELMAR2_dailyEmergencyGonguanNum",
     {&GlobalData::SetDailyEmergencyGonguanNum, &GlobalData::DailyEmergencyGonguanNum}},
    {"KELMAR2_dailyCanBuyBraxilNum", {&GlobalData::SetShopDailyBuyBraxilNum, &GlobalData::ShopDailyBuyBraxilNum}},
    {"KELMAR2_dailyBuyManagerNum", {&GlobalData::SetShopDailyBuyManagerNum, &GlobalData::ShopDailyBuyManagerNum}},
    {"KELMAR2_dailyCoinNotEnoughReceiveNum",
     {&GlobalData::SetDailyCoinNotEnoughReceiveNum, &GlobalData::DailyCoinNotEnoughReceiveNum}},
    {"KELMAR2_dailyViewADNum", {&GlobalData::SetDailyViewADNum, &GlobalData::DailyViewADNum}},
    {"KELMAR2_money", {&GlobalData::SetDiamond, &GlobalData::Diamond}},
};

// Setters that announce on every call, beyond what their rows say.
const std::map<std::string_view, std::string> kAlwaysAnnounced{
    {"KELMAR2_money", "2"},
    {"KELMAR2_totalBattleNum", "34:18"},
};

struct BoolAccess {
    void (*set)(bool);
    bool (*get)();
};

// In the store these are ints, 1 for true and 0 for false.
const std::map<std::string_view, BoolAccess> kBoolAccess{
    {"KELMAR2_ISSOUND", {&GlobalData::SetIsSound, &GlobalData::IsSound}},
    {"KELMAR2_ISMUSIC", {&GlobalData::SetIsMusic, &GlobalData::IsMusic}},
    {"KELMAR2_isGuideGuaguale", {&GlobalData::SetIsGuideGuaguale, &GlobalData::IsGuideGuaguale}},
    {"KELMAR2_isGuideZhubo", {&GlobalData::SetIsGuideZhubo, &GlobalData::IsGuideZhubo}},
    {"KELMAR2_isShowFiveStar", {&GlobalData::SetIsShowFiveStar, &GlobalData::IsShowFiveStar}},
    {"KELMAR2_isGuideManager", {&GlobalData::SetIsGuideManager, &GlobalData::IsGuideManager}},
    {"KELMAR2_isReceiveDailyLoginReward",
     {&GlobalData::SetIsReceiveDailyLoginReward, &GlobalData::IsReceiveDailyLoginReward}},
    {"KELMAR2_isNewUser", {&GlobalData::SetIsNewUser, &GlobalData::IsNewUser}},
};

// Texts with a setter of their own; the others are written by the clock's rules (NoteSeen, the re-base).
struct TextAccess {
    void (*set)(const std::string&);
    const std::string& (*get)();
};

const std::map<std::string_view, TextAccess> kTextAccess{
    {"KELMAR2_userId", {&GlobalData::SetUserID, &GlobalData::UserID}},
    {"KELMAR2_leaveTime", {&GlobalData::SetLeaveTime, &GlobalData::LeaveTime}},
    {"KELMAR2_nickname", {&GlobalData::SetNickname, &GlobalData::Nickname}},
};

// The row's kind is the type of the Profile member it points to, so the variant's active
// alternative tells it without a separate tag.
bool IsInt(const Field& field) {
    return std::holds_alternative<int P::*>(field.member);
}
bool IsBool(const Field& field) {
    return std::holds_alternative<bool P::*>(field.member);
}
bool IsText(const Field& field) {
    return std::holds_alternative<std::string P::*>(field.member);
}

// Returns the matching rows in the order of Fields(). The pointers refer to the rows themselves,
// not to copies. The restart test depends on the order being the same on each call, since it
// numbers its values by it.
std::vector<const Field*> Rows(bool (*kind)(const Field&)) {
    std::vector<const Field*> rows;
    for (const Field& field : GlobalData::Fields())
        if (kind(field)) rows.push_back(&field);
    return rows;
}

// at() throws on a key without accessors, so a forgotten table entry stops the test instead of
// being passed over.
const IntAccess& IntOf(const Field& field) {
    return kIntAccess.at(field.key);
}
const BoolAccess& BoolOf(const Field& field) {
    return kBoolAccess.at(field.key);
}

// What a row's setter sends: its achievement when it stores a change, or its own announcement on every call.
std::optional<std::string> EventOf(const Field& field) {
    // The table is asked first, so its text wins over an achievement in the same row. Otherwise an
    // achievement gives "34:" and its number, and a row with neither gives no event.
    if (const auto always = kAlwaysAnnounced.find(field.key); always != kAlwaysAnnounced.end()) return always->second;
    if (field.achievement) return "34:" + std::to_string(static_cast<int>(*field.achievement));
    return std::nullopt;
}

struct GlobalDataTest : ::testing::Test {
    GameFixture game;
    engine::PrefsStore& Store() { return game.Store(); }
};

TEST_F(GlobalDataTest, NewProfileHasEveryDefaultAndSavesAGeneratedIdAndNicknameAtOnce) {
    GlobalData::Init();
    for (const Field* row : Rows(IsInt)) {
        EXPECT_EQ(IntOf(*row).get(), row->defaultValue) << row->key;
        // Reading a default must not write it: the key stays absent until a setter runs.
        EXPECT_FALSE(Store().HasKey(std::string(row->key))) << row->key;
    }
    for (const Field* row : Rows(IsBool)) {
        EXPECT_EQ(BoolOf(*row).get(), row->defaultValue != 0) << row->key;
        EXPECT_FALSE(Store().HasKey(std::string(row->key))) << row->key;
    }
    EXPECT_EQ(GlobalData::LeaveTime(), "");
    EXPECT_NE(GlobalData::UserID(), "");
    // The generated id is compared with the store as well, because an unsaved one would be
    // different at the next start. The nickname follows the same rule.
    EXPECT_EQ(Store().GetString("KELMAR2_userId"), GlobalData::UserID());
    EXPECT_NE(GlobalData::Nickname(), "");
    EXPECT_EQ(Store().GetString("KELMAR2_nickname"), GlobalData::Nickname());
    EXPECT_EQ(GlobalData::StarMaxNum, 10);
    EXPECT_EQ(GlobalData::DailyMaxTaskNum, 4);
    EXPECT_EQ(GlobalData::GameSceneData_main.GameSceneID(), 0);
    EXPECT_EQ(GlobalData::GameSceneData_sub.GameSceneID(), 1);
    EXPECT_EQ(GlobalData::GameSceneData_sub.Coin(), BigNumber(3000));
    // Loading fills the profile without going through announcements, so listeners hear nothing at
    // start.
    EXPECT_TRUE(game.events.Events().empty());
}

TEST_F(GlobalDataTest, StoredIdAndNicknameAreKept) {
    Store().SetString("KELMAR2_userId", "id-1");
    Store().SetString("KELMAR2_nickname", "老板");
    GlobalData::Init();
    EXPECT_EQ(GlobalData::UserID(), "id-1");
    EXPECT_EQ(GlobalData::Nickname(), "老板");
}

// Each setter kind, from 5: a negative value, then the same value again.
TEST_F(GlobalDataTest, EachSetterStoresSavesAndAnnouncesByItsKind) {
    GlobalData::Init();
    for (const Field* row : Rows(IsInt)) {
        const IntAccess& p = IntOf(*row);
        const std::string key(row->key);
        const auto event = EventOf(*row);
        // Starting from 5 makes the next value a real change for each setter kind. Events and
        // store are then emptied, so whatever is found afterwards was left by set(-3) alone.
        p.set(5);
        game.events.Clear();
        Store().DeleteAll();
        p.set(-3);
        // FloorZero turns -3 into 0; the other kinds keep the negative value.
        const int stored = row->setter == GlobalData::Setter::FloorZero ? 0 : -3;
        EXPECT_EQ(p.get(), stored) << key;
        // The fallback of 99 would show up if the setter had stored nothing.
        EXPECT_EQ(Store().GetInt(key, 99), stored) << key;
        EXPECT_EQ(game.events.Events(), event ? Events{*event} : Events{}) << key;

        game.events.Clear();
        // Emptying the store leaves the profile in memory as it is. An OnChange setter compares
        // with that memory, so it sees no change and writes nothing, although the key is gone.
        Store().DeleteAll();
        p.set(stored);
        // On a repeated value OnChange neither saves nor announces; the other kinds do both again.
        const bool again = row->setter != GlobalData::Setter::OnChange;
        EXPECT_EQ(Store().HasKey(key), again) << key;
        EXPECT_EQ(game.events.Events(), event && again ? Events{*event} : Events{}) << key;
    }
    for (const Field* row : Rows(IsBool)) {
        const bool defaultValue = row->defaultValue != 0;
        // Setting the opposite of the default makes each flag a real change, whichever way its
        // default points.
        BoolOf(*row).set(!defaultValue);
        EXPECT_EQ(BoolOf(*row).get(), !defaultValue) << row->key;
        EXPECT_EQ(Store().GetInt(std::string(row->key), 99), defaultValue ? 0 : 1) << row->key;
    }
    for (const auto& [key, p] : kTextAccess) {
        p.set("text");
        EXPECT_EQ(p.get(), "text") << key;
        EXPECT_EQ(Store().GetString(std::string(key)), "text") << key;
    }
}

TEST_F(GlobalDataTest, LoweringDiamondsPlaysTheDiamondSoundBeforeAnnouncing) {
    GlobalData::Init();
    engine::RecordingAudioBackend& audio = game.AddSoundController();
    std::vector<std::string> order;
    size_t heardBefore = 0;
    // When the event arrives, the listener first copies the sounds played since heardBefore and
    // then adds "2". A sound played after the announcement would be missing from the list, so the
    // order is proved and not just the presence of both.
    auto listener = game.bus.AddListener(ObserverConfig::diamond_change, [&] {
        const auto played = audio.Played();
        order.insert(order.end(), played.begin() + static_cast<std::ptrdiff_t>(heardBefore), played.end());
        order.push_back("2");
    });
    const struct {
        int from;
        int to;
        // A rise and an unchanged amount are silent but still announced; only the drop from 20 to
        // 5 plays the sound.
        std::vector<std::string> heard;
    } cases[] = {
        {10, 20, {"2"}},
        {20, 5, {"sound/diamond", "2"}},
        {5, 5, {"2"}},
    };
    for (const auto& c : cases) {
        GlobalData::SetDiamond(c.from);
        // Setting the starting amount may itself play a sound and does announce, so both records
        // are restarted here.
        heardBefore = audio.Played().size();
        order.clear();
        GlobalData::SetDiamond(c.to);
        EXPECT_EQ(order, c.heard) << c.from << "->" << c.to;
    }
}

TEST_F(GlobalDataTest, SoundSwitchesReachTheSoundController) {
    GlobalData::Init();
    engine::RecordingAudioBackend& audio = game.AddSoundController();
    GlobalData::SetIsSound(false);
    // Going from 10 to 0 is a drop, which would play the diamond sound if the switch had not
    // reached the controller.
    GlobalData::SetDiamond(10);
    GlobalData::SetDiamond(0);
    EXPECT_TRUE(audio.Played().empty());
}

TEST_F(GlobalDataTest, FirstFrenzyRaisesTheStarMeterAtOnceAndInLaterRuns) {
    GlobalData::Init();
    GlobalData::SetCrizyNum(1);
    EXPECT_EQ(GlobalData::StarMaxNum, 20);
    // Reset leaves the store alone, so the following Init finds the saved count of 1 and raises
    // the meter from its default of 10 to 20 again.
    GlobalData::Reset();
    GlobalData::Init();
    EXPECT_EQ(GlobalData::StarMaxNum, 20);
}

TEST_F(GlobalDataTest, DailyResetRestoresEveryDailyCounterAndLeavesTheNewPlayerFlag) {
    GlobalData::Init();
    for (const Field* row : Rows(IsInt))
        IntOf(*row).set(7);
    GlobalData::SetIsReceiveDailyLoginReward(true);
    GlobalData::SetIsNewUser(true);
    // With the store emptied, the values read from it further down can only have been written by
    // the daily reset.
    Store().DeleteAll();
    GlobalData::HandleCrossDay();
    const struct {
        int (*get)();
        int value;
    } daily[] = {
        {&GlobalData::ShopDailyCanBuyCoinNum, 2},
        {&GlobalData::DailyCanStockNum, 8},
        {&GlobalData::DailyCanBraxilNum, 8},
        {&GlobalData::DailyGuagualeNum, 0},
        {&GlobalData::GuagualeCountdown, 0},
        {&GlobalData::GugualeFreeNum, 2},
        {&GlobalData::DayBattleNum, 0},
        {&GlobalData::DailyTousuNum, 0},
        {&GlobalData::DailyEmergencyGonguanNum, 0},
        {&GlobalData::ShopDailyBuyBraxilNum, 0},
        {&GlobalData::ShopDailyBuyManagerNum, 1},
        {&GlobalData::DailyCoinNotEnoughReceiveNum, 0},
        {&GlobalData::DailyViewADNum, 0},
    };
    for (const auto& d : daily)
        EXPECT_EQ(d.get(), d.value);
    EXPECT_FALSE(GlobalData::IsReceiveDailyLoginReward());
    EXPECT_EQ(Store().GetInt("KELMAR2_isReceiveDailyLoginReward", 99), 0);
    EXPECT_EQ(Store().GetInt("KELMAR2_guagualeFreeNum", 99), 2);
    EXPECT_TRUE(GlobalData::IsNewUser());
    EXPECT_EQ(GlobalData::CurMainLineID(), 7); // not a daily value
    // The new player flag has its own reset, which is why it was still true after the ordinary
    // one.
    GlobalData::HandleNewUserCrossDay();
    EXPECT_FALSE(GlobalData::IsNewUser());
}

TEST_F(GlobalDataTest, DailyResetLeavesEveryDailyRowAtItsDefaultAndNoOtherRowChanged) {
    // Every stored value away from its default, the texts non-empty.
    const auto away = [](const GlobalData::Field& field) { return field.defaultValue == 0 ? 1 : 0; };
    for (const GlobalData::Field& field : GlobalData::Fields()) {
        const std::string key(field.key);
        if (std::holds_alternative<std::string GlobalData::Profile::*>(field.member))
            Store().SetString(key, "kept");
        else
            Store().SetInt(key, away(field));
    }
    // The store is filled before the profile is loaded, so the reset starts from values that are
    // away from their defaults in both places.
    GlobalData::Init();
    int daily = 0;

    GlobalData::HandleCrossDay();

    for (const GlobalData::Field& field : GlobalData::Fields()) {
        const std::string key(field.key);
        if (std::holds_alternative<std::string GlobalData::Profile::*>(field.member)) {
            EXPECT_EQ(Store().GetString(key), "kept") << key;
            continue;
        }
        const bool isDaily = field.period == GlobalData::Period::Daily;
        daily += isDaily ? 1 : 0;
        // The fallback of -1 equals neither `away` nor a missing write, so a key that vanished
        // from the store fails as well.
        EXPECT_EQ(Store().GetInt(key, -1), isDaily ? field.defaultValue : away(field)) << key;
    }
    // The thirteen daily counters and the login reward flag. The number guards against a row
    // losing its Daily mark, which the loop would accept as an ordinary unchanged row; a new daily
    // row has to raise it.
    EXPECT_EQ(daily, 14);
}

TEST_F(GlobalDataTest, LoadDailyReadsTheStoredCountersWithoutEvents) {
    GlobalData::Init();
    // Writing straight to the store goes round the setters, so the profile keeps its old values
    // until LoadDaily reads them. The new player flag is read along with the counters.
    Store().SetInt("KELMAR2_dailyCanStockNum", 3);
    Store().SetInt("KELMAR2_dailyTousuNum", 4);
    Store().SetInt("KELMAR2_isNewUser", 0);
    GlobalData::LoadDaily();
    EXPECT_EQ(GlobalData::DailyCanStockNum(), 3);
    EXPECT_EQ(GlobalData::DailyTousuNum(), 4);
    EXPECT_FALSE(GlobalData::IsNewUser());
    EXPECT_TRUE(game.events.Events().empty());
}

TEST_F(GlobalDataTest, DamagedStoredValueOfEachTypeReadsAsItsDefault) {
    for (const Field* row : Rows(IsInt))
        Store().SetString(std::string(row->key), "broken");
    for (const Field* row : Rows(IsBool))
        Store().SetString(std::string(row->key), "broken");
    // The type is wrong in the other direction here: numbers under keys that hold texts.
    Store().SetInt("KELMAR2_leaveTime", 3);
    Store().SetFloat("KELMAR2_userId", 1.5f);
    GlobalData::Init();
    for (const Field* row : Rows(IsInt))
        EXPECT_EQ(IntOf(*row).get(), row->defaultValue) << row->key;
    for (const Field* row : Rows(IsBool))
        EXPECT_EQ(BoolOf(*row).get(), row->defaultValue != 0) << row->key;
    EXPECT_EQ(GlobalData::LeaveTime(), "");
    EXPECT_NE(GlobalData::UserID(), ""); // a fresh one, saved over the damaged value
    EXPECT_EQ(Store().GetString("KELMAR2_userId"), GlobalData::UserID());
}

TEST_F(GlobalDataTest, OnlyOneReadsAsTrueAndAnotherIntIsDamage) {
    // 7 is neither 0 nor 1, so it is not taken as true: the result is true only because sound is
    // on by default. The other two show that proper values are read as they are.
    Store().SetInt("KELMAR2_ISSOUND", 7);
    Store().SetInt("KELMAR2_ISMUSIC", 0);
    Store().SetInt("KELMAR2_isGuideManager", 1);
    GlobalData::Init();
    EXPECT_TRUE(GlobalData::IsSound()) << "its default";
    EXPECT_FALSE(GlobalData::IsMusic());
    EXPECT_TRUE(GlobalData::IsGuideManager());
}

// Every value set in one run is there in the next, over the same save file.
TEST(GlobalDataRestart, EveryValueReadsBackAfterTheGameIsRebuiltOverTheSameFile) {
    // Distinct values away from the default, each within its row's bound; a scene id must name a scene besides
    // (another one is replaced by the main scene's at start).
    const auto valueOf = [](const Field& row, int distinct) {
        if (row.key == "KELMAR2_curGameSceneID") return 1;
        // The number is first brought into the bound. If that lands on the default it moves one
        // step down, or up when already at the minimum: with a bound of 0 to 1 and a default of 1,
        // 101 becomes 1 and then 0.
        const StoredRange range = row.Range();
        const int within = std::clamp(distinct, range.min, range.max);
        return within != row.defaultValue ? within : within > range.min ? within - 1 : within + 1;
    };
    testing_support::TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    std::string userId;
    {
        // The inner block ends the first game and its store before the second opens the same file,
        // so the values can only have come through the file.
        GameFixture game(TestWorld::Start(), std::make_unique<engine::SqlitePrefsStore>(file));
        game.StartGame();
        // Each int row takes the next number, 101, 102 and so on, so two rows that swapped keys
        // would be noticed wherever their bounds leave room.
        int value = 100;
        for (const Field* row : Rows(IsInt))
            IntOf(*row).set(valueOf(*row, ++value));
        for (const Field* row : Rows(IsBool))
            BoolOf(*row).set(row->defaultValue == 0);
        GlobalData::SetLeaveTime("2024/03/15 09:00:00");
        GlobalData::SetNickname("老板");
        userId = GlobalData::UserID();
        for (GameSceneData* scene : {&GlobalData::GameSceneData_main, &GlobalData::GameSceneData_sub}) {
            // The scene's id, 0 or 1, is added to most values so that the two scenes differ and
            // one reading the other's keys would fail. The date gets it as a digit, giving
            // 2024/03/10 and 2024/03/11.
            const int id = scene->GameSceneID();
            scene->SetCoin(BigNumber(1234 + id));
            scene->SetTotalCoin(BigNumber(5678 + id));
            scene->SetHappy(400 + id);
            scene->SetChaozuoStage(2 + id);
            scene->SetDailyTaskNum(3 + id);
            scene->SetIsReceiveDailyTask(true);
            scene->SetAdsNum(4 + id);
            scene->SetCurTitleID(5 + id);
            scene->SetCurStarNum(6 + id);
            scene->SetDoubleTime(700 + id);
            scene->SetMishuTime(800 + id);
            scene->SetCurFactoryID(9 + id);
            scene->SetLeaveGameSceneTime("2024/03/1" + std::to_string(id) + " 08:00:00");
        }
    }
    GameFixture game(TestWorld::Start(), std::make_unique<engine::SqlitePrefsStore>(file));
    game.StartGame();
    // Daily values are read from the store by a separate call, here for the profile and in the
    // loop below for each scene.
    GlobalData::LoadDaily();
    // The count starts at 100 again and the rows come in the same order, so each row is compared
    // with the number it was given.
    int value = 100;
    for (const Field* row : Rows(IsInt))
        EXPECT_EQ(IntOf(*row).get(), valueOf(*row, ++value)) << row->key;
    for (const Field* row : Rows(IsBool))
        EXPECT_EQ(BoolOf(*row).get(), row->defaultValue == 0) << row->key;
    EXPECT_EQ(GlobalData::LeaveTime(), "2024/03/15 09:00:00");
    EXPECT_EQ(GlobalData::Nickname(), "老板");
    EXPECT_EQ(GlobalData::UserID(), userId);
    for (GameSceneData* scene : {&GlobalData::GameSceneData_main, &GlobalData::GameSceneData_sub}) {
        const int id = scene->GameSceneID();
        scene->LoadDaily();
        EXPECT_EQ(scene->Coin().ToString(), BigNumber(1234 + id).ToString());
        EXPECT_EQ(scene->TotalCoin().ToString(), BigNumber(5678 + id).ToString());
        EXPECT_EQ(scene->Happy(), 400 + id);
        // The stage is not set anywhere in this test: it has to follow from the happiness of 400
        // or 401 that was read back.
        EXPECT_EQ(scene->CurHappyStage(), 4);
        EXPECT_EQ(scene->ChaozuoStage(), 2 + id);
        EXPECT_EQ(scene->DailyTaskNum(), 3 + id);
        EXPECT_TRUE(scene->IsReceiveDailyTask());
        EXPECT_EQ(scene->AdsNum(), 4 + id);
        EXPECT_EQ(scene->CurTitleID(), 5 + id);
        EXPECT_EQ(scene->CurStarNum(), 6 + id);
        EXPECT_EQ(scene->DoubleTime(), 700 + id);
        EXPECT_EQ(scene->MishuTime(), 800 + id);
        EXPECT_EQ(scene->CurFactoryID(), 9 + id);
        EXPECT_EQ(scene->LeaveGameSceneTime(), "2024/03/1" + std::to_string(id) + " 08:00:00");
    }
}

// The test's accessors and the profile's rows name the same keys: a new row is checked by every test here at once.
TEST(GlobalDataRows, EveryRowHasItsAccessorsAndEveryAccessorARow) {
    std::size_t ints = 0;
    std::size_t bools = 0;
    for (const Field& row : GlobalData::Fields()) {
        if (IsInt(row)) {
            EXPECT_TRUE(kIntAccess.contains(row.key)) << row.key;
            ++ints;
        }
        if (IsBool(row)) {
            EXPECT_TRUE(kBoolAccess.contains(row.key)) << row.key;
            ++bools;
        }
    }
    // Each int row was found in the table, so equal counts also rule out a table entry that has no
    // row.
    EXPECT_EQ(ints, kIntAccess.size());
    EXPECT_EQ(bools, kBoolAccess.size());
    // Texts are checked in this direction only, because some text rows have no setter and so no
    // entry.
    for (const auto& [key, access] : kTextAccess) {
        const auto row = std::ranges::find(GlobalData::Fields(), key, &Field::key);
        EXPECT_TRUE(row != GlobalData::Fields().end() && IsText(*row)) << key;
    }
}

// Each int row read from a store holding a value just past either end of its bound: logged by key, and read as the
// row says (its default, or the nearer bound).
TEST_F(GlobalDataTest, AnIntPastEitherEndOfItsRowsBoundIsLoggedAndReadAsTheRowSays) {
    // The bound of the login reward day depends on this number, so it is set before Range() is
    // first asked, and again after each Reset.
    GlobalData::SetSignInDays(7);
    for (const Field* row : Rows(IsInt)) {
        const StoredRange range = row->Range();
        const std::string key(row->key);
        // Each pair holds the value just outside the bound and the bound it passed. The sum is
        // made in 64 bits because one past the largest int would overflow an int.
        for (const auto& [past, inside] :
             {std::pair{std::int64_t{range.min} - 1, range.min}, std::pair{std::int64_t{range.max} + 1, range.max}}) {
            // A bound that reaches the end of int has no storable value beyond it, so that side is
            // left out.
            if (past < std::numeric_limits<int>::min() || past > std::numeric_limits<int>::max()) continue;
            SCOPED_TRACE(key + " = " + std::to_string(past));
            engine::LogCapture log;
            GlobalData::Reset();
            GlobalData::SetSignInDays(7);
            Store().DeleteAll();
            Store().SetInt(key, static_cast<int>(past));
            GlobalData::Init();
            // The row decides the repair: with `nearest` the value moves to the bound it passed,
            // otherwise the default is used.
            EXPECT_EQ(IntOf(*row).get(), range.nearest ? inside : row->defaultValue);
            EXPECT_TRUE(log.Contains("stored value of \"" + key + "\""));
        }
    }
}

TEST_F(GlobalDataTest, TheOfflineCapTakesWhateverTheShopCanSellAndTheSignInDaysTheirCycle) {
    GlobalData::SetSignInDays(7);
    const struct {
        const char* key;
        int stored;
        int (*get)();
        int read;
    } cases[] = {
        {"KELMAR2_offlineProfitTime", 20000, &GlobalData::OfflineProfitTime, 20000},
        {"KELMAR2_offlineProfitTime", std::numeric_limits<int>::max(), &GlobalData::OfflineProfitTime,
         std::numeric_limits<int>::max()},
        {"KELMAR2_offlineProfitTime", -30, &GlobalData::OfflineProfitTime, 180},
        {"KELMAR2_loginRewardDay", 8, &GlobalData::LoginRewardDay, 7},
        {"KELMAR2_guideStep", 12, &GlobalData::GuideStage, 11},
        {"KELMAR2_dailyBuyManagerNum", 2, &GlobalData::ShopDailyBuyManagerNum, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        GlobalData::Reset();
        GlobalData::SetSignInDays(7);
        Store().DeleteAll();
        Store().SetInt(c.key, c.stored);
        GlobalData::Init();
        EXPECT_EQ(c.get(), c.read);
    }
}

// A stored text is read by its row's form: the latest moment seen must be a date, a nickname is what the page lets a
// player type. Each finding names the key, and the log line stays one short line whatever the text holds.
TEST_F(GlobalDataTest, ATextThatIsNotOfItsRowsFormIsLoggedAndReadAsTheRowSays) {
    // The parentheses matter: this is twenty million copies of 'a', a text far longer than a
    // nickname may be.
    const std::string longName(20'000'000, 'a');
    const std::string ideographicSpaces = "\u3000\u3000\u3000";
    const struct {
        const char* what;
        const char* key;
        std::string stored;
        // The check is kept as a function because the profile holds its value only after Init has
        // run in the loop below.
        std::function<bool()> read;
    } cases[] = {
        {"latest moment garbage", "KELMAR2_latestTime", "garbage", [] { return GlobalData::LatestTime().empty(); }},
        {"latest moment empty", "KELMAR2_latestTime", "", [] { return GlobalData::LatestTime().empty(); }},
        {"latest moment with a forged line", "KELMAR2_latestTime", "a\r\n[00:00:00.000] [info] forged\x1b[2J",
         [] { return GlobalData::LatestTime().empty(); }},
        {"nickname of 20 MB", "KELMAR2_nickname", longName, [] { return GlobalData::Nickname() == "aaaaaaaa"; }},
        {"nickname of ten characters", "KELMAR2_nickname", "一二三四五六七八九十",
         [] { return GlobalData::Nickname() == "一二三四五六七八"; }},
        {"nickname of ideographic spaces", "KELMAR2_nickname", ideographicSpaces,
         [] { return !GlobalData::Nickname().empty() && GlobalData::Nickname().find("\u3000") == std::string::npos; }},
        {"nickname of zero-width spaces", "KELMAR2_nickname", "\u200b\u200b\ufeff",
         [] { return !GlobalData::Nickname().empty() && GlobalData::Nickname().find("\u200b") == std::string::npos; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture has to exist before Init, which is where the finding is logged.
        engine::LogCapture log;
        GlobalData::Reset();
        Store().DeleteAll();
        Store().SetString(c.key, c.stored);
        GlobalData::Init();
        EXPECT_TRUE(c.read());
        EXPECT_TRUE(log.Contains(std::string("stored value of \"") + c.key + "\""));
        testing_support::ExpectSafeLogLines(log);
    }
}

TEST_F(GlobalDataTest, ANicknamePastItsFieldIsStoredCutSoTheNextStartFindsItWhole) {
    Store().SetString("KELMAR2_nickname", "一二三四五六七八九十" + std::string(1'000'000, 'x'));
    GlobalData::Init();
    // The cut name is written back to the store at load, so the million extra characters are not
    // carried on to the next start.
    EXPECT_EQ(Store().GetString("KELMAR2_nickname"), "一二三四五六七八");
    // This capture starts after the first load, so it sees only the second. No problems there
    // means that the shortened name passes the check.
    engine::LogCapture log;
    GlobalData::Reset();
    GlobalData::Init();
    EXPECT_EQ(GlobalData::Nickname(), "一二三四五六七八");
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(GlobalDataTest, ANicknameThatFitsItsFieldIsKeptAsItIs) {
    // Eight characters are the longest name kept whole. Spaces inside a name and a leading wide
    // space stay as they are, because other characters make the name visible.
    for (const std::string name : {"老板", "一二三四五六七八", "a b", "\u3000老板"}) {
        engine::LogCapture log;
        GlobalData::Reset();
        Store().DeleteAll();
        Store().SetString("KELMAR2_nickname", name);
        GlobalData::Init();
        EXPECT_EQ(GlobalData::Nickname(), name);
        EXPECT_TRUE(log.Problems().empty()) << name;
    }
}

} // namespace
