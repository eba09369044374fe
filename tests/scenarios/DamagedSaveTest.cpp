// A stored value of the wrong type, empty, or out of its range is damage: the game names the key in the log and
// plays with the value's default (or, for a count with a bound of its own, the nearer bound), never with the damage
// itself.
#include "core/GameManager.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "economy/CarModelManager.h"
#include "economy/CarModelUpgradeTable.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/StaffLevelTable.h"
#include "engine/platform/Log.h"
#include "progression/MainLineManager.h"
#include "progression/RankData.h"
#include "progression/RankManager.h"
#include "progression/SignInTable.h"
#include "progression/TaskManager.h"
#include "progression/TitleTable.h"
#include "sidegames/BattleManager.h"
#include "tests/support/GameSession.h"
#include "tests/support/SafeLogLines.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

namespace {

// Plants values in a session's store before the game starts, plays to the main scene in this same
// process, and then asks the running game what it made of them. The first test walks a table with
// one damaged key a case and checks both the value in play and the log; the second checks which
// main quest is on offer after quests are already done. The small lookups read the game's
// managers, so they mean something only while a session is alive and has reached the main scene.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Gives -1 when there is no manager or no such unit. The cases expect level 0, so a missing unit
// fails the check and neither passes as the default nor crashes the test.
int UnitLevel(int unit) {
    const UnitData* data = FactoryUnitManager::Instance() ? FactoryUnitManager::Instance()->GetUnitData(unit) : nullptr;
    return data ? data->Level() : -1;
}

// Null when the manager or the factory is missing, which is why the cases write Factory(1) &&
// before they read a level or a flag from it.
const FactoryData* Factory(int id) {
    return FactoryManager::Instance() ? FactoryManager::Instance()->GetFactoryData(id) : nullptr;
}

// Levels are counted from 0, so the top one is the number of entries less one: a list of 11
// entries gives 10. A factory without a list gives -1, which keeps an absent table apart from a
// table with a single entry, whose top level is 0.
int TopLevel(const StaffLevelTable& table, int factory) {
    const auto* levels = table.GetLevels(factory);
    return levels ? static_cast<int>(levels->size()) - 1 : -1;
}

// The id of the manager posted to the unit. 0 is the answer the case with the unknown id 4242
// expects, so a unit that cannot be found has to answer something else, here -1.
int UnitManager(int unit) {
    const UnitData* data = FactoryUnitManager::Instance() ? FactoryUnitManager::Instance()->GetUnitData(unit) : nullptr;
    return data ? data->CarModelID() : -1;
}

// Two cases read this for manager 1101: a stored 9999 comes back as the upgrade table's top level
// and a stored -5 as 1. The -1 for a missing manager matches neither.
int ManagerLevel(int manager) {
    const CarModelData* data =
        CarModelManager::Instance() ? CarModelManager::Instance()->GetCarModelData(manager) : nullptr;
    return data ? data->ModelLevel() : -1;
}

// Looks the rival up by id, not by place. Rival 3 with a stored place past the ladder is expected
// at place 3 again, and -1 says the rival was not found.
int LadderPlace(int rival) {
    RankData* data = RankManager::Instance() ? RankManager::Instance()->GetRankData_id(rival) : nullptr;
    return data ? data->CoinRank() : -1;
}

// What a probe writes into a stored text to forge a log line and reach the terminal.
constexpr char kForged[] = "a\r\n[00:00:00.000] [info] forged\x1b[2J";

// The coins a new player starts with: nothing was paid for the damage.
bool ThePlayersCoins() {
    // Used both where the coins themselves are damaged and where another key is, such as a leave
    // time. In the second kind it shows that an unreadable moment did not turn into offline
    // profit: the purse holds 3000 and not a coin more.
    return GlobalData::GameSceneData_main.Coin() == BigNumber(3000);
}

// Contests that cannot be read are drawn anew, so a full set is on offer again. Only the number is
// compared, because which contests are drawn is not fixed here.
bool ThreeContests() {
    return BattleManager::Instance() && BattleManager::Instance()->Battles.datas.size() == BattleDataList::Offered;
}

} // namespace

