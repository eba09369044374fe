/*
 * Exercises the hour-long side contest run by BattleManager: drawing and storing the offers,
 * entering one, counting its seconds down with reports on the way, and settling it for coins. A
 * typical test builds a BattleFixture, enters with BeginBattle, spends the hour through Tick,
 * HandleOffline or PlayOut, and then calls Settle, which refuses while seconds are left. Several
 * settlement tests overwrite the drawn rate with SetIncome so that the amounts don't depend on the
 * random reports. The fixture's store carries over a Restart, which lets tests compare state
 * across it or plant a damaged save.
 */
#include "sidegames/BattleManager.h"

#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "sidegames/BattleReport.h"
#include "sidegames/BattleTable.h"
#include "tests/sidegames/BattleFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/FlyMsgManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

// One stretch of a contest's hour: seconds played online, seconds away, or a restart of the game.
struct Stretch {
    enum Kind { Online, Away, Restart } kind;
    // Stays 0 for a Restart, which takes nothing from the hour, so the seconds of a split still
    // add up to the whole.
    int seconds = 0;
};

// What is left once the hour is over. The comparison is exact, the float included: the same
// reports added in the same order must give the same rate to the last bit.
struct Outcome {
    std::string progress;
    float income = 0;
    int countdown = 0;
    // A count of end events, not a flag, so an end raised a second time after a restart shows up
    // as 2.
    int over = 0;

    bool operator==(const Outcome&) const = default;
};

// Lets gtest print the fields when two outcomes differ; without it a failure would show only raw
// bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "{" << o.progress << ", " << o.income << ", " << o.countdown << ", over " << o.over << "}";
}

// Enters contest 0 with the fixture's seed, lives through the stretches, then plays the rest online.
Outcome LiveThrough(const std::vector<Stretch>& stretches) {
    BattleFixture f;
    EXPECT_TRUE(f.war->BeginBattle(0, 1));
    for (const Stretch& stretch : stretches) {
        switch (stretch.kind) {
        case Stretch::Online:
            // One call per second, because a single Tick makes at most one step however many
            // seconds it is given.
            for (int i = 0; i < stretch.seconds; ++i)
                f.war->Tick(1);
            break;
        case Stretch::Away:
            f.war->HandleOffline(stretch.seconds);
            break;
        case Stretch::Restart:
            f.Restart();
            break;
        }
    }
    // Plays whatever the stretches left of the hour, so an empty or short list also ends in a
    // finished contest and can be compared with the others.
    f.PlayOut();
    // The fixture's counts go on across restarts.
    return {f.Running().BattleProgress(), f.Running().Income(), f.Running().BattleCountDown(), f.over};
}

// Cuts the hour into random pieces. The last piece is cut to what is left, so the seconds add up
// to exactly BattleTime.
std::vector<Stretch> RandomSplit(engine::Random& random) {
    std::vector<Stretch> stretches;
    for (int left = BattleManager::BattleTime; left > 0;) {
        const int seconds = std::min(left, random.Range(1, 900));
        const int kind = random.Range(0, 3);
        // Kind 0 is played online and any other kind is an absence; kind 2 also puts a restart
        // right after its absence.
        stretches.push_back({kind == 0 ? Stretch::Online : Stretch::Away, seconds});
        if (kind == 2) stretches.push_back({Stretch::Restart});
        left -= seconds;
    }
    return stretches;
}

int Reports(const std::string& progress) {
    // Reports are joined by '|' with none at either end, so the count is one more than the
    // separators: "a|b|c" holds 3, while an empty text holds 0.
    return progress.empty() ? 0 : 1 + static_cast<int>(std::ranges::count(progress, '|'));
}

