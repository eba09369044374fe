/*
 * Deals many scratch-card decks and plays short games to check the deck's make-up, the odds, the
 * reward totals, the free-play countdown and the red dot. Each test gets a new fixture, which
 * replaces the manager's random, income and model sources with known ones, so card values can be
 * worked out by hand. The tests put a state into GlobalData or the manager, call one entry point
 * such as BeginGuaguale, GuaCard, HandleOffline or a world step, and read the outcome back from
 * the same two places. Rounds are counted from 1, and a deal must exist before cards are won.
 */
#include "sidegames/GuagualeManager.h"

#include "core/ERedDotType.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Random.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A started game's scratch-card manager with a seeded random source, an income of 1000 coins a second
// and managers numbered 1, 2, 3... in the order they are drawn.
class GuagualeManagerTest : public testing::Test {
protected:
    GuagualeManagerTest() {
        game.StartGame();
        GlobalData::SetGuideStage(11);
        manager = &game.world.GetWorld().CreateGameObject("Scratch").AddComponent<GuagualeManager>();
        manager->sources.random = &random;
        manager->sources.income = [](int seconds) { return BigNumber(seconds * 1000); };
        // The counter runs on across deals within one test, so a later deck gets higher manager
        // numbers than the one before.
        manager->sources.model = [this] { return ++modelsDrawn; };
        // Counts changes of the scratch-card dot whatever their flag says, and ignores the other
        // dot types on the same event. Tests reset the counter before each case.
        redDots = game.bus.AddListener(ObserverConfig::redDot_change, [this](const ERedDotType& type, const bool&) {
            if (type == ERedDotType::sieve_red) ++redDotsRaised;
        });
    }

    static int Count(const std::vector<CardData>& cards, EmCardType type) {
        return static_cast<int>(std::ranges::count(cards, type, &CardData::cardType));
    }

    // Sets all three stored values together, so no case inherits a number from the case before it.
    // Leaving out the last one means no games played today.
    void Plays(int free, int countdown, int daily = 0) {
        GlobalData::SetGugualeFreeNum(free);
        GlobalData::SetGuagualeCountdown(countdown);
        GlobalData::SetDailyGuagualeNum(daily);
    }

    GameFixture game;
    engine::Random random{2026};
    GuagualeManager* manager = nullptr;
    int modelsDrawn = 0;
    // Declared after the game, so it is destroyed before the game that owns the bus it listens on.
    Subscription redDots;
    int redDotsRaised = 0;
};

// Turns mantissa and power of ten into a plain double: number 4.6 with level 4 gives 46000. The
// result is subject to rounding, so callers round it or compare it with a tolerance.
double Coins(const BigNumber& value) {
    return value.number * std::pow(10.0, value.level);
}

// Within four standard deviations of a share p over n draws.
void ExpectShare(int hits, int n, double p, const std::string& what) {
    // The standard deviation of an observed share shrinks with the root of n. For p = 0.49 and n =
    // 100000 it is about 0.0016, so shares from about 0.484 to 0.496 pass.
    const double sd = std::sqrt(p * (1 - p) / n);
    EXPECT_NEAR(static_cast<double>(hits) / n, p, 4 * sd) << what;
}

