#pragma once
// BattleManager: the business war of the main scene: the three offered contests and the one that runs.
// - Init loads the offered contests ("km2_Battles"; drawn and stored when missing, empty or unreadable) and checks
//   the running one against them: an index outside the list, or pointing at a contest already settled, clears the
//   running state without paying (a settlement cut short by an older build); otherwise that entry is in progress
//   (in memory only: entering never stores the list).
// - A contest lasts 3600 s. It reports at entry and whenever 720, 1440, 2160, 2880 and 3600 s have passed, each
//   report adding a random step of a random entry of the project's report table to the profit rate. The countdown
//   moves one unscaled second at a time after the tutorial (the fraction of a long frame is dropped), and by the
//   seconds away on return; either way the same seconds make the same reports, each with its countdown in one
//   commit, so a killed process never keeps a second without its report.
// - Settle pays once: it refuses unless a contest runs, is over and is not settled, and it pays, marks the entry,
//   clears the running state and draws new contests (once all three are settled) in one commit of the save.
// - A rate above 0 pays 1e9 x rate / 100 coins (lifetime too) and 6 reputation; below 0 takes that many coins
//   from those on hand (stopping at 0, lifetime untouched); 0 changes nothing and counts as lost.
// - Each advert adds 20 points, three at most, until the contest is settled.
// - Main thread only.
#include "core/BigNumber.h"
#include "core/SingletonMoonBehaviour.h"
#include "sidegames/BattleDataList.h"

#include <functional>
#include <string>

namespace engine {
class Random;
} // namespace engine
class BattleSaveNewData;
struct BattleInfo;

class BattleManager : public SingletonMoonBehaviour<BattleManager> {
public:
    static constexpr int BattleTime = 3600;
    static constexpr int Battlefrequency = 720;
    static constexpr int BattleViewVideoMaxNum = 3;
    static constexpr float AdvertPoints = 20;
    static constexpr int HappyReward = 6;
    static constexpr int RedDotFactory = 4;
    static constexpr int GuideOverStep = 11;
    static constexpr int BattleTask = 8;
    static constexpr const char* BattlesKey = "km2_Battles";

    // Where the draws come from: the game's random source unless a test puts in its own.
    engine::Random* random = nullptr;

    BattleDataList Battles;
    BigNumber curBattleResultCoin;
    float time = 0;
    float otherResultZichan = 0;
    BigNumber otherResultProfit;

    BattleManager();

    // --- the offered contests
    void Init();
    void Load();
    void Save() const;
    // Null for an index without a contest.
    BattleData* GetBattleData(int index);
    BattleData* GetCurBattleData();
    static BigNumber GetNeedCoin();
    const BigNumber& CurBattleResultCoin() const { return curBattleResultCoin; }

    // --- the running contest
    // Refused (false, logged) unless no contest runs, `index` is offered and not entered, and `select` is 0 or 1.
    bool BeginBattle(int index, int select);
    std::string GetPregress();
    void CreatBeginProgress();
    void CreatProgress(int count);
    void CreatProgressForOffline(int time);
    void HandleOffline(int s);
    // One frame of the one-second step.
    void Tick(double unscaledDelta);
    std::string GetCurSelectBattleName();
    std::string GetCurNPCSelectBattleName();
    std::string GetCurSelectBattleIcon();
    std::string GetCurNPCSelectBattleIcon();
    // The advert's reward: false, changing nothing, after three or once the contest is settled.
    bool ApplyAdBoost();

    // --- settlement
    bool Receive();
    void OverBattle();
    void RefreshBattles();
    // Receive, OverBattle, the entry's outcome and Save; then `showResult` (the running state still readable);
    // then the reset, RefreshBattles, the contest count and the task. False, doing nothing, when Receive refuses.
    bool Settle(const std::function<void()>& showResult);
    void HandleOtherResult();
    std::string HandleOtherResult_profit() const;
    std::string HandleOtherResult_zichan() const;

    // --- red dots
    static bool ChechIsTipRed_battle_1();
    static bool ChechIsTipRed_battle_2();
    static bool CheckIsTipGuide();

protected:
    void Update() override;

private:
    // The running contest's project; null (logged by the table) without one.
    const BattleInfo* CurProject();
    void Report(bool first);
    // A part of the running project's option names or icons, the player's or the rival's; empty without one.
    std::string OptionPart(bool icon, bool player);
    static BattleSaveNewData& Running();
};