// Plays the hour straight through once and holds every other way of spending it to that result. It
// works because each run starts from the same seed, so the same reports must be drawn in the same
// order whether a second is ticked or replayed.
TEST(BattleManager, AnyMixOfPlayAwayTimeAndRestartsMakesTheSameHourAsPlayingItThrough) {
    const Outcome straight = LiveThrough({});
    ASSERT_EQ(Reports(straight.progress), 6) << straight.progress;
    EXPECT_EQ(straight.countdown, 0);
    EXPECT_EQ(straight.over, 1);

    struct Case {
        const char* name;
        std::vector<Stretch> stretches;
    };
    // The times are picked around the report seconds. After 719 seconds 2881 are left, so the one
    // second away lands on 2880 and the replay has to make that report. After 1440 seconds 2160
    // are left and the report has just been made, so the restart must not make it again. The 360
    // absences of 10 seconds fill the hour exactly, while 5000 seconds run past it and must still
    // end it once.
    const Case cases[] = {
        {"leave at 2881 left, back a second later", {{Stretch::Online, 719}, {Stretch::Away, 1}}},
        {"away longer than the hour", {{Stretch::Online, 5}, {Stretch::Away, 5000}}},
        {"away exactly the rest", {{Stretch::Online, 100}, {Stretch::Away, 3500}}},
        {"many short absences", std::vector<Stretch>(360, {Stretch::Away, 10})},
        {"restart at once", {{Stretch::Restart}}},
        {"restart on a report's second", {{Stretch::Online, 1440}, {Stretch::Restart}, {Stretch::Away, 700}}},
        {"restart after the end", {{Stretch::Away, 3600}, {Stretch::Restart}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LiveThrough(c.stretches), straight) << c.name;

    // A fixed seed gives the same eight splits on each run, so a failing split can be repeated
    // from its number.
    engine::Random splits(5);
    for (int i = 0; i < 8; ++i) {
        const std::vector<Stretch> stretches = RandomSplit(splits);
        EXPECT_EQ(LiveThrough(stretches), straight) << "random split " << i << " of " << stretches.size();
    }
}

TEST(BattleManager, ReportsComeAtEntryAndEveryTwelveMinutesWithTheLastAndTheEndInOneStep) {
    BattleFixture f;
    ASSERT_TRUE(f.war->BeginBattle(2, 0));
    EXPECT_EQ(f.begun, 1);
    EXPECT_EQ(Reports(f.Running().BattleProgress()), 1);
    // Collects the countdown at each report made by ticking. The report made at entry is not among
    // them, as it came before the loop; that is why five times go with six reports.
    std::vector<int> reportedAt;
    while (f.Running().BattleCountDown() > 0) {
        const int before = f.reported;
        f.war->Tick(1);
        if (f.reported > before) reportedAt.push_back(f.Running().BattleCountDown());
        // With one second left the end must not have been raised yet: the step to 0 makes both the
        // last report and the end.
        if (f.Running().BattleCountDown() == 1) {
            EXPECT_EQ(f.over, 0);
        }
    }
    EXPECT_EQ(reportedAt, (std::vector<int>{2880, 2160, 1440, 720, 0}));
    EXPECT_EQ(Reports(f.Running().BattleProgress()), 6);
    EXPECT_EQ(f.over, 1);
    // Each line names the player's option and carries its step in its colour.
    const std::string& progress = f.Running().BattleProgress();
    const std::string project = std::to_string(f.war->Battles.datas[2].BattleId);
    EXPECT_EQ(progress.find("甲" + project), 0u) << progress;
    EXPECT_EQ(progress.find("乙" + project), std::string::npos) << progress;
    EXPECT_NE(progress.find("</color>"), std::string::npos) << progress;
}

// Time is gathered until a full second is there. The first 0.6 is too little and the countdown
// stays at 3600; the second brings it to 1.2 and one step follows, to 3599.
TEST(BattleManager, TheStepWaitsForAWholeUnscaledSecondAndTheTutorialsEnd) {
    BattleFixture f;
    ASSERT_TRUE(f.war->BeginBattle(0, 0));
    f.war->Tick(0.6);
    EXPECT_EQ(f.Running().BattleCountDown(), 3600);
    f.war->Tick(0.6);
    EXPECT_EQ(f.Running().BattleCountDown(), 3599);
    // A long frame is one step; its fraction is dropped.
    f.war->Tick(2.5);
    // The step for the 2.5 seconds leaves 3598. Had any of the half second or the 1.5 seconds
    // beyond that step been kept, this 0.6 would complete another second and the countdown would
    // read 3597.
    f.war->Tick(0.6);
    EXPECT_EQ(f.Running().BattleCountDown(), 3598);

    // At guide stage 10 a full second changes nothing; at stage 11, set below, the countdown runs
    // again.
    GlobalData::SetGuideStage(10);
    f.war->Tick(1);
    EXPECT_EQ(f.Running().BattleCountDown(), 3598);

    // In the running game the frames drive it, whatever the time scale.
    GlobalData::SetGuideStage(11);
    // With the time scale at 0 scaled time would stand still, so the drop from 3598 to 3595 over
    // three seconds shows that the contest counts unscaled time.
    f.game->world.GetWorld().GetTime().SetTimeScale(0);
    f.game->world.Step(3, 10);
    EXPECT_EQ(f.Running().BattleCountDown(), 3595);
}

// Entering changes the state in memory and writes the index and the option under their own keys,
// while the stored list keeps its earlier text. Code that reads the list from the store during a
// contest therefore sees the entry as not started.
TEST(BattleManager, EnteringStoresTheRunningStateButNeitherChargesNorStoresTheList) {
    BattleFixture f;
    const std::string stored = f.store->GetString(BattleManager::BattlesKey);
    const double coins = f.Coins();
    ASSERT_TRUE(f.war->BeginBattle(1, 1));
    EXPECT_EQ(f.Coins(), coins);
    EXPECT_EQ(f.war->GetBattleData(1)->BattleState, EBattleState::in_progress);
    EXPECT_EQ(f.store->GetString(BattleManager::BattlesKey), stored);
    EXPECT_EQ(f.store->GetInt("km2_curBattleIndex"), 1);
    EXPECT_EQ(f.store->GetInt("km2_Battle_curSelect"), 1);

    // Only one contest at a time, only offered ones, only the two options.
    for (const auto& [index, select] : {std::pair{0, 0}, {1, 0}, {5, 0}})
        EXPECT_FALSE(f.war->BeginBattle(index, select)) << index;
    EXPECT_EQ(f.begun, 1);
    f.Restart();
    // The stored list still has this entry as not started, so after a restart its running state
    // has to be worked out from the stored index.
    EXPECT_EQ(f.war->GetBattleData(1)->BattleState, EBattleState::in_progress);
    EXPECT_FALSE(f.war->BeginBattle(0, 0));

    // A second fixture with no contest running, so that these refusals come from the arguments
    // themselves and not from the one-at-a-time rule. An index of -1 means that no contest is
    // running, which is also why it can't be entered.
    BattleFixture g;
    EXPECT_FALSE(g.war->BeginBattle(0, 2));
    EXPECT_FALSE(g.war->BeginBattle(-1, 0));
    EXPECT_EQ(g.Running().CurBattleIndex(), -1);
}

TEST(BattleManager, TheOfferedContestsAreStoredInTheirOwnFormAndReadBack) {
    BattleFixture f;
    const std::string stored = f.store->GetString(BattleManager::BattlesKey);
    ASSERT_EQ(f.war->Battles.datas.size(), 3u);
    // Builds the expected text by hand instead of through ToJson, so a change of key names, order
    // or spacing fails here. Such a change would matter to saves that already exist.
    std::string expected = "{\"datas\":[";
    for (const BattleData& data : f.war->Battles.datas)
        expected += "{\"BattleId\":" + std::to_string(data.BattleId) + ",\"RankId\":" + std::to_string(data.RankId) +
                    ",\"BattleState\":0},";
    // The loop leaves a comma after the last entry; it is overwritten by the closing bracket, and
    // the final brace is added in the comparison.
    expected.back() = ']';
    EXPECT_EQ(stored, expected + "}");

    // Sets drop repeats, so three members each mean that no project and no rival was offered
    // twice.
    std::set<int> projects, rivals;
    for (const BattleData& data : f.war->Battles.datas) {
        projects.insert(data.BattleId);
        rivals.insert(data.RankId);
    }
    EXPECT_EQ(projects, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(rivals, (std::set<int>{1, 2, 3}));

    const auto datas = f.war->Battles.datas;
    f.Restart();
    EXPECT_EQ(f.war->Battles.datas, datas);
    EXPECT_EQ(f.store->GetString(BattleManager::BattlesKey), stored);
}

// Each text must lead to a fresh draw of three, whether it fails as JSON, has the wrong shape,
// holds a state outside the known ones such as 7, or gives an id as a string.
TEST(BattleManager, AMissingEmptyOrDamagedListIsDrawnAgainAndStoredAtOnce) {
    const char* texts[] = {"",
                           "{\"datas\":[]}",
                           "not json",
                           "{\"datas\":{}}",
                           "[1,2]",
                           "{\"datas\":[{\"BattleId\":1,\"RankId\":2,\"BattleState\":7}]}",
                           "{\"datas\":[{\"BattleId\":\"1\",\"RankId\":2,\"BattleState\":0}]}"};
    for (const char* text : texts) {
        auto save = std::make_unique<CommittedPrefsStore>();
        // A text is stored only if it has characters; otherwise the key stays unset, which is the
        // case of a missing list.
        if (*text) save->SetString(BattleManager::BattlesKey, text);
        BattleFixture f({}, std::move(save));
        EXPECT_EQ(f.war->Battles.datas.size(), 3u) << text;
        // Looks at the committed copy and not at the live store, so a new list that was set but
        // not yet committed fails.
        EXPECT_EQ(f.store->Committed()->GetString(BattleManager::BattlesKey), f.war->Battles.ToJson()) << text;
    }
}

// Three offers are made as long as the table has at least one id. Ids count once however often
// they are listed: two rows with id 2 are one rival, who then appears in all three offers. With no
// ids there is nothing to draw and the list stays empty.
TEST(BattleManager, TablesWithFewerThanThreeIdsRepeatThemAndEmptyOnesOfferNothing) {
    struct Case {
        const char* name;
        const char* ranks;
        std::size_t offered;
        std::set<int> rivals;
    };
    const Case cases[] = {
        {"one rival, twice listed", R"({"itemList": [{"id": 2, "name": "a"}, {"id": 2, "name": "b"}]})", 3, {2}},
        {"two rivals", R"({"itemList": [{"id": 1}, {"id": 3}]})", 3, {1, 3}},
        {"no rivals", R"({"itemList": []})", 0, {}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        BattleFixture f(BattleFixture::Tables{{"json/rank", c.ranks}});
        ASSERT_EQ(f.war->Battles.datas.size(), c.offered) << c.name;
        std::set<int> rivals, projects;
        for (const BattleData& data : f.war->Battles.datas) {
            rivals.insert(data.RankId);
            projects.insert(data.BattleId);
        }
        EXPECT_EQ(rivals, c.rivals) << c.name;
        if (c.offered) {
            // The projects come from the fixture's own table and must stay distinct even where the
            // rivals repeat, so a shortage in one table doesn't spread to the other.
            EXPECT_EQ(projects.size(), 3u) << c.name;
        }
        EXPECT_TRUE(log.Contains("the rank table has")) << c.name;
        // Matters only for the empty table: an empty list must not be written. For the other cases
        // the condition is false whatever the store holds.
        EXPECT_FALSE(f.store->HasKey(BattleManager::BattlesKey) && c.offered == 0) << c.name;
        EXPECT_EQ(f.war->GetBattleData(0) != nullptr, c.offered > 0) << c.name;
    }
}

// Gives project 1 a report row that can't be used. The error must be caught and logged inside the
// report step; if it got out, the countdown would stop and the contest could never be settled.
TEST(BattleManager, ABrokenReportIsLoggedAndTheContestGoesOnToItsNextReport) {
    struct Case {
        const char* name;
        const char* process;
        const char* logged;
    };
    const Case cases[] = {
        {"no range", "{0}涨{2}{1}%", "CreatBeginProgress is catched exception:entry"},
        {"range without a comma", "{0}涨{2}{1}%<1>", "CreatBeginProgress is catched exception:range \"1\" has no"},
        {"a bound that is not a number", "{0}涨{2}{1}%<1,x>", "CreatBeginProgress is catched exception:range"},
        {"a stray brace", "{0}涨{2}{1}%}<1,2>", "CreatBeginProgress is catched exception:format"},
        {"an argument past the three", "{3}涨<1,2>", "CreatBeginProgress is catched exception:format"},
        {"no entries", "", "CreatBeginProgress is catched exception:the running contest has no report entry"},
    };
    for (const Case& c : cases) {
        const std::string battles = std::string(R"({"itemList": [{"id": 1, "option": "a;b", "process": ")") +
                                    c.process + R"("}, {"id": 2}, {"id": 3}]})";
        engine::LogCapture log;
        BattleFixture f(BattleFixture::Tables{{"json/battle", battles}});
        // The order of the offers is drawn, so the entry with project 1 has to be looked up before
        // it can be entered by index.
        const auto first = std::ranges::find(f.war->Battles.datas, 1, &BattleData::BattleId);
        ASSERT_NE(first, f.war->Battles.datas.end());
        ASSERT_TRUE(f.war->BeginBattle(static_cast<int>(first - f.war->Battles.datas.begin()), 0)) << c.name;
        EXPECT_TRUE(log.Contains(c.logged)) << c.name;
        f.PlayOut();
        // The report at entry and the later ones log under different names. "CreatBeginProgress"
        // doesn't contain "CreatProgress", so the message checked above can't satisfy this one.
        EXPECT_TRUE(log.Contains("CreatProgress is catched exception:")) << c.name;
        EXPECT_EQ(f.Running().BattleCountDown(), 0) << c.name;
        EXPECT_EQ(f.over, 1) << c.name;
    }
}

