#include "core/GlobalData.h"

#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "engine/store/SqlitePrefsStore.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

using Events = std::vector<std::string>;

enum class Kind { Plain, FloorZero, OnChange, Always };

struct IntProperty {
    const char* key;
    void (*set)(int);
    int (*get)();
    int defaultValue;
    Kind kind;
    const char* event; // sent after a save, or nullptr
};

const IntProperty kInts[] = {
    {"KELMAR2_headID", &GlobalData::SetHeadID, &GlobalData::HeadID, 1, Kind::Plain, nullptr},
    {"KELMAR2_curGameSceneID", &GlobalData::SetCurGameSceneID, &GlobalData::CurGameSceneID, 0, Kind::Plain, nullptr},
    {"KELMAR2_guideStep", &GlobalData::SetGuideStage, &GlobalData::GuideStage, 0, Kind::Plain, nullptr},
    {"KELMAR2_curMainLineID", &GlobalData::SetCurMainLineID, &GlobalData::CurMainLineID, 10, Kind::Plain, nullptr},
    {"KELMAR2_curMainLineProgress", &GlobalData::SetCurMainLineProgress, &GlobalData::CurMainLineProgress, 0,
     Kind::Plain, nullptr},
    {"KELMAR2_shopDiamondNeedAdNum", &GlobalData::SetShopDiamondNeedAdNum, &GlobalData::ShopDiamondNeedAdNum, 0,
     Kind::FloorZero, nullptr},
    {"KELMAR2_hotSaleTimeSpan", &GlobalData::SetHotSaleTimeSpan, &GlobalData::HotSaleTimeSpan, 30, Kind::Plain,
     nullptr},
    {"KELMAR2_offlineProfitTime", &GlobalData::SetOfflineProfitTime, &GlobalData::OfflineProfitTime, 180, Kind::Plain,
     nullptr},
    {"KELMAR2_loginRewardDay", &GlobalData::SetLoginRewardDay, &GlobalData::LoginRewardDay, 0, Kind::Plain, nullptr},
    {"KELMAR2_noviceGiftBagCountdown", &GlobalData::SetNoviceGiftBagCountdown, &GlobalData::NoviceGiftBagCountdown, 900,
     Kind::FloorZero, nullptr},
    {"KELMAR2_totalBattleNum", &GlobalData::SetTotalBattleNum, &GlobalData::TotalBattleNum, 0, Kind::Always, "34:18"},
    {"KELMAR2_totalStockNum", &GlobalData::SetTotalStockNum, &GlobalData::TotalStockNum, 0, Kind::OnChange, "34:17"},
    {"KELMAR2_totalEntertainGuest", &GlobalData::SetTotalEntertainGuest, &GlobalData::TotalEntertainGuest, 0,
     Kind::OnChange, "34:9"},
    {"KELMAR2_totalEntertainBraxil", &GlobalData::SetTotalEntertainBraxil, &GlobalData::TotalEntertainBraxil, 0,
     Kind::OnChange, "34:11"},
    {"KELMAR2_stockNpcShowNum", &GlobalData::SetStockNpcShowNum, &GlobalData::StockNpcShowNum, 0, Kind::OnChange,
     nullptr},
    {"KELMAR2_touziNpcShowNum", &GlobalData::SetTouziNpcShowNum, &GlobalData::TouziNpcShowNum, 0, Kind::OnChange,
     nullptr},
    {"KELMAR2_curGuagualeUp", &GlobalData::SetShopCurGuagualeUp, &GlobalData::ShopCurGuagualeUp, 0, Kind::FloorZero,
     nullptr},
    {"KELMAR2_curTouziRenUp", &GlobalData::SetShopCurTouziRenUp, &GlobalData::ShopCurTouziRenUp, 0, Kind::FloorZero,
     nullptr},
    {"KELMAR2_crizyNum", &GlobalData::SetCrizyNum, &GlobalData::CrizyNum, 0, Kind::Plain, nullptr},
    {"KELMAR2_dailyCanBuyCoinNum", &GlobalData::SetShopDailyCanBuyCoinNum, &GlobalData::ShopDailyCanBuyCoinNum, 2,
     Kind::FloorZero, nullptr},
    {"KELMAR2_dailyCanStockNum", &GlobalData::SetDailyCanStockNum, &GlobalData::DailyCanStockNum, 8, Kind::FloorZero,
     nullptr},
    {"KELMAR2_dailyCanBraxilNum", &GlobalData::SetDailyCanBraxilNum, &GlobalData::DailyCanBraxilNum, 8, Kind::FloorZero,
     nullptr},
    {"KELMAR2_dailyGuagualeNum", &GlobalData::SetDailyGuagualeNum, &GlobalData::DailyGuagualeNum, 0, Kind::Plain,
     nullptr},
    {"KELMAR2_guagualeCountdown", &GlobalData::SetGuagualeCountdown, &GlobalData::GuagualeCountdown, 0, Kind::FloorZero,
     nullptr},
    {"KELMAR2_guagualeFreeNum", &GlobalData::SetGugualeFreeNum, &GlobalData::GugualeFreeNum, 2, Kind::Plain, nullptr},
    {"KELMAR2_dayBattleNum", &GlobalData::SetDayBattleNum, &GlobalData::DayBattleNum, 0, Kind::Plain, nullptr},
    {"KELMAR2_dailyTousuNum", &GlobalData::SetDailyTousuNum, &GlobalData::DailyTousuNum, 0, Kind::OnChange, nullptr},
    {"KELMAR2_dailyEmergencyGonguanNum", &GlobalData::SetDailyEmergencyGonguanNum,
     &GlobalData::DailyEmergencyGonguanNum, 0, Kind::OnChange, nullptr},
    {"KELMAR2_dailyCanBuyBraxilNum", &GlobalData::SetShopDailyBuyBraxilNum, &GlobalData::ShopDailyBuyBraxilNum, 0,
     Kind::FloorZero, nullptr},
    {"KELMAR2_dailyBuyManagerNum", &GlobalData::SetShopDailyBuyManagerNum, &GlobalData::ShopDailyBuyManagerNum, 1,
     Kind::FloorZero, nullptr},
    {"KELMAR2_dailyCoinNotEnoughReceiveNum", &GlobalData::SetDailyCoinNotEnoughReceiveNum,
     &GlobalData::DailyCoinNotEnoughReceiveNum, 0, Kind::FloorZero, nullptr},
    {"KELMAR2_dailyViewADNum", &GlobalData::SetDailyViewADNum, &GlobalData::DailyViewADNum, 0, Kind::Plain, nullptr},
    {"KELMAR2_money", &GlobalData::SetDiamond, &GlobalData::Diamond, 0, Kind::Always, "2"},
};

