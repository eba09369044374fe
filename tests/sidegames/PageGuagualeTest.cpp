/*
 * Plays the scratch-card game through its page, from the first scratch to the reward page or to
 * giving up. A winning card is added to the game's list and moves the round on, and the page deals
 * the next four cards after a wait. Leaving hands the list to the reward page, which pays it into
 * the scene. A bomb halts this path until an advert revives the player or the game is given up.
 * Time moves only when a test steps it, so a test has to let the bomb or the next round arrive
 * before acting on it.
 */
#include "sidegames/PageGuaguale.h"

#include "core/GlobalData.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dissolve.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sidegames/GuagualeBallItem.h"
#include "sidegames/guagualeBallHandler.h"
#include "tests/sidegames/ScratchCardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Turns an amount into a double so that sums can be compared with a tolerance; number 3 at level 5
// gives 300000.
double Coins(const BigNumber& value) {
    return value.number * std::pow(10.0, value.level);
}

class PageGuagualeTest : public testing::Test, public ScratchCardFixture {
protected:
    // Each test therefore begins with a dealt game already on the page. One that needs a different
    // start has to close the page first.
    PageGuagualeTest() { Play(); }

    bool Interactable(const engine::Ref<engine::Button>& button) const { return button->IsInteractable(); }
    bool LoseLayerUp() const { return page->layer_leave->ActiveSelf(); }
    // Two seconds bring up the lose layer. Reviving and giving up are answers to that layer, so
    // tests wait here before calling either.
    void AwaitBomb() { economy.game.world.Step(2); }
};

// A reference lost from the shipped layout fails here plainly, rather than as a null access in the
// middle of a game.
TEST_F(PageGuagualeTest, TheShippedPageHasItsFourCardsBarAndLayers) {
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->cardList.size(), 4u);
    for (const auto& card : page->cardList)
        EXPECT_TRUE(card && card->img_icon && card->effectHandler && card->dissolve && card->text_name);
    EXPECT_TRUE(page->ballHandler && page->layer_leave && page->layer_help && page->btn_receive && page->btn_ad);
    EXPECT_FALSE(page->btn_close) << "the game page is left by take-and-leave or give-up only";
    EXPECT_FALSE(LoseLayerUp());
}

// Plays whole games with a fixed policy: scratch the first card still covered; at a bomb revive or give up; take
// and leave when round `takeAt` begins. What the reward page pays is what the cards won add up to.
TEST_F(PageGuagualeTest, ScriptedGamesPayWhatTheirCardsAddUpTo) {
    struct Policy {
        int takeAt; // 10: play to the end
        bool revive;
    };
    // Taking at round 1 leaves before any scratch, so the reward page must open and pay nothing.
    // Rounds 3 and 6 stop midway, and the last two policies play on with and without revives.
    for (const Policy policy : {Policy{1, false}, {3, true}, {6, true}, {10, true}, {10, false}}) {
        SCOPED_TRACE("take at " + std::to_string(policy.takeAt) + (policy.revive ? ", revive" : ", give up"));
        // The fixture has already opened the game for the first policy; later ones find the page
        // closed and start their own.
        if (!page->IsShown()) Play();
        double coins = 0;
        int diamonds = 0, managers = 0;
        bool lost = false;
        for (int step = 0; page->IsShown() && game->CurRound <= 9; ++step) {
            // Nine rounds of four cards allow 36 scratches at the most, so reaching step 40 means
            // the game is stuck. The limit keeps that from becoming an endless loop.
            ASSERT_LT(step, 40) << "the game does not move on at round " << game->CurRound;
            if (game->CurRound == policy.takeAt) {
                page->OnClick_receiveReward();
                break;
            }
            std::size_t pick = 0;
            // After a revive the used bomb card is finished and gets passed over. The search has
            // no end of its own and relies on a covered card being left in the round.
            while (Card(pick).effectHandler->isFinish || !Card(pick).IsCovered())
                ++pick;
            // The card and the round number are saved before the scratch, because a winning
            // scratch moves CurRound on at once.
            const CardData card = Round()[pick];
            const int round = game->CurRound;
            Scratch(pick);
            if (card.cardType == EmCardType::bomb) {
                AwaitBomb();
                ASSERT_TRUE(LoseLayerUp());
                if (!policy.revive) {
                    page->OnClick_refuse();
                    lost = true;
                    break;
                }
                page->OnClick_ad();
                // A revive stays in the same round and the bomb adds nothing to the sums, so the
                // loop goes on to pick another card.
                EXPECT_EQ(game->CurRound, round);
                continue;
            }
            coins += Coins(card.coin);
            diamonds += card.diamond;
            managers += card.cardType == EmCardType::model;
            AwaitNextRound();
        }
        economy.game.world.Step(PageBase::FadeSeconds + 0.1);
        EXPECT_FALSE(page->IsShown());
        if (lost) {
            EXPECT_FALSE(reward->IsShown());
            // Giving up empties the winnings as well as skipping the reward page, so nothing is
            // carried into the next policy's game.
            EXPECT_TRUE(game->getCardList.empty());
            continue;
        }
        ASSERT_TRUE(reward->IsShown());
        // The tolerance grows with the sum: 2000000 coins may be off by 2.001, and a game without
        // coins by 0.001.
        EXPECT_NEAR(Coins(reward->reward_coin), coins, 1e-6 * coins + 1e-3);
        EXPECT_EQ(reward->reward_diamond, diamonds);
        EXPECT_EQ(static_cast<int>(reward->reward_modelList.size()), managers);
        // The policies share one economy, so each payment is measured from the balances just
        // before it.
        const BigNumber coinBefore = economy.Scene().Coin();
        const int diamondBefore = GlobalData::Diamond();
        const int copiesBefore = economy.Manager(1).CollectNum();
        reward->OnClick_receive();
        EXPECT_NEAR(Coins(economy.Scene().Coin()) - Coins(coinBefore), coins, 1e-6 * coins + 1e-3);
        EXPECT_EQ(GlobalData::Diamond() - diamondBefore, diamonds);
        EXPECT_EQ(economy.Manager(1).CollectNum() - copiesBefore, managers);
        if (policy.takeAt == 10 && policy.revive) {
            EXPECT_GE(managers, 1) << "round 9 always ends on a manager";
        }
        economy.game.world.Step(1);
    }
}