TEST_F(GuagualeManagerTest, AHundredThousandDecksKeepTheirShapeAndTheirOdds) {
    constexpr int decks = 100'000;
    int fourManagers = 0;
    std::map<int, int> coinSeconds, diamonds;
    std::map<int, int> extraBombRounds;
    for (int deck = 0; deck < decks; ++deck) {
        manager->BeginGuaguale();
        // Nine rounds of four cards. The counts below add up to the same 36: models and coins
        // together are 19, then 8 diamonds and 9 bombs. A fourth manager therefore takes the place
        // of a coin card.
        ASSERT_EQ(manager->cardList.size(), 36u);
        const int models = Count(manager->cardList, EmCardType::model);
        ASSERT_TRUE(models == 3 || models == 4) << models;
        fourManagers += models == 4;
        ASSERT_EQ(Count(manager->cardList, EmCardType::coin), 19 - models);
        ASSERT_EQ(Count(manager->cardList, EmCardType::diamond), 8);
        ASSERT_EQ(Count(manager->cardList, EmCardType::bomb), 9);

        // Every card of the deck is dealt exactly once: the pools come out empty.
        std::vector<CardData> dealt;
        // The rounds use up the deck by a fixed plan. Rounds 1 and 2 take 6 coins and 2 diamonds
        // with no bomb, rounds 3 to 8 take one diamond each, and round 9 takes two bombs and two
        // managers. That leaves 7 bombs for the six middle rounds, so exactly one of them holds
        // two.
        for (int round = 1; round <= 9; ++round) {
            const auto* cards = manager->GetRoundCardList(round);
            ASSERT_NE(cards, nullptr);
            ASSERT_EQ(cards->size(), 4u);
            dealt.insert(dealt.end(), cards->begin(), cards->end());
            const int bombs = Count(*cards, EmCardType::bomb);
            const int roundModels = Count(*cards, EmCardType::model);
            if (round <= 2) {
                ASSERT_EQ(Count(*cards, EmCardType::coin), 3);
                ASSERT_EQ(Count(*cards, EmCardType::diamond), 1);
            } else if (round <= 8) {
                ASSERT_EQ(Count(*cards, EmCardType::diamond), 1);
                ASSERT_TRUE(bombs == 1 || bombs == 2);
                ASSERT_LE(roundModels, 1);
                if (bombs == 2) ++extraBombRounds[round];
            }
        }
        const auto* last = manager->GetRoundCardList(9);
        // The last round is compared card by card, so its order matters as well as its content.
        ASSERT_EQ(std::vector<EmCardType>(
                      {(*last)[0].cardType, (*last)[1].cardType, (*last)[2].cardType, (*last)[3].cardType}),
                  std::vector<EmCardType>({EmCardType::bomb, EmCardType::bomb, EmCardType::model, EmCardType::model}));
        // The list names rounds, not cards. Round 9 holds two managers but counts once, and the
        // middle rounds hold at most one each, so 4 managers give 3 rounds and 3 managers give 2.
        ASSERT_EQ(manager->GetHaveModelRoundList().size(), static_cast<std::size_t>(models - 1));
        ASSERT_TRUE(std::ranges::is_sorted(manager->GetHaveModelRoundList()));
        // Compares with duplicates counted, so a card dealt twice in place of another would fail
        // even though the total is still 36.
        ASSERT_TRUE(std::ranges::is_permutation(dealt, manager->cardList));

        for (const CardData& card : manager->cardList) {
            // Dividing by the fixture's 1000 coins a second gives back the seconds a card is
            // worth, 40000 coins being 40. Rounding hides the small error of the power of ten.
            if (card.cardType == EmCardType::coin)
                ++coinSeconds[static_cast<int>(std::lround(Coins(card.coin) / 1000))];
            if (card.cardType == EmCardType::diamond) ++diamonds[card.diamond];
        }
    }
    ExpectShare(fourManagers, decks, 0.49, "decks with four managers");
    // Indexing adds a missing duration with a count of zero, so one that was never drawn is still
    // visited by the loop below and fails there.
    const int coins = coinSeconds[40] + coinSeconds[60] + coinSeconds[80];
    for (const auto& [seconds, n] : coinSeconds)
        ExpectShare(n, coins, 1.0 / 3, "coin cards of " + std::to_string(seconds) + " s");
    // The weights 45, 35 and 10 add up to 90, giving shares of about 0.5, 0.389 and 0.111 over
    // 800000 diamond cards.
    const int diamondCards = 8 * decks;
    for (const auto& [value, share] : std::map<int, double>{{5, 45.0 / 90}, {10, 35.0 / 90}, {15, 10.0 / 90}})
        ExpectShare(diamonds[value], diamondCards, share, std::to_string(value) + " diamonds");
    // Each deck has one extra bomb to place among six rounds, so a deck is one trial for each
    // round.
    for (int round = 3; round <= 8; ++round)
        ExpectShare(extraBombRounds[round], decks, 1.0 / 6, "extra bomb in round " + std::to_string(round));
}

TEST_F(GuagualeManagerTest, TheShopsPercentRaisesEveryCoinCard) {
    // Must be set before the deal, because the cards already carry the raised amount. At 15
    // percent a second is worth 1150 coins, so a card of 40 seconds holds 46000.
    GlobalData::SetShopCurGuagualeUp(15);
    manager->BeginGuaguale();
    for (const CardData& card : manager->cardList) {
        if (card.cardType != EmCardType::coin) continue;
        const double seconds = std::round(Coins(card.coin) / 1150);
        EXPECT_TRUE(seconds == 40 || seconds == 60 || seconds == 80) << seconds;
        EXPECT_NEAR(Coins(card.coin), seconds * 1000 * 1.15, 1e-2);
    }
}

TEST_F(GuagualeManagerTest, WinningCardsAdvancesTheRoundsAndSumsTheirTotals) {
    manager->BeginGuaguale();
    const CardData coin{EmCardType::coin, BigNumber(500), 0, 0};
    // Two equal cards go in, so the count after the first win shows that a win takes out one copy
    // and not all equal ones.
    manager->cardList.push_back(coin);
    manager->cardList.push_back(coin);
    manager->GuaCard(coin);
    EXPECT_EQ(std::ranges::count(manager->cardList, coin), 1);
    manager->GuaCard({EmCardType::diamond, BigNumber(), 15, 0});
    manager->GuaCard({EmCardType::model, BigNumber(), 0, 7});
    manager->GuaCard(coin);
    // Two coin wins of 500 each; the diamond and manager cards between them add nothing to the
    // coins.
    EXPECT_NEAR(Coins(manager->GetRewardCoin()), 1000, 1e-3);
    EXPECT_EQ(manager->GetRewardDiamond(), 15);
    EXPECT_EQ(manager->GetRewardModelNum(), 1);
    EXPECT_EQ(manager->GetRewardModelList().front().modelID, 7);
    // Play starts in round 1 and each of the four wins moves it on by one, whatever the card's
    // type.
    EXPECT_EQ(manager->CurRound, 5);

    const auto modelRounds = manager->GetHaveModelRoundList();
    for (int i = 0; i < 10; ++i)
        manager->GuaCard(coin);
    // Fourteen wins would lead to round 15, but the count stops at 10, one past the last round.
    // There the current round has no cards and the lookup gives null.
    EXPECT_EQ(manager->CurRound, 10);
    EXPECT_EQ(manager->GetCurRoundCardList(), nullptr);
    EXPECT_EQ(manager->GetHaveModelRoundList(), modelRounds);
    EXPECT_EQ(manager->GetRoundCardList(0), nullptr);

    // Ending the game empties the deck, the rounds and the won cards, so the reward falls back to
    // zero. Totals must be read before this call.
    manager->OverGuaguale();
    EXPECT_TRUE(manager->cardList.empty() && manager->cardRoundDic.empty() && manager->getCardList.empty());
    EXPECT_EQ(manager->GetRewardCoin(), BigNumber());
}