struct BoolProperty {
    const char* key;
    void (*set)(bool);
    bool (*get)();
    bool defaultValue;
};

const BoolProperty kBools[] = {
    {"KELMAR2_ISSOUND", &GlobalData::SetIsSound, &GlobalData::IsSound, true},
    {"KELMAR2_ISMUSIC", &GlobalData::SetIsMusic, &GlobalData::IsMusic, true},
    {"KELMAR2_isGuideGuaguale", &GlobalData::SetIsGuideGuaguale, &GlobalData::IsGuideGuaguale, false},
    {"KELMAR2_isGuideZhubo", &GlobalData::SetIsGuideZhubo, &GlobalData::IsGuideZhubo, false},
    {"KELMAR2_isShowFiveStar", &GlobalData::SetIsShowFiveStar, &GlobalData::IsShowFiveStar, false},
    {"KELMAR2_isGuideManager", &GlobalData::SetIsGuideManager, &GlobalData::IsGuideManager, false},
    {"KELMAR2_isReceiveDailyLoginReward", &GlobalData::SetIsReceiveDailyLoginReward,
     &GlobalData::IsReceiveDailyLoginReward, false},
    {"KELMAR2_isNewUser", &GlobalData::SetIsNewUser, &GlobalData::IsNewUser, true},
};

struct TextProperty {
    const char* key;
    void (*set)(const std::string&);
    const std::string& (*get)();
};

const TextProperty kTexts[] = {
    {"KELMAR2_userId", &GlobalData::SetUserID, &GlobalData::UserID},
    {"KELMAR2_leaveTime", &GlobalData::SetLeaveTime, &GlobalData::LeaveTime},
    {"KELMAR2_nickname", &GlobalData::SetNickname, &GlobalData::Nickname},
};