TEST(BattleManager, AMissingProjectLeavesNamesEmptyAndTheContestRunning) {
    BattleFixture f;
    ASSERT_TRUE(f.war->BeginBattle(0, 0));
    // Changed after entry, so the running contest suddenly points to a project without a row. The
    // lookups must answer with empty text and a log line, and the rest of the hour must still
    // pass.
    f.war->Battles.datas[0].BattleId = 99;
    engine::LogCapture log;
    EXPECT_EQ(f.war->GetCurSelectBattleName(), "");
    EXPECT_EQ(f.war->GetCurNPCSelectBattleIcon(), "");
    EXPECT_TRUE(log.Contains("Can't get battle meta info with ID: 99"));
    f.PlayOut();
    EXPECT_EQ(f.over, 1);
}

TEST(BattleManager, OptionNamesAndIconsFollowThePlayersPick) {
    struct Case {
        int select;
        const char* mine;
        const char* rivals;
        const char* myIcon;
        const char* rivalIcon;
    };
    const Case cases[] = {
        {0, "甲1", "乙1", "battle_1_a", "battle_1_b"},
        {1, "乙1", "甲1", "battle_1_b", "battle_1_a"},
        {2, "", "", "", ""},
        {-1, "", "", "", ""},
    };
    for (const Case& c : cases) {
        BattleFixture f;
        const auto first = std::ranges::find(f.war->Battles.datas, 1, &BattleData::BattleId);
        ASSERT_TRUE(f.war->BeginBattle(static_cast<int>(first - f.war->Battles.datas.begin()), 0));
        // BeginBattle refuses options other than 0 and 1, so the bad ones are set directly. For
        // them the rival's side must be empty too: it may not be taken as simply "not the player's
        // option".
        f.Running().SetCurSelect(c.select);
        EXPECT_EQ(f.war->GetCurSelectBattleName(), c.mine) << c.select;
        EXPECT_EQ(f.war->GetCurNPCSelectBattleName(), c.rivals) << c.select;
        EXPECT_EQ(f.war->GetCurSelectBattleIcon(), c.myIcon) << c.select;
        EXPECT_EQ(f.war->GetCurNPCSelectBattleIcon(), c.rivalIcon) << c.select;
    }
}

