/*
 * Checks what the reward page lists and pays for a given set of won cards. Won starts a real game,
 * puts the wanted cards in place of its winnings and leaves through the game page, so the reward
 * page opens by the same path as in play. Payment is then read from the scene's coins, the
 * diamonds and the manager's copy count. The tests hold the page to paying once at the most, and
 * not at all after it was closed unpaid.
 */
#include "sidegames/PageGuagualeReward.h"

#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "sidegames/guagualeRewardItem.h"
#include "tests/sidegames/ScratchCardFixture.h"
#include "ui/effects/FullScreenEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Scales the number by ten to the power of its level: number 1.2 at level 4 gives 12000.
double Coins(const BigNumber& value) {
    return value.number * std::pow(10.0, value.level);
}

class PageGuagualeRewardTest : public testing::Test, public ScratchCardFixture {
protected:
    // A game that won these cards, taken and left.
    void Won(const std::vector<CardData>& cards) {
        // The game is dealt first and its winnings replaced afterwards, just before leaving, when
        // the reward page takes them over.
        Play();
        game->getCardList = cards;
        page->OnClick_receiveReward();
        ASSERT_TRUE(reward->IsShown());
    }
    // One flag for each row in list order, so a test checks which rows are up and not merely how
    // many.
    std::vector<bool> RowsShown() const {
        std::vector<bool> shown;
        for (const auto& row : reward->itemList)
            shown.push_back(row->GetGameObject().ActiveSelf());
        return shown;
    }
    static CardData Coin(int n) { return {EmCardType::coin, BigNumber(n), 0, 0}; }
    static CardData Manager(int id) { return {EmCardType::model, BigNumber(), 0, id}; }
};

TEST_F(PageGuagualeRewardTest, DoublingPaysCoinsTwiceAndTheManagerOnceAndOnlyOnce) {
    // The three coin cards share one row and the manager takes the second, so two of the five rows
    // are up.
    Won({Coin(1000), Coin(2000), Coin(3000), Manager(1)});
    EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, false, false, false}));
    // The coin row pops in first, the manager's 0.3 s later.
    economy.game.world.Step(0.55);
    EXPECT_GT(reward->itemList[0]->GetTransform().LocalScale().x, 0);
    EXPECT_NEAR(reward->itemList[1]->GetTransform().LocalScale().x, 0, 1e-3);
    const double coins = Coins(economy.Scene().Coin());
    const int diamonds = GlobalData::Diamond();
    // Three ways of being paid are tried in turn and the first one wins: (1000 + 2000 + 3000) x 2
    // = 12000 coins, with one copy of the manager.
    reward->OnClick_ad();
    reward->Receive(1);
    reward->OnClick_receive();
    EXPECT_EQ(adverts, std::vector<std::string>{"Ad_lottery_double"});
    EXPECT_NEAR(Coins(economy.Scene().Coin()) - coins, 12000, 1e-2);
    EXPECT_EQ(GlobalData::Diamond(), diamonds);
    EXPECT_EQ(economy.Manager(1).CollectNum(), 1);
    economy.game.world.RunFrames(1);
    EXPECT_NE(ShownShowcase(), nullptr) << "the granted manager is shown";
}

TEST_F(PageGuagualeRewardTest, NothingWonShowsTheNoRewardFormAndPaysNothing) {
    Won({});
    EXPECT_TRUE(reward->text_noReward->ActiveSelf());
    EXPECT_TRUE(reward->panel_button_noReward->ActiveSelf());
    EXPECT_FALSE(reward->panel_button->ActiveSelf());
    EXPECT_EQ(RowsShown(), std::vector<bool>(5, false));
    const BigNumber coins = economy.Scene().Coin();
    reward->OnClick_ok_noReward();
    EXPECT_EQ(economy.Scene().Coin(), coins);
}

TEST_F(PageGuagualeRewardTest, ClosingUnpaidShowsNoManagerShowcase) {
    Won({Manager(1)});
    reward->Close(true);
    economy.game.world.RunFrames(1);
    EXPECT_EQ(ShownShowcase(), nullptr);
    EXPECT_EQ(economy.Manager(1).CollectNum(), 0);
    // A late advert answer for the closed page pays nothing either.
    reward->Receive(2);
    EXPECT_EQ(economy.Manager(1).CollectNum(), 0);
}

TEST_F(PageGuagualeRewardTest, MoreManagersThanRowsAreListedAsFarAsTheRowsGo) {
    // Coins and diamonds take two of the five rows, which leaves three for four managers. The rows
    // limit what is listed, not what is paid, so four copies are still granted.
    Won({Coin(10), {EmCardType::diamond, BigNumber(), 15, 0}, Manager(1), Manager(1), Manager(1), Manager(1)});
    EXPECT_EQ(RowsShown(), std::vector<bool>(5, true));
    reward->OnClick_receive();
    EXPECT_EQ(economy.Manager(1).CollectNum(), 4);
}

} // namespace
