/*
 * Tests the saved state of one game scene: coins, reputation, timed boosts, title, advert count
 * and daily values. A test calls a setter and compares the value in memory, the events sent on the
 * bus in their order, and what reached the prefs store. The fixture's scene has id 0, which ends
 * its save keys, and is loaded by Init before the test body. Where one write must be seen alone,
 * the recorded events and the store are emptied first, because setting the starting value may
 * leave traces in both.
 */
#include "core/GameSceneData.h"

#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "floor/ReputationTable.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// The stored form keeps 15 significant digits, so stored coins are compared by their display text.
std::string Stored(const std::string& key) {
    // The fallback is -1, so a key that was not written cannot be mistaken for a stored zero.
    return LocalSave::LoadData_BigNumber(key, BigNumber(-1)).ToString();
}

struct GameSceneDataTest : ::testing::Test {
    GameFixture game;
    GameSceneData scene{0};

    GameSceneDataTest() { scene.Init(); }
    engine::PrefsStore& Store() { return game.Store(); }
};

TEST_F(GameSceneDataTest, FreshStateStartsWithItsDefaults) {
    EXPECT_EQ(scene.Coin(), BigNumber(3000));
    EXPECT_EQ(scene.TotalCoin(), BigNumber());
    EXPECT_EQ(scene.Happy(), 100);
    EXPECT_EQ(scene.CurHappyStage(), 3);
    EXPECT_EQ(scene.CurHappyProfitPercent(), 0);
    EXPECT_EQ(scene.CurFactoryID(), 1);
    EXPECT_EQ(scene.CurTitleID(), 1);
    EXPECT_EQ(scene.DoubleTime(), 0);
    EXPECT_EQ(scene.MishuTime(), 0);
    EXPECT_EQ(scene.LeaveGameSceneTime(), "");
}

TEST_F(GameSceneDataTest, CoinChangeAnnouncesGainAndOldBeforeItIsSaved) {
    const struct {
        int from;
        int to;
        bool announced;
        int gain;
    } cases[] = {
        {100, 40, true, 0},   // a decrease gains 0
        {100, 150, true, 50}, //
        {100, 100, false, 0}, // the same amount sends and saves nothing
    };
    for (const auto& c : cases) {
        scene.SetCoin(BigNumber(c.from));
        Store().DeleteAll();
        game.events.Clear();
        std::vector<std::string> storedDuringEvent;
        auto listener = game.bus.AddListener(ObserverConfig::coin_change, [&](const BigNumber&, const BigNumber&) {
            // Reads the store while the event is being sent; "none" shows that the save comes
            // after the listeners have run.
            storedDuringEvent.push_back(Store().GetString("KELMAR2_Coin_0", "none"));
        });
        scene.SetCoin(BigNumber(c.to));
        EXPECT_EQ(scene.Coin(), BigNumber(c.to));
        if (!c.announced) {
            EXPECT_TRUE(game.events.Events().empty()) << c.from << "->" << c.to;
            EXPECT_FALSE(Store().HasKey("KELMAR2_Coin_0")) << c.from << "->" << c.to;
            continue;
        }
        ASSERT_EQ(game.events.CoinChanges().size(), 1u);
        // The first value is the gain and the second the amount before the change: 100 to 40 sends
        // 0 and 100, 100 to 150 sends 50 and 100.
        EXPECT_EQ(game.events.CoinChanges()[0].first.ToString(), BigNumber(c.gain).ToString());
        EXPECT_EQ(game.events.CoinChanges()[0].second, BigNumber(c.from));
        EXPECT_EQ(storedDuringEvent, std::vector<std::string>{"none"});
        EXPECT_EQ(Stored("KELMAR2_Coin_0"), BigNumber(c.to).ToString());
    }
}

TEST_F(GameSceneDataTest, ListenerThatSetsTheCoinsAgainKeepsItsValueOnDisk) {
    bool reentered = false;
    auto listener = game.bus.AddListener(ObserverConfig::coin_change, [&](const BigNumber&, const BigNumber&) {
        if (reentered) return;
        reentered = true;
        // This nested call sets and saves 7 while the outer one is still announcing 500. The outer
        // save that follows must write the current coins; writing its own argument would leave 500
        // on disk and 7 in memory.
        scene.SetCoin(BigNumber(7));
    });
    scene.SetCoin(BigNumber(500));
    EXPECT_EQ(scene.Coin(), BigNumber(7));
    EXPECT_EQ(Stored("KELMAR2_Coin_0"), BigNumber(7).ToString());
}

TEST_F(GameSceneDataTest, SilentAddsSaveEvenNothingAndNeverAnnounce) {
    // Unlike SetCoin with an unchanged amount, adding nothing still writes the key, here with the
    // default 3000.
    scene.AddCoinNoObserver(BigNumber());
    scene.AddTotalCoinNoObserver(BigNumber(25));
    EXPECT_TRUE(game.events.Events().empty());
    EXPECT_EQ(Stored("KELMAR2_Coin_0"), BigNumber(3000).ToString());
    EXPECT_EQ(Stored("KELMAR2_totalCoin_0"), BigNumber(25).ToString());
}