TEST_F(GuagualeManagerTest, TheCountdownGivesFreePlaysUnderTheDailyLimit) {
    struct Case {
        const char* name;
        int free, countdown, daily;
        double seconds;
        int freeAfter, countdownAfter;
    };
    // Each row gives the state before, the seconds played and the state expected. In the restart
    // row the 2 seconds run out, a play is added, the countdown starts again at 14400 and the
    // third second leaves 14399. It does not restart when the player then has two plays or has
    // already played four games today.
    const Case cases[] = {
        {"two free plays: nothing runs", 2, 100, 0, 200, 2, 100},
        {"one free play counts down", 1, 14400, 1, 100, 1, 14300},
        {"the end gives the second play and no new countdown", 1, 3, 1, 5, 2, 0},
        {"no free play: the end gives one and restarts", 0, 2, 2, 3, 1, 14399},
        {"four games today: no restart", 0, 2, 4, 3, 1, 0},
        {"a stopped countdown stays stopped", 0, 0, 1, 100, 0, 0},
    };
    // The dot is held back below factory 3, so the count of raised dots would stay at zero there.
    GameManager::CurGameSceneData->SetCurFactoryID(3);
    for (const Case& c : cases) {
        Plays(c.free, c.countdown, c.daily);
        // Drops the part of a second left from the previous case, which could otherwise bring a
        // tick forward in this one.
        manager->time = 0;
        redDotsRaised = 0;
        // The extra hundredth makes sure the last full second is counted in spite of rounding in
        // the summed steps.
        game.world.Step(c.seconds + 0.01, 10);
        EXPECT_EQ(GlobalData::GugualeFreeNum(), c.freeAfter) << c.name;
        EXPECT_EQ(GlobalData::GuagualeCountdown(), c.countdownAfter) << c.name;
        EXPECT_EQ(redDotsRaised, c.freeAfter - c.free) << c.name;
    }
}

TEST_F(GuagualeManagerTest, TimeAwayEndsACountdownOnceAndNeverRestartsIt) {
    struct Case {
        const char* name;
        int free, countdown, away;
        int freeAfter, countdownAfter;
    };
    // Five hours would cover the 100 seconds left and a whole new countdown of 14400, yet only one
    // play is added and the countdown stays at 0. Games played today are 0 in these rows, so the
    // daily limit is not what prevents the restart. An absence equal to the countdown counts as
    // its end.
    const Case cases[] = {
        {"five hours away with 100 s left", 0, 100, 5 * 3600, 1, 0},
        {"away shorter than the countdown", 1, 14400, 3600, 1, 10800},
        {"away exactly the countdown", 1, 60, 60, 2, 0},
        {"no countdown", 0, 0, 99999, 0, 0},
    };
    // The plays and the countdown must come out the same at both factories; only the dot depends
    // on the factory.
    for (const int factory : {2, 3}) {
        GameManager::CurGameSceneData->SetCurFactoryID(factory);
        for (const Case& c : cases) {
            Plays(c.free, c.countdown);
            redDotsRaised = 0;
            manager->HandleOffline(c.away);
            EXPECT_EQ(GlobalData::GugualeFreeNum(), c.freeAfter) << c.name;
            EXPECT_EQ(GlobalData::GuagualeCountdown(), c.countdownAfter) << c.name;
            EXPECT_EQ(redDotsRaised, factory >= 3 ? c.freeAfter - c.free : 0) << c.name << " at factory " << factory;
        }
    }
}

TEST_F(GuagualeManagerTest, TheRedDotShowsFromTheThirdFactoryWhileAFreePlayIsLeft) {
    // The first entry names std::tuple so that the list gets its element type; the bare braces
    // after it are converted to that type.
    for (const auto& [factory, free, shown] : {std::tuple{2, 2, false}, {3, 1, true}, {3, 0, false}, {5, 2, true}}) {
        GameManager::CurGameSceneData->SetCurFactoryID(factory);
        GlobalData::SetGugualeFreeNum(free);
        EXPECT_EQ(GuagualeManager::CheckRedDot(), shown) << factory << " " << free;
    }
}

} // namespace