TEST_F(PageGuagualeTest, ABombHoldsTheRoundUntilARevive) {
    // Two rounds are won without a bomb to reach round 3, where the test looks for a bomb to
    // scratch.
    for (int round = 1; round <= 2; ++round) {
        Scratch(CardWhere(false));
        AwaitNextRound();
    }
    ASSERT_EQ(game->CurRound, 3);
    const std::size_t bomb = CardWhere(true);
    // Kept to show later that neither the bomb nor the revive changes the winnings on display.
    const std::string coinsBefore = page->text_coin->GetText();
    Scratch(bomb);
    // Nothing else can be scratched or taken while the bomb goes off.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Card(i).effectHandler->isFinish) << i;
    EXPECT_FALSE(Interactable(page->btn_receive));
    EXPECT_EQ(Card(bomb).img_icon->GetColor().a, 0);
    AwaitBomb();
    ASSERT_TRUE(LoseLayerUp());
    EXPECT_EQ(page->text_coin_leave->GetText(), game->GetRewardCoin().ToString());

    // The lose layer is modal: a tap on take-and-leave lands on the layer.
    const engine::EventSystem events(economy.game.world.GetWorld());
    const auto* take = engine::RectTransform::Of(page->btn_receive->GetGameObject());
    // Asks the event system what lies at the button's point. Calling the button's handler directly
    // would pass over the layer that covers it.
    EXPECT_EQ(events.Raycast(take->ScreenPoint()), page->layer_leave.Get());

    adsSucceed = false;
    page->OnClick_ad();
    EXPECT_TRUE(LoseLayerUp()) << "a failed advert leaves the choice open";
    adsSucceed = true;
    page->OnClick_ad();
    EXPECT_EQ(adverts, (std::vector<std::string>{"Ad_lottery_revive", "Ad_lottery_revive"}));
    EXPECT_FALSE(LoseLayerUp());
    economy.game.world.Step(1.1);
    EXPECT_NEAR(Card(bomb).GetTransform().LocalScale().x, 0, 1e-3);
    // After the revive the other three covers can be scratched again, while the bomb's stays
    // finished and its card has shrunk away.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Card(i).effectHandler->isFinish, i == bomb) << i;
    EXPECT_EQ(game->CurRound, 3);
    EXPECT_EQ(page->text_coin->GetText(), coinsBefore);

    Scratch(CardWhere(false));
    // The round number moves with the winning scratch, before the next cards are dealt.
    EXPECT_EQ(game->CurRound, 4);
}

