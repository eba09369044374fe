// A wall clock moved back opens no day again and pays no time twice: a new day is a date after the latest one the
// game has seen, and time away is counted from the latest moment seen.
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "tests/support/GameSession.h"
#include "tests/support/TempFolder.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

constexpr int kTutorialOver = 11;

engine::LocalDateTime At(const char* text) {
    return *engine::LocalDateTime::Parse(text);
}

bool Requested(std::string_view page) {
    const auto requests = PageRequests();
    return std::ranges::any_of(requests, [&](const PageRequest& request) { return request.name == page; });
}

} // namespace

// Each start is a run of the game over the same save: the 20th, then the 19th, then the 20th again, then the 21st.
TEST(ClockMovedBack, ADayBackAndForwardAgainOpensNoSignInOrTasksAndPaysOnlyTheTimeSince) {
    testing_support::TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    const auto run = [&](const char* start, auto&& inGame) {
        GameSession game(
            GameSession::Options().StartingAt(At(start)).SavedAt(save).Stored("KELMAR2_guideStep", kTutorialOver));
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
        inGame(game);
        game.Play(60);
    };
    run("2026/12/20 10:00:00", [](GameSession&) {
        ASSERT_TRUE(Requested(PageConfig::PageLoginReward));
        GlobalData::SetIsReceiveDailyLoginReward(true);
        GlobalData::SetLoginRewardDay(1);
        GlobalData::GameSceneData_main.SetDailyTaskNum(3);
    });
    run("2026/12/19 10:00:00", [](GameSession&) {
        EXPECT_FALSE(Requested(PageConfig::PageLoginReward));
        EXPECT_TRUE(GlobalData::IsReceiveDailyLoginReward());
        EXPECT_EQ(GlobalData::GameSceneData_main.DailyTaskNum(), 3);
        EXPECT_FALSE(Requested(PageConfig::PageOfflineProfit));
    });
    // Four minutes after the first run's end, whatever the second one's clock said.
    run("2026/12/20 10:05:00", [](GameSession&) {
        EXPECT_FALSE(Requested(PageConfig::PageLoginReward));
        EXPECT_TRUE(GlobalData::IsReceiveDailyLoginReward());
        EXPECT_EQ(GlobalData::GameSceneData_main.DailyTaskNum(), 3);
        EXPECT_FALSE(Requested(PageConfig::PageOfflineProfit)) << "not the three hours from the 19th";
    });
    run("2026/12/21 09:00:00", [](GameSession&) {
        EXPECT_TRUE(Requested(PageConfig::PageLoginReward));
        EXPECT_FALSE(GlobalData::IsReceiveDailyLoginReward());
        EXPECT_EQ(GlobalData::LoginRewardDay(), 1);
        EXPECT_EQ(GlobalData::GameSceneData_main.DailyTaskNum(), 0);
    });
}

// The running clock: a day back, then past midnight into the date already seen, is no new day; the next is.
TEST(ClockMovedBack, WhilePlayingNoNewDayFiresUntilTheClockPassesTheLatestDateSeen) {
    GameSession game(
        GameSession::Options().StartingAt(At("2026/12/20 10:00:00")).Stored("KELMAR2_guideStep", kTutorialOver));
    game.PlayToMainScene();
    game.Play(30);
    int newDays = 0;
    int noons = 0;
    Subscription days =
        ObserverManager::Instance()->AddListener(ObserverConfig::online_cross_daily, [&] { ++newDays; });
    Subscription noon = ObserverManager::Instance()->AddListener(ObserverConfig::online_cross_12, [&] { ++noons; });

    game.Away(-24 * 3600);
    game.Play(30);
    game.Clock().Advance(15 * 3600); // the 20th, 01:00: a date seen already
    game.Play(30);
    EXPECT_EQ(newDays, 0);
    EXPECT_EQ(noons, 0);

    game.Clock().Advance(12 * 3600); // the 20th, 13:00: past the latest moment seen, and past noon
    game.Play(30);
    EXPECT_EQ(newDays, 0);
    EXPECT_EQ(noons, 1);

    game.Clock().Advance(12 * 3600); // the 21st
    game.Play(30);
    EXPECT_EQ(newDays, 1);
}
