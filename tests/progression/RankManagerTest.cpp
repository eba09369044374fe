/*
 * Drives the wealth ladder through ProgressionFixture, whose four rivals leave the player as entry
 * 5. Init builds the ladder from the table and the save; from then on each announced change of the
 * lifetime coins sorts it again, and the tests read the outcome from the ladder, the recorded bus
 * events and the page requests. Init sends an event of its own, so tests that compare events after
 * it clear them first. Buy-outs go by place, while the bought-out flag is stored by rival id.
 * Restart tests hand the saved store to a second fixture.
 */
#include "progression/RankManager.h"
#include "progression/RankTable.h"

#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/SqlitePrefsStore.h"
#include "tests/economy/Amounts.h"
#include "tests/progression/ProgressionFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

// Builds the event as the fixture records it, with "47:" in front of the announced line. The
// nickname is read at the time of the call, so the expected text follows whatever name is stored
// then.
std::string OvertakeLine(const std::string& rival, int place) {
    return "47:恭喜<color=#00FFFFFF>" + GlobalData::Nickname() + "</color>超过<color=#FFFFFFFF>" + rival +
           "</color>在KELMAR排行榜上升到<color=#ff0000ff>" + std::to_string(place) + "</color>名!";
}

TEST(RankManager, FirstStartPutsThePlayerLastAndStoresNothingButTheWealth) {
    ProgressionFixture f;
    f.ranks->Init();

    EXPECT_EQ(f.Ladder(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(f.ranks->GetMyCoinRank(), 5);
    EXPECT_EQ(f.ranks->GetMyRankData()->ID(), 5);
    EXPECT_EQ(f.Events(), (std::vector<std::string>{"36"}));
    // The places of the rivals are not written at the first start, but the player's wealth is,
    // under id 5: the number of rows plus one.
    EXPECT_FALSE(f.game.Store().HasKey("KELMAR2_coinRank_1_0"));
    EXPECT_TRUE(f.game.Store().HasKey("KELMAR2_coinNum_5_0"));
}

TEST(RankManager, PlayerWealthIsTheLiveLifetimeTotalWhateverWasStored) {
    ProgressionFixture f;
    // A stale amount is planted so that reading the save instead of the live total would give 999,
    // not 40.
    LocalSave::SaveData_BigNumber("KELMAR2_coinNum_5_0", BigNumber(999));
    f.Scene().AddTotalCoinNoObserver(BigNumber(40));
    f.ranks->Init();
    EXPECT_TRUE(AmountNear(f.ranks->GetMyRankData()->CoinNum(), 40));

    // Added without an announcement, so nothing sorts or refreshes the ladder; 40 + 2 = 42 shows
    // that the wealth is read from the scene at each call.
    f.Scene().AddTotalCoinNoObserver(BigNumber(2));
    EXPECT_TRUE(AmountNear(f.ranks->GetMyRankData()->CoinNum(), 42));
    EXPECT_EQ(f.ranks->GetRankData_id(2)->CoinNum(), BigNumber(500));
}

// One change of the lifetime coins, from 0, after the tutorial.
struct Climb {
    int total;
    int place;
    std::vector<int> ladder;
    const char* overtaken; // null: no climb
};

TEST(RankManager, ClimbAnnouncesOnceNamingTheRivalJustBelow) {
    const std::vector<Climb> cases{
        {50, 5, {1, 2, 3, 4, 5}, nullptr},
        {100, 5, {1, 2, 3, 4, 5}, nullptr}, // equal to the poorest rival: not above it
        {101, 4, {1, 2, 3, 5, 4}, "丁"},
        {600, 2, {1, 5, 2, 3, 4}, "乙"}, // three places at once
        {5000, 1, {5, 1, 2, 3, 4}, "甲"},
    };
    // A fresh fixture for each case makes every climb start from 0 coins at place 5.
    for (const Climb& c : cases) {
        SCOPED_TRACE(c.total);
        ProgressionFixture f;
        f.ranks->Init();
        // Drops the "36" sent by Init, so the lists below hold only what the change of coins
        // causes.
        f.ClearEvents();

        f.SetTotal(std::to_string(c.total));

        EXPECT_EQ(f.Ladder(), c.ladder);
        EXPECT_EQ(f.ranks->GetMyCoinRank(), c.place);
        if (!c.overtaken) {
            // Without a climb the ladder is still refreshed and the quests are still asked to
            // check, but there is no message, no red dot and no page.
            EXPECT_EQ(f.Events(), (std::vector<std::string>{"36", "30"}));
            EXPECT_TRUE(PageRequests().empty());
            continue;
        }
        // The order counts as well: the message comes first, then "17" and the red dot, and the
        // same "36" and "30" as without a climb close the list. With 600 coins three rivals are
        // passed, yet there is one message, naming 乙 (500), now just below place 2.
        EXPECT_EQ(f.Events(),
                  (std::vector<std::string>{OvertakeLine(c.overtaken, c.place), "17", "28:5:1", "36", "30"}));
        ASSERT_EQ(f.PageNames(), (PageNameList{PageConfig::PageRankBuyRemind}));
        EXPECT_EQ(std::get<std::string>(PageRequests()[0].args.at(0)), c.overtaken);
        // Places count from 1 and the vector from 0.
        for (int place = 1; place <= 5; ++place)
            EXPECT_EQ(f.ranks->GetRankData_rank(place)->ID(), c.ladder[place - 1]);
    }
}

// With no rows the player would be entry 1 and its lifetime total stored as rival 1's wealth, which later runs
// with the table back would keep.
TEST(RankManager, ARunWithoutRankRowsStoresNothingThatARunWithTheShippedTableReads) {
    const testing_support::TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    {
        // The block ends the first run, so its store is closed before the same file is opened
        // again to look for stray keys.
        engine::LogCapture log;
        ProgressionFixture f(std::make_unique<engine::SqlitePrefsStore>(save), R"({"itemList": []})");
        f.ranks->Init();
        f.SetTotal("777");
        EXPECT_TRUE(f.ranks->RankList().empty());
        EXPECT_EQ(f.ranks->GetMyRankData(), nullptr);
        // Place 0 means that there is no ladder, since real places start at 1.
        EXPECT_EQ(f.ranks->GetMyCoinRank(), 0);
        EXPECT_TRUE(log.Contains("the rank table has no rows"));
    }
    {
        const engine::SqlitePrefsStore store(save);
        EXPECT_FALSE(store.HasKey("KELMAR2_coinNum_1_0"));
        EXPECT_FALSE(store.HasKey("KELMAR2_coinRank_1_0"));
    }
    std::ifstream file(std::string(KELMAR2_SOURCE_DIR) + "/resources/json/rank.json");
    const std::string shipped{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // `shipped` must outlive the constructor, which receives only a pointer to its characters.
    ProgressionFixture f(std::make_unique<engine::SqlitePrefsStore>(save), shipped.c_str());
    f.ranks->Init();
    const RankInfo* first = RankTable::Instance().GetRankInfo(1);
    ASSERT_NE(first, nullptr);
    // Rival 1 must have the wealth of its row. A leftover amount under its id, such as the 777 of
    // the first run, would show here.
    EXPECT_EQ(f.ranks->GetRankData_id(1)->CoinNum(), BigNumber(first->num));
    EXPECT_EQ(f.ranks->GetMyRankData()->ID(), static_cast<int>(RankTable::Instance().Rows().size()) + 1);
    // The lifetime total itself did survive the first run, so the save was really used.
    EXPECT_TRUE(AmountNear(f.ranks->GetMyRankData()->CoinNum(), 777));
}

TEST(RankManager, ClimbDuringTheTutorialOnlyAsksTheQuestsToCheck) {
    ProgressionFixture f;
    // Puts the stage back below the 11 set by the fixture, before the coins change. The climb to
    // place 2 still happens, but without message, red dot or page.
    GlobalData::SetGuideStage(10);
    f.ranks->Init();
    f.ClearEvents();

    f.SetTotal("600");

    EXPECT_EQ(f.ranks->GetMyCoinRank(), 2);
    EXPECT_EQ(f.Events(), (std::vector<std::string>{"36", "30"}));
    EXPECT_TRUE(PageRequests().empty());
}

TEST(RankManager, ClimbLeavesTheRedDotAloneWhileTheLadderPageIsShownOrNothingIsLeftToBuy) {
    ProgressionFixture f;
    f.ranks->Init();
    f.ClearEvents();
    // With the ladder page shown, the climb past 丁 (150 over 100) sends the same events as usual
    // except "28:5:1".
    f.pages->ShowPage(PageConfig::PageRank);
    f.SetTotal("150");
    EXPECT_EQ(f.Events(), (std::vector<std::string>{OvertakeLine("丁", 4), "17", "36", "30"}));

    // Takes the ladder page away, so the second climb can miss the red dot only because nothing is
    // left to buy.
    ForgetPageRequests();
    f.ranks->GetRankData_id(4)->SetIsSaled_coin(true);
    f.ranks->GetRankData_id(3)->SetIsSaled_coin(true);
    f.ClearEvents();
    f.SetTotal("250"); // past 丙, and both rivals below are bought out
    EXPECT_EQ(f.Events(), (std::vector<std::string>{OvertakeLine("丙", 3), "17", "36", "30"}));
    EXPECT_FALSE(f.ranks->CheckRankRedDot());
}

TEST(RankManager, EqualWealthKeepsTheStoredOrderThroughEveryResort) {
    const char* ties = R"({"itemList": [
        {"id": 1, "name": "甲", "num": "500"}, {"id": 2, "name": "乙", "num": "500"},
        {"id": 3, "name": "丙", "num": "500"}, {"id": 4, "name": "丁", "num": "100"}]})";
    ProgressionFixture f(nullptr, ties);
    // Rivals 1, 2 and 3 all have 500 and are stored at places 3, 1 and 2, so the ladder must read
    // 2, 3, 1. Rival 4 has no stored place, and its 100 puts it below them.
    LocalSave::SaveData_int("KELMAR2_coinRank_1_0", 3);
    LocalSave::SaveData_int("KELMAR2_coinRank_2_0", 1);
    LocalSave::SaveData_int("KELMAR2_coinRank_3_0", 2);
    f.ranks->Init();
    EXPECT_EQ(f.Ladder(), (std::vector<int>{2, 3, 1, 4, 5}));

    // Every total sorts the ladder again, so a sort that let equal entries swap would break the
    // order sooner or later. At 500 the player ties with the three and stays below them, at place
    // 4.
    for (const char* total : {"100", "250", "400", "500"}) { // ties 丁 first, the three at the end
        f.SetTotal(total);
        EXPECT_EQ(f.ranks->GetRankData_rank(1)->ID(), 2);
        EXPECT_EQ(f.ranks->GetRankData_rank(2)->ID(), 3);
        EXPECT_EQ(f.ranks->GetRankData_rank(3)->ID(), 1);
    }
    EXPECT_EQ(f.Ladder(), (std::vector<int>{2, 3, 1, 5, 4}));
}