TEST_F(GameSceneDataTest, TotalCoinAnnouncesAndSavesOnlyAChange) {
    // The total is already 0, so this is no change.
    scene.SetTotalCoin(BigNumber());
    EXPECT_TRUE(game.events.Events().empty());
    EXPECT_FALSE(Store().HasKey("KELMAR2_totalCoin_0"));
    scene.SetTotalCoin(BigNumber(9));
    EXPECT_EQ(game.events.Events(), Events{"7"});
    EXPECT_EQ(Stored("KELMAR2_totalCoin_0"), BigNumber(9).ToString());
}

TEST_F(GameSceneDataTest, ReputationIsClampedAndAnnouncesDirectionStageAndAchievement) {
    const struct {
        int from;
        int to;
        // The value is clamped to 0 through 9999 before it is compared: 60 to -5 is a drop of 60
        // and not 65, and 9999 to 12000 is no change at all.
        int stored;
        int down;
        int stage;
        // 25_1 tells of a new stage and comes first, 25 of the change itself, both with 1 for up
        // and -1 for down; 34:25 is the achievement. 100 to 95 leaves stage 3 for stage 2 and so
        // sends all three.
        Events events;
    } cases[] = {
        {100, 95, 95, 5, 2, {"25_1:-1", "25:-1", "34:25"}}, // into the row below
        {150, 120, 120, 30, 3, {"25:-1", "34:25"}},         // same row: no stage event
        {100, 12000, 9999, 0, 4, {"25_1:1", "25:1", "34:25"}},
        {60, -5, 0, 60, 1, {"25_1:-1", "25:-1", "34:25"}},
        {120, 120, 120, 0, 3, {}}, // unchanged: nothing saved or sent
        {9999, 12000, 9999, 0, 4, {}},
    };
    for (const auto& c : cases) {
        scene.SetHappy(c.from);
        game.events.Clear();
        Store().DeleteAll();
        scene.SetHappy(c.to);
        EXPECT_EQ(scene.Happy(), c.stored) << c.from << "->" << c.to;
        EXPECT_EQ(scene.HappyDown(), c.down) << c.from << "->" << c.to;
        EXPECT_EQ(scene.CurHappyStage(), c.stage) << c.from << "->" << c.to;
        EXPECT_EQ(game.events.Events(), c.events) << c.from << "->" << c.to;
        EXPECT_EQ(Store().HasKey("KELMAR2_happy_0"), !c.events.empty()) << c.from << "->" << c.to;
    }
}

TEST_F(GameSceneDataTest, ReputationStageGivesTheProfitPercent) {
    scene.SetHappy(20);
    EXPECT_EQ(scene.CurHappyProfitPercent(), -30);
    scene.SetHappy(400);
    // The percent follows the stage: -30 at 20, 0 at the default 100, 10 at 400.
    EXPECT_EQ(scene.CurHappyProfitPercent(), 10);
}

TEST_F(GameSceneDataTest, ReputationWithoutTableRowsHasStageAndPercentZero) {
    // An empty list replaces the rows, so no row can match. The reputation itself must still be
    // kept.
    ReputationTable::Instance().Initialize(R"({"itemList": []})");
    engine::LogCapture log;
    scene.SetHappy(400);
    EXPECT_EQ(scene.Happy(), 400);
    EXPECT_EQ(scene.CurHappyStage(), 0);
    EXPECT_EQ(scene.CurHappyProfitPercent(), 0);
    EXPECT_TRUE(log.Contains("Can't get reputation meta info"));
}

// One timed boost with its setter, getter, save key and event ids, so that the same cases run on
// both the double and the secretary boost.
struct Boost {
    const char* name;
    std::function<void(GameSceneData&, int)> set;
    std::function<int(const GameSceneData&)> get;
    const char* key;
    const char* begin;
    const char* end;
    const char* change;
};

