/*
 * Kills a running game at random instants, starts it again over the same save and checks that
 * coins and reputation still match the number of contests settled. Each run first reports what it
 * finds in the save, then plays contests until it is killed, so a report judges the state the kill
 * before it left behind. The save file is what carries state from one run to the next; the report
 * is what comes back to the test.
 */
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/store/SqlitePrefsStore.h"
#include "sidegames/BattleManager.h"
#include "tests/sidegames/BattleFixture.h"
#include "tests/support/GameFixture.h"
#include "tests/support/KilledRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace {

// Every report adds exactly 5 points: a contest ends at 30 % and pays 3e8 coins and 6 reputation.
constexpr const char* kBattles = R"({"itemList": [
    {"id": 1, "option": "a;b", "process": "{0}{2}{1}<5,5>"}, {"id": 2, "option": "a;b", "process": "{0}{2}{1}<5,5>"},
    {"id": 3, "option": "a;b", "process": "{0}{2}{1}<5,5>"}]})";
constexpr double kStartCoins = 2e9;
constexpr int kStartHappy = 100;

// What a game started over the save finds: empty when the payouts match the contests counted.
std::string CheckOnStart(BattleManager& war) {
    GameSceneData& scene = *GameManager::CurGameSceneData;
    const int settled = GlobalData::TotalBattleNum();
    const double coins = scene.Coin().number * std::pow(10.0, scene.Coin().level);
    // After 10 contests the save must hold 2e9 + 10 * 3e8 = 5e9 coins.
    const double owed = kStartCoins + 3e8 * settled;
    // The tolerance is relative, to absorb rounding: at 5e9 it allows 5000 coins, far less than
    // one payout of 3e8, so a lost or doubled payout still shows.
    if (std::fabs(coins - owed) > owed * 1e-6)
        return "coins " + std::to_string(coins) + " after " + std::to_string(settled) + " contests";
    if (scene.Happy() != kStartHappy + 6 * settled) return "reputation " + std::to_string(scene.Happy());
    // A contest already paid but still current would be settled again by the loop in PlayContests.
    const BattleData* running = war.GetCurBattleData();
    if (running && running->IsSettled()) return "a settled contest still runs";
    return "";
}

// A game over the save that reports its check, then enters, ends and settles contests until it is killed.
[[noreturn]] void PlayContests(const std::filesystem::path& save, int report) {
    GameFixture game(TestWorld::Start(), std::make_unique<engine::SqlitePrefsStore>(save));
    game.tables.files["json/battle"] = kBattles;
    game.tables.files["json/rank"] = BattleFixture::Ranks;
    game.StartGame();
    // Guide stage 0 marks a new save, so the opening balance is written once. The writes share one
    // commit because a saved stage of 11 without the coins would make later runs skip this block
    // and fail the check.
    if (GlobalData::GuideStage() == 0) {
        const LocalSave::OneCommit commit;
        GlobalData::SetGuideStage(11);
        GameManager::CurGameSceneData->SetCoin(BigNumber(kStartCoins));
        GameManager::CurGameSceneData->SetHappy(kStartHappy);
    }
    auto& war = game.world.GetWorld().CreateGameObject("War").AddComponent<BattleManager>();
    war.Init();
    // Sent before the first contest of this run, as "message|count"; the message is empty when the
    // payouts match.
    testing_support::Report(report, CheckOnStart(war) + "|" + std::to_string(GlobalData::TotalBattleNum()));
    for (;;) {
        // A run killed in mid contest finds its index still set and finishes that contest instead
        // of beginning another.
        if (GlobalData::CurBattleSaveNewData().CurBattleIndex() == -1) {
            const auto& offered = war.Battles.datas;
            const auto next = std::ranges::find(offered, EBattleState::not_started, &BattleData::BattleState);
            war.BeginBattle(static_cast<int>(next - offered.begin()), 0);
        }
        // Passing the whole BattleTime ends the contest at once, so settlements follow one another
        // without waiting.
        war.HandleOffline(BattleManager::BattleTime);
        war.Settle({});
    }
}

TEST(BattleSettlementKill, KillsInTheMiddleOfSettlingNeverPayTwiceNorLoseAPayout) {
    const testing_support::TempFolder folder;
    const std::filesystem::path save = folder / "prefs.sqlite";
    // The fixed seed repeats the same delays; where in a settlement each one lands still depends
    // on the machine's speed.
    engine::Random instants(1812);
    int settledBefore = 0;
    // The first run reports on a new save, so 21 rounds examine what 20 kills left.
    for (int kill = 0; kill <= 20; ++kill) {
        const std::string check =
            testing_support::ReportThenKill([&save](int report) { PlayContests(save, report); },
                                            std::chrono::microseconds(instants.Range(2000, 40000)));
        const auto bar = check.find('|');
        ASSERT_NE(bar, std::string::npos) << check;
        EXPECT_EQ(check.substr(0, bar), "") << "after kill " << kill;
        const int settled = std::stoi(check.substr(bar + 1));
        // Catches a settlement that vanished together with its payout, which the sums in
        // CheckOnStart can't see.
        EXPECT_GE(settled, settledBefore) << "after kill " << kill;
        settledBefore = settled;
    }
    // The kills fell among settlements, not only before the first.
    EXPECT_GT(settledBefore, 20);
}

} // namespace