// A buy-out of the rival at `place` with the player at place 3 (300 lifetime coins).
struct BuyOut {
    const char* name;
    int coin;
    int place;
    // Expected of both CanSale and SaleRank, which must agree.
    bool paid;
    int coinAfter;
};

TEST(RankManager, BuyOutPaysOnlyForARivalBelowThePlayerWithinReach) {
    // With 300 coins the player has 甲 (1000) and 乙 (500) above, 丙 (price 1b) at place 4 and 丁
    // (price 20) at place 5. So 1000 - 20 leaves 980, and "1b" costs 1: 10 - 1 leaves 9.
    const std::vector<BuyOut> cases{
        {"below, affordable", 1000, 5, true, 980},       {"below, exactly the price", 20, 5, true, 0},
        {"below, price written with b", 10, 4, true, 9}, {"below, one coin short", 19, 5, false, 19},
        {"above the player", 100000, 2, false, 100000},  {"the player's own place", 100000, 3, false, 100000},
        {"no such place", 100000, 9, false, 100000},
    };
    for (const BuyOut& c : cases) {
        SCOPED_TRACE(c.name);
        ProgressionFixture f;
        f.ranks->Init();
        f.SetTotal("300");
        f.Scene().SetCoin(BigNumber(c.coin));
        ASSERT_EQ(f.ranks->GetMyCoinRank(), 3);
        const RankData* rival = f.ranks->GetRankData_rank(c.place);
        // Place 9 has no entry, so the id falls back to 0, for which the flag checks below must
        // find nothing. The id is taken before the sale so that those checks look at the same
        // rival.
        const int rid = rival ? rival->ID() : 0;
        f.ClearEvents();

        // Asked before SaleRank, because a completed sale changes the answer.
        EXPECT_EQ(f.ranks->CanSale(c.place), c.paid);
        EXPECT_EQ(f.ranks->SaleRank(c.place), c.paid);

        EXPECT_TRUE(AmountNear(f.Scene().Coin(), c.coinAfter));
        EXPECT_EQ(f.ranks->IsSaled_id(rid), c.paid);
        EXPECT_EQ(LocalSave::LoadData_bool("KELMAR2_isSaled_coin_" + std::to_string(rid) + "_0", false), c.paid);
        // A paid buy-out sends only the sale event with the place, and a refused one sends
        // nothing.
        EXPECT_EQ(f.Events(),
                  c.paid ? std::vector<std::string>{"39:" + std::to_string(c.place)} : std::vector<std::string>{});
        EXPECT_EQ(ActiveEffects("SpendCoin"), c.paid ? 1 : 0);
        EXPECT_EQ(f.ranks->GetBuyNum(), c.paid ? 1 : 0);
    }
}