struct GlobalDataTest : ::testing::Test {
    GameFixture game;
    engine::PrefsStore& Store() { return game.Store(); }
};

TEST_F(GlobalDataTest, NewProfileHasEveryDefaultAndSavesAGeneratedIdAndNicknameAtOnce) {
    GlobalData::Init();
    for (const auto& p : kInts) {
        EXPECT_EQ(p.get(), p.defaultValue) << p.key;
        EXPECT_FALSE(Store().HasKey(p.key)) << p.key;
    }
    for (const auto& p : kBools) {
        EXPECT_EQ(p.get(), p.defaultValue) << p.key;
        EXPECT_FALSE(Store().HasKey(p.key)) << p.key;
    }
    EXPECT_EQ(GlobalData::LeaveTime(), "");
    EXPECT_NE(GlobalData::UserID(), "");
    EXPECT_EQ(Store().GetString("KELMAR2_userId"), GlobalData::UserID());
    EXPECT_NE(GlobalData::Nickname(), "");
    EXPECT_EQ(Store().GetString("KELMAR2_nickname"), GlobalData::Nickname());
    EXPECT_EQ(GlobalData::StarMaxNum, 10);
    EXPECT_EQ(GlobalData::DailyMaxTaskNum, 4);
    EXPECT_EQ(GlobalData::GameSceneData_main.GameSceneID(), 0);
    EXPECT_EQ(GlobalData::GameSceneData_sub.GameSceneID(), 1);
    EXPECT_EQ(GlobalData::GameSceneData_sub.Coin(), BigNumber(3000));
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
    for (const auto& p : kInts) {
        p.set(5);
        game.events.Clear();
        Store().DeleteAll();
        p.set(-3);
        const int stored = p.kind == Kind::FloorZero ? 0 : -3;
        EXPECT_EQ(p.get(), stored) << p.key;
        EXPECT_EQ(Store().GetInt(p.key, 99), stored) << p.key;
        EXPECT_EQ(game.events.Events(), p.event ? Events{p.event} : Events{}) << p.key;

        game.events.Clear();
        Store().DeleteAll();
        p.set(stored);
        const bool again = p.kind != Kind::OnChange;
        EXPECT_EQ(Store().HasKey(p.key), again) << p.key;
        EXPECT_EQ(game.events.Events(), p.event && again ? Events{p.event} : Events{}) << p.key;
    }
    for (const auto& p : kBools) {
        p.set(!p.defaultValue);
        EXPECT_EQ(p.get(), !p.defaultValue) << p.key;
        EXPECT_EQ(Store().GetInt(p.key, 99), p.defaultValue ? 0 : 1) << p.key;
    }
    for (const auto& p : kTexts) {
        p.set("text");
        EXPECT_EQ(p.get(), "text") << p.key;
        EXPECT_EQ(Store().GetString(p.key), "text") << p.key;
    }
}

TEST_F(GlobalDataTest, LoweringDiamondsPlaysTheDiamondSoundBeforeAnnouncing) {
    GlobalData::Init();
    engine::RecordingAudioBackend& audio = game.AddSoundController();
    std::vector<std::string> order;
    size_t heardBefore = 0;
    auto listener = game.bus.AddListener(ObserverConfig::diamond_change, [&] {
        const auto played = audio.Played();
        order.insert(order.end(), played.begin() + static_cast<std::ptrdiff_t>(heardBefore), played.end());
        order.push_back("2");
    });
    const struct {
        int from;
        int to;
        std::vector<std::string> heard;
    } cases[] = {
        {10, 20, {"2"}},
        {20, 5, {"sound/diamond", "2"}},
        {5, 5, {"2"}},
    };
    for (const auto& c : cases) {
        GlobalData::SetDiamond(c.from);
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
    GlobalData::SetDiamond(10);
    GlobalData::SetDiamond(0);
    EXPECT_TRUE(audio.Played().empty());
}

TEST_F(GlobalDataTest, FirstFrenzyRaisesTheStarMeterAtOnceAndInLaterRuns) {
    GlobalData::Init();
    GlobalData::SetCrizyNum(1);
    EXPECT_EQ(GlobalData::StarMaxNum, 20);
    GlobalData::Reset();
    GlobalData::Init();
    EXPECT_EQ(GlobalData::StarMaxNum, 20);
}

TEST_F(GlobalDataTest, DailyResetRestoresEveryDailyCounterAndLeavesTheNewPlayerFlag) {
    GlobalData::Init();
    for (const auto& p : kInts)
        p.set(7);
    GlobalData::SetIsReceiveDailyLoginReward(true);
    GlobalData::SetIsNewUser(true);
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
        EXPECT_EQ(Store().GetInt(key, -1), isDaily ? field.defaultValue : away(field)) << key;
    }
    EXPECT_EQ(daily, 14);
}