TEST_F(GameSceneDataTest, BoostsAnnounceBeginEndAndEveryChange) {
    const Boost boosts[] = {
        {"double", &GameSceneData::SetDoubleTime, &GameSceneData::DoubleTime, "KELMAR2_doubleTime_0", "3", "4", "5"},
        {"secretary", &GameSceneData::SetMishuTime, &GameSceneData::MishuTime, "KELMAR2_mishuTime_0", "3_1", "4_1",
         "5_1"},
    };
    // What a step must send: begin when the time leaves 0 upward, end when it falls to 0, each
    // followed by the change event. Going from 0 to -5 still sends and saves a change, though the
    // stored time stays 0.
    enum Sent { Change, BeginChange, EndChange, Nothing };
    const struct {
        int from;
        int to;
        int stored;
        Sent sent;
    } cases[] = {
        {0, 900, 900, BeginChange}, {900, 899, 899, Change},
        {1, 0, 0, EndChange},       {0, -5, 0, Change}, // stored as 0, no begin and no end
        {5, -5, 0, EndChange},      {42, 42, 42, Nothing},
    };
    for (const Boost& boost : boosts) {
        for (const auto& c : cases) {
            boost.set(scene, c.from);
            game.events.Clear();
            Store().DeleteAll();
            boost.set(scene, c.to);
            const Events expected = c.sent == Nothing       ? Events{}
                                    : c.sent == Change      ? Events{boost.change}
                                    : c.sent == BeginChange ? Events{boost.begin, boost.change}
                                                            : Events{boost.end, boost.change};
            EXPECT_EQ(boost.get(scene), c.stored) << boost.name << " " << c.from << "->" << c.to;
            EXPECT_EQ(game.events.Events(), expected) << boost.name << " " << c.from << "->" << c.to;
            // The stored times in these cases are 0 or more, so -1 means that the key was not
            // written.
            EXPECT_EQ(Store().GetInt(boost.key, -1), c.sent == Nothing ? -1 : c.stored) << boost.name;
        }
    }
}

TEST_F(GameSceneDataTest, TitleZeroIsStoredAndReadAsTheFirstTitle) {
    scene.SetCurTitleID(0);
    EXPECT_EQ(scene.CurTitleID(), 1);
    EXPECT_EQ(Store().GetInt("KELMAR2_curTitleID_0"), 1);
    // Puts the 0 in the store without the setter, so that the correction made on loading is tested
    // as well.
    Store().SetInt("KELMAR2_curTitleID_0", 0);
    scene.Init();
    EXPECT_EQ(scene.CurTitleID(), 1);
}

TEST_F(GameSceneDataTest, AdvertCountAnnouncesItsAchievementOnEveryWrite) {
    scene.SetAdsNum(0);
    // The second call changes nothing and still announces, unlike the coin setter.
    scene.SetAdsNum(0);
    EXPECT_EQ(game.events.Events(), (Events{"34:26", "34:26"}));
    EXPECT_EQ(Store().GetInt("KELMAR2_adsNum_0", -1), 0);
}

TEST_F(GameSceneDataTest, DailyValuesAreResetThroughTheirSettersAndReadOnlyByLoadDaily) {
    scene.SetDailyTaskNum(3);
    scene.SetIsReceiveDailyTask(true);
    GameSceneData reloaded{0};
    reloaded.Init();
    // Init leaves the daily count at 0 although 3 is stored; it takes LoadDaily to read it.
    EXPECT_EQ(reloaded.DailyTaskNum(), 0);
    reloaded.LoadDaily();
    EXPECT_EQ(reloaded.DailyTaskNum(), 3);
    EXPECT_TRUE(reloaded.IsReceiveDailyTask());
    reloaded.HandleCrossDay();
    // 0 rather than the fallback -1: the reset writes the keys and does not just change memory.
    EXPECT_EQ(Store().GetInt("KELMAR2_dailyTaskNum_0", -1), 0);
    EXPECT_EQ(Store().GetInt("KELMAR2_isReceiveDailyTask_0", -1), 0);
}

TEST_F(GameSceneDataTest, EachSceneKeepsItsValuesUnderItsOwnKeys) {
    GameSceneData second{1};
    second.Init();
    second.SetCoin(BigNumber(77));
    second.SetCurFactoryID(4);
    second.SetLeaveGameSceneTime("2024/03/15 10:00:00");
    EXPECT_EQ(Stored("KELMAR2_Coin_1"), BigNumber(77).ToString());
    EXPECT_EQ(Store().GetInt("KELMAR2_curFactoryID_1"), 4);
    EXPECT_EQ(Store().GetString("KELMAR2_leaveSceneTime_1"), "2024/03/15 10:00:00");
    // Scene 1 saved a factory id, and the same key for scene 0 must not appear.
    EXPECT_FALSE(Store().HasKey("KELMAR2_curFactoryID_0"));
}

TEST_F(GameSceneDataTest, DamagedStoredValuesReadAsTheirDefaults) {
    Store().SetString("KELMAR2_Coin_0", "lots");
    Store().SetString("KELMAR2_totalCoin_0", "1.5|x");
    Store().SetString("KELMAR2_happy_0", "kind");
    Store().SetString("KELMAR2_curFactoryID_0", "three");
    // A number under a key that is read as text counts as damage too.
    Store().SetInt("KELMAR2_leaveSceneTime_0", 12);
    engine::LogCapture log;
    scene.Init();
    EXPECT_EQ(scene.Coin(), BigNumber(3000));
    EXPECT_EQ(scene.TotalCoin(), BigNumber());
    EXPECT_EQ(scene.Happy(), 100);
    EXPECT_EQ(scene.CurFactoryID(), 1);
    EXPECT_EQ(scene.LeaveGameSceneTime(), "");
    EXPECT_TRUE(log.Contains("KELMAR2_Coin_0"));
}

} // namespace