TEST(RankManager, SecondBuyOutOfTheSameRivalChargesNothing) {
    ProgressionFixture f;
    f.ranks->Init();
    f.SetTotal("300");
    f.Scene().SetCoin(BigNumber(1000));
    ASSERT_TRUE(f.ranks->SaleRank(4));
    f.ClearEvents();

    // The rival is still below the player and 999 coins would cover the price of 1, so only the
    // bought-out flag can refuse the sale.
    EXPECT_FALSE(f.ranks->SaleRank(4));

    EXPECT_TRUE(AmountNear(f.Scene().Coin(), 999));
    EXPECT_TRUE(f.Events().empty());
    EXPECT_EQ(f.ranks->GetBuyNum(), 1);
}

TEST(RankManager, BoughtOutRivalKeepsItsPlaceAndWealthAndLeavesTheRedDot) {
    ProgressionFixture f;
    f.ranks->Init();
    f.SetTotal("150");
    ASSERT_TRUE(f.ranks->CheckRankRedDot());
    // Place 5 holds 丁, the only rival below the player, so buying it out leaves nothing to buy and
    // the red dot condition ends.
    ASSERT_TRUE(f.ranks->SaleRank(5));

    EXPECT_EQ(f.Ladder(), (std::vector<int>{1, 2, 3, 5, 4}));
    EXPECT_EQ(f.ranks->GetRankData_id(4)->CoinNum(), BigNumber(100));
    EXPECT_FALSE(f.ranks->CheckRankRedDot());
    // Another change of coins sorts the ladder again, and the bought-out rival must still be in
    // it.
    f.SetTotal("160");
    EXPECT_EQ(f.Ladder(), (std::vector<int>{1, 2, 3, 5, 4}));
}