// --- settlement

struct Settled {
    double coins;
    int happy;
    EBattleState state;
    double result;
};

// Settles contest 1 at a given rate and purse. The rate is set after the hour is over, because a
// report made later would change it again.
Settled SettleAt(float income, double coins) {
    BattleFixture f;
    f.Scene().SetCoin(BigNumber(coins));
    f.Scene().SetHappy(100);
    EXPECT_TRUE(f.war->BeginBattle(1, 0));
    f.war->HandleOffline(3600);
    f.Running().SetIncome(income);
    EXPECT_TRUE(f.war->Settle({}));
    return {f.Coins(), f.Scene().Happy(), f.war->Battles.datas[1].BattleState,
            BattleFixture::Amount(f.war->CurBattleResultCoin())};
}

TEST(BattleManager, SettlementPaysOrTakesTheRateOfABillion) {
    struct Case {
        float income;
        double coins;
        double coinsAfter;
        int happyAfter;
        EBattleState state;
        double result;
    };
    // The amount is a billion times the rate in percent: 50 pays 5e8, and -25 takes 2.5e8. With
    // only 1e8 on hand the purse stops at 0, yet the result still names the full 2.5e8. A rate of
    // 0 counts as lost and moves nothing, and reputation rises by 6 on a win alone.
    const Case cases[] = {
        {50, 2e9, 2.5e9, 106, EBattleState::won, 5e8},        {-25, 2e9, 1.75e9, 100, EBattleState::lost, 2.5e8},
        {-25, 1e8, 0, 100, EBattleState::lost, 2.5e8},        {0, 2e9, 2e9, 100, EBattleState::lost, 0},
        {0.01f, 2e9, 2e9 + 1e5, 106, EBattleState::won, 1e5},
    };
    for (const Case& c : cases) {
        const Settled s = SettleAt(c.income, c.coins);
        // The relative part allows for rounding, and the added 1 keeps the bound above zero where
        // 0 is expected. For the smallest win the bound is about 2001, well under the 1e5 that has
        // to be seen.
        EXPECT_NEAR(s.coins, c.coinsAfter, c.coinsAfter * 1e-6 + 1) << c.income;
        EXPECT_EQ(s.happy, c.happyAfter) << c.income;
        EXPECT_EQ(s.state, c.state) << c.income;
        EXPECT_NEAR(s.result, c.result, c.result * 1e-6 + 1) << c.income;
    }
}