TEST_F(GlobalDataTest, LoadDailyReadsTheStoredCountersWithoutEvents) {
    GlobalData::Init();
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
    for (const auto& p : kInts)
        Store().SetString(p.key, "broken");
    for (const auto& p : kBools)
        Store().SetString(p.key, "broken");
    Store().SetInt("KELMAR2_leaveTime", 3);
    Store().SetFloat("KELMAR2_userId", 1.5f);
    GlobalData::Init();
    for (const auto& p : kInts)
        EXPECT_EQ(p.get(), p.defaultValue) << p.key;
    for (const auto& p : kBools)
        EXPECT_EQ(p.get(), p.defaultValue) << p.key;
    EXPECT_EQ(GlobalData::LeaveTime(), "");
    EXPECT_NE(GlobalData::UserID(), ""); // a fresh one, saved over the damaged value
    EXPECT_EQ(Store().GetString("KELMAR2_userId"), GlobalData::UserID());
}

TEST_F(GlobalDataTest, OnlyOneReadsAsTrueAndAnotherIntIsDamage) {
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
    // Distinct values, each within its key's bounds: a scene id must name a scene (another one is replaced by the
    // main scene's at start), and a count with a top of its own stays below it.
    const auto valueOf = [](const IntProperty& p, int distinct) {
        static const std::map<std::string_view, int> within{
            {"KELMAR2_curGameSceneID", 1},           {"KELMAR2_guideStep", 6},          {"KELMAR2_loginRewardDay", 3},
            {"KELMAR2_noviceGiftBagCountdown", 754}, {"KELMAR2_dailyCanBuyCoinNum", 1}, {"KELMAR2_dailyCanStockNum", 5},
            {"KELMAR2_dailyCanBraxilNum", 4},        {"KELMAR2_dailyBuyManagerNum", 0}};
        const auto found = within.find(p.key);
        return found == within.end() ? distinct : found->second;
    };
    testing_support::TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    std::string userId;
    {
        GameFixture game(TestWorld::Start(), std::make_unique<engine::SqlitePrefsStore>(file));
        game.StartGame();
        int value = 100;
        for (const auto& p : kInts)
            p.set(valueOf(p, ++value));
        for (const auto& p : kBools)
            p.set(!p.defaultValue);
        GlobalData::SetLeaveTime("2024/03/15 09:00:00");
        GlobalData::SetNickname("老板");
        userId = GlobalData::UserID();
        for (GameSceneData* scene : {&GlobalData::GameSceneData_main, &GlobalData::GameSceneData_sub}) {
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
    GlobalData::LoadDaily();
    int value = 100;
    for (const auto& p : kInts)
        EXPECT_EQ(p.get(), valueOf(p, ++value)) << p.key;
    for (const auto& p : kBools)
        EXPECT_EQ(p.get(), !p.defaultValue) << p.key;
    EXPECT_EQ(GlobalData::LeaveTime(), "2024/03/15 09:00:00");
    EXPECT_EQ(GlobalData::Nickname(), "老板");
    EXPECT_EQ(GlobalData::UserID(), userId);
    for (GameSceneData* scene : {&GlobalData::GameSceneData_main, &GlobalData::GameSceneData_sub}) {
        const int id = scene->GameSceneID();
        scene->LoadDaily();
        EXPECT_EQ(scene->Coin().ToString(), BigNumber(1234 + id).ToString());
        EXPECT_EQ(scene->TotalCoin().ToString(), BigNumber(5678 + id).ToString());
        EXPECT_EQ(scene->Happy(), 400 + id);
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

} // namespace