TEST_F(PageGuagualeTest, GivingUpAfterABombPaysNothingAndTheNextGameDealsAgain) {
    for (int round = 1; round <= 2; ++round) {
        Scratch(CardWhere(false));
        AwaitNextRound();
    }
    Scratch(CardWhere(true));
    AwaitBomb();
    // Read after the bomb and before giving up, so any payment made by giving up would show as a
    // difference.
    const BigNumber coins = economy.Scene().Coin();
    page->OnClick_refuse();
    economy.game.world.Step(PageBase::FadeSeconds + 0.1);
    EXPECT_FALSE(page->IsShown());
    EXPECT_TRUE(game->cardList.empty() && game->getCardList.empty());
    EXPECT_EQ(economy.Scene().Coin(), coins);
    Play();
    EXPECT_EQ(game->CurRound, 1);
    // A full deal again: nine rounds of four cards.
    EXPECT_EQ(game->cardList.size(), 36u);
    EXPECT_FALSE(LoseLayerUp());
}

TEST_F(PageGuagualeTest, TakeAndLeaveIsOffThroughRoundNineUntilItsBombGoesOff) {
    while (game->CurRound < 9) {
        EXPECT_TRUE(Interactable(page->btn_receive)) << game->CurRound;
        Scratch(CardWhere(false));
        AwaitNextRound();
    }
    // On reaching round 9 the player can no longer take the winnings and leave; the button comes
    // back once the bomb has gone off.
    EXPECT_FALSE(Interactable(page->btn_receive));
    // Makes sure that card 0 is the bomb before it is scratched by its index below.
    EXPECT_EQ(Round()[0].cardType, EmCardType::bomb);
    Scratch(0);
    AwaitBomb();
    EXPECT_TRUE(Interactable(page->btn_receive));
    page->OnClick_ad();
    Scratch(CardWhere(false));
    // Winning round 9 ends the game by itself: the page closes and the reward page opens without a
    // press on take-and-leave.
    AwaitNextRound();
    EXPECT_FALSE(page->IsShown());
    ASSERT_TRUE(reward->IsShown());
    EXPECT_GE(reward->reward_modelList.size(), 1u) << "round 9 was won with a manager";
}

TEST_F(PageGuagualeTest, LeavingDuringTheWaitCancelsTheNextRound) {
    Scratch(CardWhere(false));
    EXPECT_TRUE(page->IsRefreshPending());
    page->OnClick_receiveReward();
    EXPECT_FALSE(page->IsRefreshPending());
    ASSERT_TRUE(reward->IsShown());
    reward->OnClick_receive();
    // A new game within the 2.5 s: its first round stays up when the old wait would have ended.
    Play();
    // The two steps add up to 3.5 s, which is longer than the 2.5 s wait begun by the game that
    // was left.
    economy.game.world.Step(1);
    economy.game.world.Step(PageGuaguale::RefreshSeconds);
    EXPECT_EQ(game->CurRound, 1);
    // Full scale shows that the cards were not popped away for a round that belongs to the old
    // game.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(Card(i).GetTransform().LocalScale().x, 1, 1e-3) << i;
}

TEST_F(PageGuagualeTest, ScratchingLocksHelpAndTakeAndLeaveUntilTheCoverIsDone) {
    EraseHandler& cover = *Card(0).effectHandler;
    engine::PointerEventData tap;
    tap.position = engine::RectTransform::Of(cover.GetGameObject())->ScreenPoint();
    // The handler is called directly with one press and no drag, which is enough to lock both
    // buttons.
    cover.OnPointerDown(tap);
    EXPECT_FALSE(Interactable(page->btn_help));
    EXPECT_FALSE(Interactable(page->btn_receive));
    cover.OnPointerUp(tap);
    EXPECT_TRUE(Interactable(page->btn_help));
    // A stroke cut off by a closing does not leave the next game's buttons off.
    AwaitNextRound();
    // Pressed and never released, so the stroke is still open when the page is left.
    Card(1).effectHandler->OnPointerDown(tap);
    page->OnClick_receiveReward();
    reward->OnClick_receive();
    Play();
    EXPECT_TRUE(Interactable(page->btn_help));
    EXPECT_TRUE(Interactable(page->btn_receive));
}