TEST(BattleManager, ALossTouchesNeitherLifetimeCoinsNorReputationAndANilRateSaysSo) {
    BattleFixture f;
    f.Scene().SetTotalCoin(BigNumber(5e9));
    ASSERT_TRUE(f.war->BeginBattle(0, 0));
    f.war->HandleOffline(3600);
    f.Running().SetIncome(-10);
    ASSERT_TRUE(f.war->Settle({}));
    // The loss of 1e8 is far larger than the allowed 5e3, so taking it from the lifetime total as
    // well would fail here.
    EXPECT_NEAR(BattleFixture::Amount(f.Scene().TotalCoin()), 5e9, 5e3);
    const std::vector<ShownToast> loss = ShownToasts();
    ASSERT_FALSE(loss.empty());
    EXPECT_EQ(loss.back().msg, "您损失了");
    EXPECT_NE(loss.back().coin, "");

    ASSERT_TRUE(f.war->BeginBattle(1, 0));
    f.war->HandleOffline(3600);
    f.Running().SetIncome(0);
    ASSERT_TRUE(f.war->Settle({}));
    EXPECT_EQ(ShownToasts().back().msg, "您本次投资没亏没赚！");
}

// Keeps the drawn rate this time, so gains and losses both come from real reports. The outer loops
// cover each project with up to one advert more than is granted.
TEST(BattleManager, EveryProjectSettlesItsHourWithNoneToThreeAdverts) {
    for (int project = 1; project <= 3; ++project) {
        for (int adverts = 0; adverts <= 4; ++adverts) {
            BattleFixture f;
            const auto entry = std::ranges::find(f.war->Battles.datas, project, &BattleData::BattleId);
            const int index = static_cast<int>(entry - f.war->Battles.datas.begin());
            ASSERT_TRUE(f.war->BeginBattle(index, 0));
            f.PlayOut();
            float reported = f.Running().Income();
            // Six steps of at most 2p points each way.
            EXPECT_LE(std::fabs(reported), 12.0f * project + 1e-3f);
            int granted = 0;
            // ApplyAdBoost answers true for a boost that was granted, so the sum counts them; a
            // fourth call must answer false and leave the rate alone.
            for (int a = 0; a < adverts; ++a)
                granted += f.war->ApplyAdBoost();
            EXPECT_EQ(granted, std::min(adverts, 3)) << project;
            const float income = reported + 20.0f * static_cast<float>(granted);
            EXPECT_FLOAT_EQ(f.Running().Income(), income);
            const double before = f.Coins();
            const int happy = f.Scene().Happy();
            ASSERT_TRUE(f.war->Settle({}));
            // The percent is taken in float and only then widened to double. For example, a
            // reported 5 with two boosts is 45 and moves 4.5e8.
            const double amount = 1e9 * std::fabs(static_cast<double>(income * 0.01f));
            const double expected = income > 0 ? before + amount : std::max(0.0, before - amount);
            EXPECT_NEAR(f.Coins(), expected, expected * 1e-6) << project << " " << adverts;
            EXPECT_EQ(f.Scene().Happy(), happy + (income > 0 ? 6 : 0)) << project << " " << adverts;
            EXPECT_EQ(f.war->Battles.datas[static_cast<std::size_t>(index)].BattleState,
                      income > 0 ? EBattleState::won : EBattleState::lost);
            // After the settlement no contest is running, so a boost is refused even where none of
            // the three had been used.
            EXPECT_FALSE(f.war->ApplyAdBoost());
        }
    }
}