TEST(RankManager, LadderBuyOutsAndPassWealthSurviveARestart) {
    auto f = std::make_unique<ProgressionFixture>();
    f->ranks->Init();
    f->SetTotal("600");
    // SaleRank takes a place, not an id. At 600 coins the ladder is 1, 5, 2, 3, 4, so place 4 is
    // rival 3, and that is the flag checked after the restart.
    ASSERT_TRUE(f->ranks->SaleRank(4));
    f->ranks->GetMyRankData()->SetCoinNum_old(BigNumber(77));
    // The store belongs to the first fixture, so it is copied before reset destroys it. The cast
    // holds only while a fixture given no store uses a MemoryPrefsStore.
    auto saved = std::make_unique<engine::MemoryPrefsStore>(static_cast<engine::MemoryPrefsStore&>(f->game.Store()));
    // The first game goes before the second starts, since both are reached through the same static
    // managers.
    f.reset();

    f = std::make_unique<ProgressionFixture>(std::move(saved));
    f->ranks->Init();

    EXPECT_EQ(f->Ladder(), (std::vector<int>{1, 5, 2, 3, 4}));
    EXPECT_TRUE(f->ranks->IsSaled_id(3));
    EXPECT_FALSE(f->ranks->IsSaled_id(4));
    EXPECT_TRUE(AmountNear(f->ranks->GetMyRankData()->CoinNum_old(), 77));
    EXPECT_TRUE(AmountNear(f->ranks->GetMyRankData()->CoinNum(), 600));
    EXPECT_EQ(f->Events(), (std::vector<std::string>{"36"})); // the stored place is no climb
}

} // namespace