TEST_F(PageGuagualeTest, TheFirstGameEverTeachesTheRulesBeforeItCanBeSkipped) {
    // The fixture's game has already run its opening, so the page is closed and the flag cleared
    // to get a first game again.
    page->Close(false);
    GlobalData::SetIsGuideGuaguale(false);
    Play();
    ASSERT_TRUE(page->layer_help->ActiveSelf());
    EXPECT_FALSE(page->btn_help_close->GetGameObject().ActiveSelf());
    // The flag is set as the help opens, not when its last page is read, so a player who leaves
    // early is not taught again.
    EXPECT_TRUE(GlobalData::IsGuideGuaguale());
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(page->curHelpPage, p);
        // The button stays off while a page is typed out, so a page cannot be skipped before its
        // text is complete.
        EXPECT_FALSE(Interactable(page->btn_help_ok)) << "page " << p << " is still being typed";
        economy.game.world.Step(PageGuaguale::HelpTypeSeconds + 0.1);
        EXPECT_TRUE(Interactable(page->btn_help_ok));
        EXPECT_EQ(page->text_btn_help->GetText(), p == 4 ? "确定" : "下一页");
        // The pictures slide by 400 for each page: page 3 stands at (3 - 1) x -400 = -800.
        EXPECT_NEAR(page->panel_img_help->AnchoredPosition().x, (p - 1) * -400.0f, 1e-2);
        page->OnClick_help_ok();
    }
    EXPECT_FALSE(page->layer_help->ActiveSelf());

    page->Close(false);
    Play();
    EXPECT_FALSE(page->layer_help->ActiveSelf());
    page->OnClick_help();
    EXPECT_TRUE(page->layer_help->ActiveSelf());
    // Help opened by the player can be closed at once, unlike the lesson of the first game.
    EXPECT_TRUE(page->btn_help_close->GetGameObject().ActiveSelf());
    page->OnClick_close_help();
    EXPECT_FALSE(page->layer_help->ActiveSelf());
}

} // namespace

// The bar over the cards: played rounds grey, the current one yellow with the arrow under it, the rounds to come
// red when they hold a manager and blue otherwise; the small balls name the manager rounds.
TEST_F(PageGuagualeTest, TheRoundBarFollowsTheRoundsAndNamesTheManagerRounds) {
    guagualeBallHandler& bar = *page->ballHandler;
    // Taken from the game rather than written down, because the manager rounds belong to the deal.
    const std::vector<int> managerRounds = game->GetHaveModelRoundList();
    ASSERT_FALSE(managerRounds.empty()) << "round 9 always holds a manager";
    ASSERT_EQ(bar.ballList.size(), 9u);
    // Round 1 has no played ball yet, and round 2 has the first grey one.
    for (const int current : {1, 2}) {
        SCOPED_TRACE("round " + std::to_string(current));
        economy.game.world.Step(0.1);
        ASSERT_EQ(game->CurRound, current);
        for (int round = 1; round <= 9; ++round) {
            const bool manager = std::ranges::find(managerRounds, round) != managerRounds.end();
            // The order of the tests matters: a manager round that is played or current is grey or
            // yellow, and red is left for those still to come.
            const char* expected = round < current    ? "ball_grey"
                                   : round == current ? "ball_yellow"
                                   : manager          ? "ball_red"
                                                      : "ball_blue";
            EXPECT_EQ(bar.ballList[round - 1]->img_bg->SpriteName(), expected) << "ball " << round;
        }
        const auto* ball = engine::RectTransform::Of(bar.ballList[current - 1]->GetGameObject());
        EXPECT_FLOAT_EQ(bar.img_arrow->AnchoredPosition().x, ball->AnchoredPosition().x);
        std::vector<std::string> small;
        // Hidden small balls are skipped, so the ones in view must match the manager rounds in
        // number and in order.
        for (const auto& each : bar.smallBallList)
            if (each->GetGameObject().ActiveSelf()) small.push_back(each->text_number->GetText());
        std::vector<std::string> named;
        for (const int round : managerRounds)
            named.push_back(std::to_string(round));
        EXPECT_EQ(small, named);

        Scratch(CardWhere(false));
        AwaitNextRound();
    }
}

// The frenzy doubles game time, so the next round is dealt while the last cards still dissolve: the new covers
// are whole all the same, hiding the new faces.
TEST_F(PageGuagualeTest, AtDoubleSpeedTheNextRoundComesUnderWholeCovers) {
    economy.game.world.Step(0.1);
    economy.game.world.GetWorld().GetTime().SetTimeScale(2);
    Scratch(CardWhere(false));
    // At double speed the 2.5 s wait passes in 1.25 s of stepped time. Two pop times and 0.1 s
    // more bring the new cards into place.
    economy.game.world.Step(PageGuaguale::RefreshSeconds / 2 + 2 * GuaguaCardItem::PopSeconds + 0.1);
    ASSERT_EQ(game->CurRound, 2);
    economy.game.world.Step(GuaguaCardItem::TurnOpenSeconds);
    for (std::size_t i = 0; i < page->cardList.size(); ++i) {
        // A factor of 0 means that nothing of the cover is dissolved, so no effect of the last
        // round reaches the new card.
        EXPECT_EQ(Card(i).dissolve->effectFactor, 0) << "card " << i;
        EXPECT_TRUE(Card(i).IsCovered()) << "card " << i;
        EXPECT_FALSE(Card(i).effectHandler->isFinish) << "card " << i;
    }
    economy.game.world.GetWorld().GetTime().SetTimeScale(1);
}