TEST(BattleManager, SettlingTheThirdContestDrawsThreeNewOnesAndCountsEach) {
    BattleFixture f;
    for (int index = 0; index < 3; ++index) {
        // A copy, not a reference, since the settlement below changes the list in place and, after
        // the third contest, replaces it.
        const auto before = f.war->Battles.datas;
        ASSERT_TRUE(f.war->BeginBattle(index, 0));
        f.war->HandleOffline(4000);
        ASSERT_TRUE(f.war->Settle({}));
        EXPECT_EQ(GlobalData::TotalBattleNum(), index + 1);
        EXPECT_EQ(f.Running().CurBattleIndex(), -1);
        // The entries not yet played must stay as they were after the first two settlements. After
        // the third the list is new and there is nothing to compare.
        if (index < 2) {
            for (int other = index + 1; other < 3; ++other)
                EXPECT_EQ(f.war->Battles.datas[static_cast<std::size_t>(other)],
                          before[static_cast<std::size_t>(other)]);
        }
    }
    for (const BattleData& data : f.war->Battles.datas)
        EXPECT_EQ(data.BattleState, EBattleState::not_started);
    EXPECT_EQ(f.store->Committed()->GetString(BattleManager::BattlesKey), f.war->Battles.ToJson());
}

TEST(BattleManager, NothingSettlesBeforeTheEndOrTwice) {
    BattleFixture f;
    EXPECT_FALSE(f.war->Settle({}));
    ASSERT_TRUE(f.war->BeginBattle(0, 0));
    // One second short of the hour, so the refusal is tested right at the edge; the single Tick
    // below then completes it.
    f.war->HandleOffline(3599);
    EXPECT_FALSE(f.war->Settle({}));
    f.war->Tick(1);
    f.Running().SetIncome(30);
    const double before = f.Coins();
    int shown = 0;
    // The callback runs while the contest is still the current one, so code that shows the result
    // can read its index and rate. Clearing them before the callback would leave it nothing to
    // show.
    EXPECT_TRUE(f.war->Settle([&] {
        ++shown;
        EXPECT_EQ(f.Running().CurBattleIndex(), 0);
        EXPECT_FLOAT_EQ(f.Running().Income(), 30);
    }));
    EXPECT_FALSE(f.war->Settle({}));
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(f.Coins(), before + 3e8, 1e3);
}

// --- a save that went wrong

