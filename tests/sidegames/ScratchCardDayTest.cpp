#include "core/GlobalData.h"
#include "sidegames/GuagualeManager.h"
#include "sidegames/PageGuaguale.h"
#include "sidegames/PageGuagualeAsk.h"
#include "sidegames/PageGuagualeReward.h"
#include "tests/support/GameSession.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

namespace {

// The whole program through one day of free plays, from 09:30 on, for a player at factory 3.
class ScratchCardDay : public testing::Test {
protected:
    ScratchCardDay()
        : game(GameSession::Options()
                   .Stored("KELMAR2_guideStep", 11)
                   .Stored("KELMAR2_isGuideGuaguale", 1)
                   .Stored("KELMAR2_FactoryData_isUnlock_2_0", 1)
                   .Stored("KELMAR2_FactoryData_isUnlock_3_0", 1)) {
        game.PlayToMainScene();
    }

    template <class Page> Page* Get(std::string_view name) {
        return dynamic_cast<Page*>(PageManager::Instance()->GetPage(name));
    }
    // Starts a game with a free play from the entry page and takes and leaves at once.
    void PlayAFreeGame() {
        auto* ask =
            dynamic_cast<PageGuagualeAsk*>(PageManager::Instance()->ShowPage_noPool(PageConfig::PageGuagualeAsk));
        ASSERT_NE(ask, nullptr);
        ask->OnClick_ok();
        auto* page = Get<PageGuaguale>(PageConfig::PageGuaguale);
        ASSERT_TRUE(page && page->IsShown());
        page->OnClick_receiveReward();
        Get<PageGuagualeReward>(PageConfig::PageGuagualeReward)->OnClick_ok_noReward();
        game.Play(1);
    }
    static int Free() { return GlobalData::GugualeFreeNum(); }
    static int Countdown() { return GlobalData::GuagualeCountdown(); }

    GameSession game;
};

TEST_F(ScratchCardDay, FreePlaysComeEveryFourHoursUnderTheFourGamesRuleAndOncePerAbsence) {
    ASSERT_NE(GuagualeManager::Instance(), nullptr);
    EXPECT_EQ(Free(), 2);
    EXPECT_EQ(Countdown(), 0);

    PlayAFreeGame();
    EXPECT_EQ(Free(), 1);
    EXPECT_NEAR(Countdown(), 14400, 2);
    PlayAFreeGame();
    EXPECT_EQ(Free(), 0);

    // Four hours on: one free play, and the countdown starts again (two games so far today).
    game.Play(Countdown() + 1, 1);
    EXPECT_EQ(Free(), 1);
    EXPECT_NEAR(Countdown(), 14400, 2);
    PlayAFreeGame();
    EXPECT_EQ(Free(), 0);

    // Five hours away end the countdown once; it does not start again by itself.
    game.Away(5 * 3600);
    EXPECT_EQ(Free(), 1);
    EXPECT_EQ(Countdown(), 0);

    // Opening the entry page starts the next countdown (three games so far); the fourth game of the day runs
    // beside it, and the end of that countdown starts none.
    PlayAFreeGame();
    EXPECT_EQ(GlobalData::DailyGuagualeNum(), 4);
    EXPECT_EQ(Free(), 0);
    EXPECT_NEAR(Countdown(), 14400, 2);
    game.Play(Countdown() + 1, 1);
    EXPECT_EQ(Free(), 1);
    EXPECT_EQ(Countdown(), 0);
    PlayAFreeGame();
    EXPECT_EQ(Free(), 0);
    EXPECT_EQ(Countdown(), 0);
    game.Play(3600, 1);
    EXPECT_EQ(Free(), 0);

    // Back the next morning: the new day's two free plays, nothing added on top by the absence.
    game.Away(14 * 3600);
    // The clock ran before the absence, so its next check (within a second or two) turns the day, once.
    game.Play(2);
    EXPECT_EQ(Free(), 2);
    EXPECT_EQ(GlobalData::DailyGuagualeNum(), 0);
    EXPECT_EQ(Countdown(), 0);
}

} // namespace