TEST(RankManager, TheNeighboursOfThePlayerAndTheBoughtOutFlagByPlace) {
    ProgressionFixture f;
    f.ranks->Init();
    // Counts the rivals in the table only; the player's entry comes on top, which is why the last
    // place is 5.
    EXPECT_EQ(RankTable::Instance().GetRankConfigCount(), 4);
    ASSERT_EQ(f.ranks->GetMyCoinRank(), 5);
    ASSERT_NE(f.ranks->GetMyUpRankData(), nullptr);
    EXPECT_EQ(f.ranks->GetMyUpRankData()->CoinRank(), 4);
    // The argument is the distance below the player, so 0 is the player's own entry and 1 from the
    // last place runs off the ladder.
    EXPECT_EQ(f.ranks->GetMyDownRankData(0), f.ranks->GetMyRankData());
    EXPECT_EQ(f.ranks->GetMyDownRankData(1), nullptr);

    f.Scene().AddTotalCoinNoObserver(BigNumber(5000));
    // The coins above were added without an announcement, so the handler is called by hand to sort
    // the ladder. With 5000 against 1000 the player reaches place 1 and has nobody above.
    f.ranks->onHandleTotalCoinChange();
    ASSERT_EQ(f.ranks->GetMyCoinRank(), 1);
    EXPECT_EQ(f.ranks->GetMyUpRankData(), nullptr);
    ASSERT_NE(f.ranks->GetMyDownRankData(4), nullptr);
    EXPECT_EQ(f.ranks->GetMyDownRankData(4)->CoinRank(), 5);
    EXPECT_EQ(f.ranks->GetMyDownRankData(5), nullptr);

    EXPECT_FALSE(f.ranks->IsSaled_rank(2));
    f.ranks->GetRankData_rank(2)->SetIsSaled_coin(true);
    EXPECT_TRUE(f.ranks->IsSaled_rank(2));
    // A place that nobody holds counts as not bought out instead of failing.
    EXPECT_FALSE(f.ranks->IsSaled_rank(9));
}

TEST(RankManager, TheLashAmountIsStoredPerScene) {
    ProgressionFixture f;
    // Before anything is stored the amount reads as zero.
    EXPECT_EQ(RankManager::LashCoin(), BigNumber::Zero);
    RankManager::SetLashCoin(BigNumber(7.0, 3));
    EXPECT_EQ(RankManager::LashCoin(), BigNumber(7.0, 3));
    // The functions are static and take no scene; the "_0" at the end of the key shows that the
    // current scene is added for them.
    EXPECT_TRUE(f.game.Store().HasKey("KELMAR2_rank_lashCoin_0"));
}