TEST(BattleManager, AStoredIndexWithoutItsContestIsDroppedUnpaid) {
    for (int index : {3, 7, -5}) {
        auto save = std::make_unique<CommittedPrefsStore>();
        save->SetInt("km2_curBattleIndex", index);
        save->SetInt("km2_Battle_countDown", 0);
        save->SetFloat("km2_Battle_income", 50);
        engine::LogCapture log;
        BattleFixture f({}, std::move(save));
        EXPECT_EQ(f.Running().CurBattleIndex(), -1) << index;
        EXPECT_FLOAT_EQ(f.Running().Income(), 0) << index;
        EXPECT_TRUE(log.Contains("is not one of the 3 offered")) << index;
        EXPECT_FALSE(f.war->Settle({})) << index;
        EXPECT_EQ(f.war->GetCurBattleData(), nullptr);
    }
}

// The list and the running state are stored apart, so losing the first must not cost the player
// the second. The list is drawn again, and the contest goes on at index 2 with 3600 - 1000 = 2600
// seconds left.
TEST(BattleManager, ADamagedListLetsTheRunningContestFinishAndPayOnce) {
    BattleFixture f;
    ASSERT_TRUE(f.war->BeginBattle(2, 0));
    f.war->HandleOffline(1000);
    f.store->SetString(BattleManager::BattlesKey, "{\"datas\":[{\"Batt");
    f.Restart();
    EXPECT_EQ(f.Running().CurBattleIndex(), 2);
    EXPECT_EQ(f.Running().BattleCountDown(), 2600);
    f.PlayOut();
    f.Running().SetIncome(10);
    const double before = f.Coins();
    EXPECT_TRUE(f.war->Settle({}));
    // Restarts after the pay-out to make sure the finished contest isn't found in the store again
    // and paid a second time.
    f.Restart();
    EXPECT_FALSE(f.war->Settle({}));
    EXPECT_NEAR(f.Coins(), before + 1e8, 1e3);
}

TEST(BattleManager, ACountdownStoredOutOfRangeIsBroughtBackIntoTheHour) {
    // A value past either end goes to the nearer bound: -40 becomes 0 and 99999 becomes 3600.
    for (const auto& [stored, kept] : {std::pair{-40, 0}, {99999, 3600}}) {
        auto save = std::make_unique<CommittedPrefsStore>();
        save->SetInt("km2_Battle_countDown", stored);
        engine::LogCapture log;
        BattleFixture f({}, std::move(save));
        EXPECT_EQ(f.Running().BattleCountDown(), kept);
        EXPECT_TRUE(log.Contains("is outside 0 to 3600"));
    }
}

TEST(BattleManager, ASettlementCutShortByAnOlderBuildIsClearedWithoutPayingAgain) {
    // What an older build left when it died between storing the outcome and clearing the running state.
    BattleFixture f;
    ASSERT_TRUE(f.war->BeginBattle(1, 0));
    f.war->HandleOffline(3600);
    f.Running().SetIncome(40);
    // Rebuilds the half-finished state by hand: the coins are paid, the entry is marked won and
    // the list is saved, but the running index still points to it. On loading, the finished state
    // of that entry is what shows that the pay-out has been made.
    f.war->Receive();
    f.war->Battles.datas[1].BattleState = EBattleState::won;
    f.war->Save();
    const double paid = f.Coins();
    engine::LogCapture log;
    f.Crash();
    EXPECT_TRUE(log.Contains("was settled already"));
    EXPECT_EQ(f.Running().CurBattleIndex(), -1);
    EXPECT_FALSE(f.war->Settle({}));
    EXPECT_NEAR(f.Coins(), paid, paid * 1e-6);
}

// Copies the committed store in the middle of a settlement, starts a new game from that copy, and
// checks that coins and contest count come out the same for each point. A rate of 25 makes the
// single pay-out 2.5e8.
TEST(BattleManager, AKillAnywhereInTheSettlementPaysExactlyOnceAfterTheRestart) {
    // The save as a kill would leave it at each point of the settlement where something has been stored.
    const std::vector<std::string> points{"coin_change", "happy_change", "result shown", "achi_check", "check_task"};
    for (const std::string& point : points) {
        BattleFixture f;
        ASSERT_TRUE(f.war->BeginBattle(0, 0));
        f.war->HandleOffline(3600);
        f.Running().SetIncome(25);
        const double before = f.Coins();
        std::unique_ptr<CommittedPrefsStore> onDisk;
        const auto keep = [&](const std::string& at) {
            // Keeps the first copy only; an event may be raised more than once in a settlement,
            // and the earliest moment is the one wanted.
            if (at == point && !onDisk) onDisk = f.store->Committed();
        };
        std::vector<Subscription> taps;
        taps.push_back(f.game->bus.AddListener(ObserverConfig::coin_change,
                                               [&](const BigNumber&, const BigNumber&) { keep("coin_change"); }));
        taps.push_back(
            f.game->bus.AddListener(ObserverConfig::happy_change, [&](const int&) { keep("happy_change"); }));
        taps.push_back(
            f.game->bus.AddListener(ObserverConfig::achi_check, [&](const EAchievementType&) { keep("achi_check"); }));
        taps.push_back(
            f.game->bus.AddListener(ObserverConfig::check_task, [&](const int&, const int&) { keep("check_task"); }));
        ASSERT_TRUE(f.war->Settle([&] { keep("result shown"); }));
        // Without this a point that was never reached would go unnoticed.
        ASSERT_TRUE(onDisk) << point;
        // The move below leaves onDisk null again, so listeners still in place could take another
        // copy during the second settlement.
        taps.clear();

        f.StartOver(std::move(onDisk));
        // The settlement is on disk whole or not at all; not at all, it can be made once more.
        if (f.Running().CurBattleIndex() == 0) {
            EXPECT_TRUE(f.war->Settle({})) << point;
        }
        EXPECT_FALSE(f.war->Settle({})) << point;
        EXPECT_NEAR(f.Coins(), before + 2.5e8, 1e3) << point;
        EXPECT_EQ(GlobalData::TotalBattleNum(), 1) << point;
    }
}

} // namespace