TEST(DamagedSave, AValueOfTheWrongTypeEmptyOrOutOfRangeIsLoggedAndPlaysAsItsDefault) {
    using Options = GameSession::Options;
    const struct {
        const char* what;
        const char* key;
        std::function<void(Options&)> store;
        // Asked while the session is still running. What counts as right differs by key: a diamond
        // count below zero plays as the default 0, while a tutorial stage of 99 is brought back to
        // 11 and a title of 999 to the last row's id. A nickname of 20 MB is cut to its first
        // eight letters. For the empty latest moment there is nothing to compare, so that case
        // rests on the log alone.
        std::function<bool()> playsTheDefault;
        // Left out by the cases whose complaint comes from the store and names the key. The others
        // are read as text without trouble and refused later by the code that parses them, so
        // their lines begin differently. Text quoted there is expected in escaped form, with \r,
        // \n and \x1b spelled out.
        const char* logged = nullptr; // the line's start, where it is not the store's "stored value of" the key
    } cases[] = {
        {"coins as an int", "KELMAR2_Coin_0", [](Options& o) { o.Stored("KELMAR2_Coin_0", 5); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"coins empty", "KELMAR2_Coin_0", [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string()); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"coins past the largest amount", "KELMAR2_Coin_0",
         [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string("1e308|2147483647")); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"coins at a level past every unit", "KELMAR2_Coin_0",
         [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string("9.99|2147483647")); },
         [] { return GlobalData::GameSceneData_main.Coin() == BigNumber(3000); }},
        {"lifetime coins as an int", "KELMAR2_totalCoin_0", [](Options& o) { o.Stored("KELMAR2_totalCoin_0", 7); },
         [] { return GlobalData::GameSceneData_main.TotalCoin() == BigNumber(); }},
        {"tutorial stage -1", "KELMAR2_guideStep", [](Options& o) { o.Stored("KELMAR2_guideStep", -1); },
         [] { return GlobalData::GuideStage() == 0; }},
        {"tutorial stage as text", "KELMAR2_guideStep",
         [](Options& o) { o.Stored("KELMAR2_guideStep", std::string("11")); },
         [] { return GlobalData::GuideStage() == 0; }},
        {"diamonds below zero", "KELMAR2_money", [](Options& o) { o.Stored("KELMAR2_money", kIntMin); },
         [] { return GlobalData::Diamond() == 0; }},
        {"offline cap below zero", "KELMAR2_offlineProfitTime",
         [](Options& o) { o.Stored("KELMAR2_offlineProfitTime", -30); },
         [] { return GlobalData::OfflineProfitTime() == 180; }},
        {"sign-in day below zero", "KELMAR2_loginRewardDay", [](Options& o) { o.Stored("KELMAR2_loginRewardDay", -1); },
         [] { return GlobalData::LoginRewardDay() == 0; }},
        {"sign-in days past the cycle", "KELMAR2_loginRewardDay",
         [](Options& o) { o.Stored("KELMAR2_loginRewardDay", kIntMax); },
         [] { return GlobalData::LoginRewardDay() == SignInTable::Instance().SigninMaxDay(); }},
        {"sound switch 7", "KELMAR2_ISSOUND", [](Options& o) { o.Stored("KELMAR2_ISSOUND", 7); },
         [] { return GlobalData::IsSound(); }},
        {"reputation past 9999", "KELMAR2_happy_0", [](Options& o) { o.Stored("KELMAR2_happy_0", kIntMax); },
         [] { return GlobalData::GameSceneData_main.Happy() == 100; }},
        {"double profit below zero", "KELMAR2_doubleTime_0", [](Options& o) { o.Stored("KELMAR2_doubleTime_0", -9); },
         [] { return GlobalData::GameSceneData_main.DoubleTime() == 0; }},
        {"unit level below zero", "KELMAR2_UnitData_level_2_0",
         [](Options& o) { o.Stored("KELMAR2_UnitData_level_2_0", -1); }, [] { return UnitLevel(2) == 0; }},
        {"unit level past the top", "KELMAR2_UnitData_level_2_0",
         [](Options& o) { o.Stored("KELMAR2_UnitData_level_2_0", 25); }, [] { return UnitLevel(2) == 0; }},
        {"star count at the lowest int", "KELMAR2_curStarNum_0",
         [](Options& o) { o.Stored("KELMAR2_curStarNum_0", kIntMin); },
         [] { return GlobalData::GameSceneData_main.CurStarNum() == 0; }},
        {"waiter level -1", "KELMAR2_curWaiterLevel_1_0",
         [](Options& o) { o.Stored("KELMAR2_curWaiterLevel_1_0", -1); },
         [] { return Factory(1) && Factory(1)->CurWaiterLevel() == 1; }},
        {"chef level 0", "KELMAR2_curChefLevel_1_0", [](Options& o) { o.Stored("KELMAR2_curChefLevel_1_0", 0); },
         [] { return Factory(1) && Factory(1)->CurChefLevel() == 1; }},
        {"tutorial stage past the last lesson", "KELMAR2_guideStep",
         [](Options& o) { o.Stored("KELMAR2_guideStep", 99); }, [] { return GlobalData::GuideStage() == 11; }},
        {"coin purchases left past the day's allowance", "KELMAR2_dailyCanBuyCoinNum",
         [](Options& o) { o.Stored("KELMAR2_dailyCanBuyCoinNum", 1000); },
         [] { return GlobalData::ShopDailyCanBuyCoinNum() == GlobalConfig::DailyCanBuyCoinNumLimit; }},
        {"star count past a full meter", "KELMAR2_curStarNum_0",
         [](Options& o) { o.Stored("KELMAR2_curStarNum_0", kIntMax); },
         [] { return GlobalData::GameSceneData_main.CurStarNum() == GameSceneData::MostStars; }},
        {"waiter level past the line's top", "KELMAR2_curWaiterLevel_1_0",
         [](Options& o) { o.Stored("KELMAR2_curWaiterLevel_1_0", kIntMax); },
         [] { return Factory(1) && Factory(1)->CurWaiterLevel() == TopLevel(WaiterTable::Instance(), 1); }},
        {"manager level past the top", "KELMAR2_modelLevel_1101_0",
         [](Options& o) { o.Stored("KELMAR2_modelLevel_1101_0", 9999); },
         [] { return ManagerLevel(1101) == CarModelUpgradeTable::Instance().GetMavLevel(); }},
        {"manager level below 1", "KELMAR2_modelLevel_1101_0",
         [](Options& o) { o.Stored("KELMAR2_modelLevel_1101_0", -5); }, [] { return ManagerLevel(1101) == 1; }},
        {"ladder place past the ladder", "KELMAR2_coinRank_3_0",
         [](Options& o) { o.Stored("KELMAR2_coinRank_3_0", kIntMax); }, [] { return LadderPlace(3) == 3; }},
        {"business war's adverts below zero", "km2_Battle_curViewVideoNum",
         [](Options& o) { o.Stored("km2_Battle_curViewVideoNum", -5); },
         [] { return GlobalData::CurBattleSaveNewData().CurViewVideoNum() == 0; }},
        {"business war's pick 7", "km2_Battle_curSelect", [](Options& o) { o.Stored("km2_Battle_curSelect", 7); },
         [] { return GlobalData::CurBattleSaveNewData().CurSelect() == 0; }},
        {"business war's income infinite", "km2_Battle_income",
         [](Options& o) {
             // The float goes in through a step that works on the store directly, with SetFloat.
             // Infinity has the right type, so a check of the type alone would let it through; the
             // income has to be refused for its value.
             o.stored.push_back([](engine::PrefsStore& store) {
                 store.SetFloat("km2_Battle_income", std::numeric_limits<float>::infinity());
             });
         },
         [] { return GlobalData::CurBattleSaveNewData().Income() == 0; }},
        {"title past the last", "KELMAR2_curTitleID_0", [](Options& o) { o.Stored("KELMAR2_curTitleID_0", 999); },
         [] { return GlobalData::GameSceneData_main.CurTitleID() == TitleTable::Instance().Rows().back().id; }},
        {"unit's manager that is none", "KELMAR2_UnitData_carModelID_1_0",
         [](Options& o) { o.Stored("KELMAR2_UnitData_carModelID_1_0", 4242); }, [] { return UnitManager(1) == 0; }},
        {"first floor's unlock flag -1", "KELMAR2_FactoryData_isUnlock_1_0",
         [](Options& o) { o.Stored("KELMAR2_FactoryData_isUnlock_1_0", -1); },
         [] { return Factory(1) && Factory(1)->IsUnlock(); }},

        {"amount at the lowest level", "KELMAR2_Coin_0",
         [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string("1|-2147483648")); }, ThePlayersCoins},
        {"amount of minus zero", "KELMAR2_Coin_0", [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string("-0|6")); },
         ThePlayersCoins},
        {"amount below a double's normal numbers", "KELMAR2_Coin_0",
         [](Options& o) { o.Stored("KELMAR2_Coin_0", std::string("1e-320|0")); }, ThePlayersCoins},
        {"an owed offline sum no offer can hold", "KELMAR2_offlineOwed",
         [](Options& o) { o.Stored("KELMAR2_offlineOwed", std::string("1|100")); },
         [] { return ThePlayersCoins() && GlobalData::OfflineOwed() == BigNumber::Zero; }},
        {"latest moment seen of garbage", "KELMAR2_latestTime",
         [](Options& o) { o.Stored("KELMAR2_latestTime", std::string("garbage")); },
         [] { return GlobalData::LatestTime() != "garbage"; }},
        {"latest moment seen empty", "KELMAR2_latestTime",
         [](Options& o) { o.Stored("KELMAR2_latestTime", std::string()); }, [] { return true; }},
        {"newest factory 99", "KELMAR2_curFactoryID_0", [](Options& o) { o.Stored("KELMAR2_curFactoryID_0", 99); },
         [] { return GlobalData::GameSceneData_main.CurFactoryID() == 1; }},
        {"nickname of 20 MB", "KELMAR2_nickname",
         [](Options& o) { o.Stored("KELMAR2_nickname", std::string(20'000'000, 'n')); },
         [] { return GlobalData::Nickname() == "nnnnnnnn"; }},
        {"nickname of three ideographic spaces", "KELMAR2_nickname",
         [](Options& o) { o.Stored("KELMAR2_nickname", std::string("\u3000\u3000\u3000")); },
         [] { return !GlobalData::Nickname().empty() && GlobalData::Nickname().find("\u3000") == std::string::npos; }},
        {"leave time forging a line", "KELMAR2_leaveTime",
         [](Options& o) { o.Stored("KELMAR2_leaveTime", std::string(kForged)); }, ThePlayersCoins,
         "HandleOfflineTime error: \"a\\r\\n[00:00:00.000] [info] forged\\x1b[2J\""},
        {"leave time of 20 MB", "KELMAR2_leaveTime",
         [](Options& o) { o.Stored("KELMAR2_leaveTime", std::string(20'000'000, 'x')); }, ThePlayersCoins,
         "HandleOfflineTime error: \"xxxx"},
        {"scene's leave time forging a line", "KELMAR2_leaveSceneTime_0",
         [](Options& o) { o.Stored("KELMAR2_leaveSceneTime_0", std::string(kForged)); }, ThePlayersCoins,
         "HandleOfflineTime_main error: unreadable leave \"a\\r\\n[00:00:00.000] [info] forged\\x1b[2J\""},
        {"business war's contests forging a line", "km2_Battles",
         [](Options& o) { o.Stored("km2_Battles", std::string(kForged)); }, ThreeContests,
         "BattleDataList: stored contests \"a\\r\\n[00:00:00.000] [info] forged\\x1b[2J\""},
        {"tasks on show: a hundred thousand ids", "KELMAR2_km_task_cur",
         [](Options& o) {
             // i % 13 + 1 runs from 1 to 13 and starts over: i = 0 gives 1, i = 12 gives 13, i =
             // 13 gives 1 again. Only 13 of the hundred thousand ids are different, so a list on
             // show with more than 13 entries would mean that repeats were kept. One line has to
             // cover all that were left out.
             std::string ids;
             for (int i = 0; i < 100'000; ++i)
                 ids += (i ? "," : "") + std::to_string(i % 13 + 1);
             o.Stored("KELMAR2_km_task_cur", ids);
         },
         [] { return TaskManager::Instance() && TaskManager::Instance()->CurShowTask().size() <= 13; },
         "name no task or one already on show; left out"},
        {"business war's contests nested ten million deep", "km2_Battles",
         [](Options& o) { o.Stored("km2_Battles", std::string(10'000'000, '[')); }, ThreeContests,
         "(10000000 bytes) are unreadable; new ones are drawn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the session so that it is already listening while the stored values are
        // loaded, and is destroyed after the session.
        engine::LogCapture log;
        Options options;
        // Puts the player at the last tutorial stage, so the cases about other keys do not start
        // in the middle of a lesson.
        options.Stored("KELMAR2_guideStep", 11);
        // Comes after the stage above, because some cases store their own value under the same key
        // and theirs has to be the last one written.
        c.store(options);
        GameSession game(options);
        game.PlayToMainScene();
        // The checks below read managers and scene data that belong to a game in play, so without
        // the main scene they would say nothing about the damage. A failure here ends the whole
        // test, not just this case.
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        EXPECT_TRUE(c.playsTheDefault());
        // The closing quote is part of the text, so a key that merely begins with this one is not
        // counted: "KELMAR2_Coin_0" must end there.
        const std::string line = c.logged ? std::string(c.logged) : std::string("stored value of \"") + c.key + "\"";
        // Exactly one line: 0 would mean the damage was swallowed in silence, 2 or more that it is
        // reported again whenever the value is read.
        EXPECT_EQ(
            std::ranges::count_if(log.Lines(), [&](const std::string& l) { return l.find(line) != std::string::npos; }),
            1)
            << "one line for " << c.key;
        // Run for each case, but it matters most for the forged texts: written raw, their line
        // break would start a second line that looks like the game's own, and their escape
        // sequence would clear a terminal.
        testing_support::ExpectSafeLogLines(log);
    }
}

