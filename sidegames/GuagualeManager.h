#pragma once
// GuagualeManager: the scratch-card game: the deck dealt into nine rounds, the cards won, and between games the
// free-play countdown and the bottom menu's red dot.
// - BeginGuaguale deals 36 cards: 8 diamonds, 9 bombs and either 16 coins with 3 managers (51 in 100) or 15 coins
//   with 4 managers. Rounds 1-2 hold 3 coins and a diamond; rounds 3-8 a bomb and a diamond each, one of them an
//   extra bomb, one or two of them a manager, coins in the free places, shuffled; round 9 is bomb, bomb, manager,
//   manager, in that order. The deck's pools come out empty.
// - Values are fixed at dealing: a coin card is 40, 60 or 80 s of income raised by the shop's percent; a diamond
//   card 5, 10 or 15 (45/35/10 in 90); a manager card one drawn from the scratch-card source.
// - GuaCard wins a card (never a bomb): it leaves the deck, joins the cards won and the round advances (10 after
//   round 9). Nothing of a game is stored; OverGuaguale forgets it.
// - Countdown (unscaled, whole seconds, fraction dropped): runs only while free plays are at most 1; at 0 one free
//   play is added and, while still at most 1, a new 4 h countdown starts unless 4 games were started today. Time
//   away ends a running countdown at most once and never restarts it.
// - The red dot: from factory 3 on, while a free play is left.
#include "core/BigNumber.h"
#include "core/SingletonMoonBehaviour.h"
#include "sidegames/CardData.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

namespace engine {
class Random;
} // namespace engine

class GuagualeManager : public SingletonMoonBehaviour<GuagualeManager> {
public:
    struct WeightRow {
        int value;
        int weight;
    };
    static constexpr int totalRoundNum = 9;
    static constexpr int cardNumPerRound = 4;
    static constexpr int maxBombCardNum = 9;
    static constexpr int maxDiamondCardNum = 8;
    static constexpr int mustIncludeCarModelCardNum = 3;
    static constexpr int extraCarModelWeight = 50;
    static constexpr int randomWeightTotel = 90;
    static constexpr std::array<WeightRow, 3> randomCoinConfigList{{{40, 30}, {60, 30}, {80, 30}}};
    static constexpr std::array<WeightRow, 3> randomDiamondConfigList{{{5, 45}, {10, 35}, {15, 10}}};
    static constexpr int CountdownSeconds = 14400;
    static constexpr int DailyGamesWithCountdown = 4;
    static constexpr int RedDotFactory = 3;

    // Where a deck's draws come from: the game's random source, the scene's income and the manager table; a test
    // puts in its own.
    struct Sources {
        engine::Random* random = nullptr;
        std::function<BigNumber(int seconds)> income;
        std::function<int()> model;
    };
    Sources sources;

    std::vector<CardData> cardList;
    std::map<int, std::vector<CardData>> cardRoundDic;
    std::vector<CardData> getCardList;
    int CurRound = 1;
    float time = 0;

    GuagualeManager();

    void BeginGuaguale();
    void BuildCardList();
    // Null for a round that was not dealt.
    const std::vector<CardData>* GetRoundCardList(int round) const;
    const std::vector<CardData>* GetCurRoundCardList() const;
    void GuaCard(const CardData& card);
    BigNumber GetRewardCoin() const;
    int GetRewardDiamond() const;
    int GetRewardModelNum() const;
    std::vector<CardData> GetRewardModelList() const;
    std::vector<int> GetHaveModelRoundList() const;
    // Cards left in the deck: coins, diamonds, bombs, managers.
    std::array<int, 4> GetCardTypeNum() const;
    void OverGuaguale();
    static int GetCountdown();
    void HandleOffline(int s);
    static bool CheckRedDot();
    // One frame of the free-play countdown.
    void TickCountdown(double unscaledDelta);

protected:
    void Update() override;

private:
    int Draw(int maxExclusive);
    int DrawWeighted(const std::array<WeightRow, 3>& rows);
    CardData MakeCard(EmCardType type);
    CardData Pick(std::vector<CardData>& pool);
    std::vector<int> RandomList(int n);
    void RandomListSort(std::vector<CardData>& round);
    void AddFreePlay();
};