namespace {

// The mean and spread of one contest's six reports, from a row's report table (entries equally likely, steps
// uniform in their ranges).
std::pair<double, double> ExpectedRate(const std::string& process) {
    double mean = 0, square = 0;
    int entries = 0;
    // Runs while from <= size, so the entry after the last ';' is read too. For it find gives
    // npos, which min turns into the size, and from then passes the end.
    for (std::size_t from = 0; from <= process.size(); ++entries) {
        const std::size_t end = std::min(process.find(';', from), process.size());
        const auto parsed = BattleReport::Parse(std::string_view(process).substr(from, end - from));
        // Throws if the entry didn't parse, so a bad row fails the test instead of bending the
        // mean.
        const auto& report = std::get<BattleReport>(parsed);
        const double mid = (report.min + report.max) / 2.0, width = report.max - report.min;
        mean += mid;
        // The mean square of a uniform value is mid² + width²/12. For entries <1,3> and <-2,0> the
        // mids are 2 and -1, the mean 0.5 and the mean square 2.83; six reports then give a mean
        // of 3 and a spread of √(6 × 2.58), about 3.94.
        square += mid * mid + width * width / 12;
        from = end + 1;
    }
    mean /= entries;
    square /= entries;
    return {6 * mean, std::sqrt(6 * (square - mean * mean))};
}

TEST(BattleManager, EveryShippedProjectSettlesAroundItsExpectedRateWithNoneToThreeAdverts) {
    std::ifstream file(std::string(KELMAR2_SOURCE_DIR) + "/resources/json/battle.json");
    const std::string shipped((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A stream that fails to open just yields no text, so a wrong path is caught here.
    ASSERT_FALSE(shipped.empty());
    BattleFixture f(BattleFixture::Tables{{"json/battle", shipped}});
    const auto& rows = BattleTable::Instance().Rows();
    ASSERT_GE(rows.size(), 3u);
    constexpr int contests = 200;
    for (const BattleInfo& row : rows) {
        const auto [expected, spread] = ExpectedRate(row.process);
        double sum = 0;
        for (int n = 0; n < contests; ++n) {
            // The previous round settled entry 0, so the list is drawn anew and entry 0 is then
            // pointed at the row under test.
            f.war->Battles.Refresh(f.random);
            f.war->Battles.datas[0].BattleId = row.id;
            ASSERT_TRUE(f.war->BeginBattle(0, n % 2));
            f.war->HandleOffline(BattleManager::BattleTime);
            const int adverts = n % 4;
            for (int a = 0; a < adverts; ++a)
                ASSERT_TRUE(f.war->ApplyAdBoost());
            const float income = f.Running().Income();
            // Takes the 20 points per advert out again, as the expected rate covers the reports
            // alone.
            sum += income - 20.0 * adverts;
            // A purse this large keeps losses from being cut off at zero, which would break the
            // exact relation between rate and payment.
            f.Scene().SetCoin(BigNumber(5e10));
            ASSERT_TRUE(f.war->Settle({}));
            const double paid = f.Coins() - 5e10;
            // One point of rate is worth 1e7 coins. The bound comes to 1.5e5, or 0.015 points.
            EXPECT_NEAR(paid, 1e7 * income, 5e10 * 1e-6 + 1e5) << row.id << " " << income;
            // Lets the pay-out's flying coins land and go back to their pool: left flying, 1,200 contests'
            // coins would pile up in the scene and slow every search of it.
            f.game->world.Step(3, 2);
        }
        // Allows four standard errors of the mean. With a spread of 3.94 that is 4 × 3.94 / √200,
        // about 1.1 points, so chance alone will hardly ever fail it.
        EXPECT_NEAR(sum / contests, expected, 4 * spread / std::sqrt(contests)) << row.id;
    }
}

} // namespace