// Once every main quest is done the line stays done; a quest stored as current but done already is not offered
// again, so its reward is not paid twice.
TEST(DamagedSave, TheMainQuestLineDoneStaysDoneAndAQuestDoneAlreadyIsNotOfferedAgain) {
    // The ids come from the shipped table and not from a list in the test, so a quest added later
    // is counted as done here too. A file that cannot be opened or lacks a key makes the JSON
    // library throw, which fails the test.
    std::ifstream file(GameSession::ResourcesRoot() / "json" / "mainLine.json");
    const nlohmann::json table = nlohmann::json::parse(file);
    // Built in the form the done list is stored in, ids joined by commas without spaces, as in
    // "10,20,30" below.
    std::string allDone;
    for (const auto& row : table.at("itemList"))
        allDone += (allDone.empty() ? "" : ",") + std::to_string(row.at("id").get<int>());
    const struct {
        const char* what;
        int stored;
        std::string over;
        // With 10 stored as current and also as done, the offer moves on to 20. With 40 stored,
        // which the table lacks, and 10, 20 and 30 done, it moves on to 50. When everything is
        // done NoMainLine has to survive loading, or the line would begin again.
        int offered; // the quest on offer afterwards
        bool logged;
    } cases[] = {
        {"every quest done", MainLineManager::NoMainLine, allDone, MainLineManager::NoMainLine, false},
        {"the current quest done already", 10, "10", 20, true},
        {"a quest the table does not have", 40, "10,20,30", 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        GameSession::Options options;
        // The current quest and the done list are stored together, since it is their disagreement,
        // not either value alone, that makes a quest done already.
        options.Stored("KELMAR2_guideStep", 11)
            .Stored("KELMAR2_curMainLineID", c.stored)
            .Stored(MainLineManager::OverMainLinesKey, c.over);
        GameSession game(options);
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        EXPECT_EQ(GlobalData::CurMainLineID(), c.offered);
        // The stored id is a proper number, so the store has nothing to complain of; the quest
        // code reports the mismatch in its own words, checked next.
        EXPECT_FALSE(log.Contains("stored value of \"KELMAR2_curMainLineID\""));
        // Compared both ways: the two corrected cases must be logged, and a line that is rightly
        // finished must not be reported as if it were damage.
        EXPECT_EQ(log.Contains("Main quests: the stored quest"), c.logged);
    }
}
