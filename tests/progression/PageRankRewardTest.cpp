/*
 * Opens the rank reward page in a played session and checks that it shows the income for
 * IncomeSeconds and the player's coin rank, and that a second tap on receive adds no coins.
 */
#include "progression/PageRankReward.h"

#include "core/GameManager.h"
#include "economy/FactoryManager.h"
#include "engine/ui/Text.h"
#include "progression/RankManager.h"
#include "tests/support/GameSession.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>

TEST(PageRankReward, ItPaysTenMinutesOfIncomeOncePerOpening) {
    GameSession game(GameSession::Options().Stored("KELMAR2_guideStep", 11));
    game.PlayToMainScene(3000);
    const BigNumber income = FactoryManager::Instance()->GetIncome(PageRankReward::IncomeSeconds);
    ASSERT_GT(income, BigNumber::Zero);
    auto& page = *dynamic_cast<PageRankReward*>(PageManager::Instance()->ShowPage_noPool(PageConfig::PageRankReward));
    EXPECT_EQ(page.Text_award->GetText(), income.ToString());
    EXPECT_EQ(page.Text_rank->GetText(), std::to_string(RankManager::Instance()->GetMyCoinRank()));
    // Read after the page opens, so the difference holds just what the two taps add: income once,
    // not twice.
    const BigNumber before = GameManager::CurGameSceneData->Coin();
    page.OnClickReceive();
    page.OnClickReceive();
    EXPECT_EQ(GameManager::CurGameSceneData->Coin(), before + income);
    EXPECT_TRUE(page.IsClose);
}
