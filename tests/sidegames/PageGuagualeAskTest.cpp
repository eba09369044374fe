/*
 * Sets the free plays, the countdown and the day's game count in GlobalData, opens the page that
 * stands before the scratch-card game and presses its buttons. Each test calls Plays before
 * OpenAsk, so the page opens on known numbers. The outcome is read back from the same globals,
 * from which buttons and pages are up, and from a listener that records what the task system is
 * told. A play that is let through opens the game page, while a refused one leaves the ask page
 * standing and counts nothing.
 */
#include "sidegames/PageGuagualeAsk.h"

#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/sidegames/ScratchCardFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PageGuagualeAskTest : public testing::Test, public ScratchCardFixture {
protected:
    PageGuagualeAskTest() {
        // The subscription is kept in a member so that listening lasts for the test. A report of
        // id 10 with num 1 is stored as "10:1".
        tasks = economy.game.bus.AddListener(ObserverConfig::check_task, [this](const int& id, const int& num) {
            tasksHeard.push_back(std::to_string(id) + ":" + std::to_string(num));
        });
    }

    void Plays(int free, int countdown, int daily) {
        GlobalData::SetGugualeFreeNum(free);
        GlobalData::SetGuagualeCountdown(countdown);
        GlobalData::SetDailyGuagualeNum(daily);
    }
    void OpenAsk() {
        economy.pages->ShowPage_noPool(PageConfig::PageGuagualeAsk);
        // One frame is run so that work the page leaves to its first update is done before a test
        // looks at it.
        economy.game.world.RunFrames(1);
    }
    bool Shown(const engine::Ref<engine::Button>& button) const { return button->GetGameObject().ActiveSelf(); }

    Subscription tasks;
    std::vector<std::string> tasksHeard;
};

TEST_F(PageGuagualeAskTest, OpeningShowsTheFreePlaysAndStartsTheCountdownWhenItShould) {
    struct Case {
        const char* name;
        int free, countdown, daily;
        bool play, advert, time;
        int countdownAfter;
    };
    // With one free play left and one game played, the countdown starts at 14400 s, four hours.
    // With one play left but four games played it stays at 0, and so it does with two plays left.
    // A countdown that is already running, 500 here, is kept and not started afresh.
    const Case cases[] = {
        {"two free plays", 2, 0, 0, true, false, false, 0},
        {"one free play starts the countdown", 1, 0, 1, true, false, true, 14400},
        {"one free play after four games: no countdown", 1, 0, 4, true, false, false, 0},
        {"none left while counting down: the advert", 0, 500, 2, false, true, true, 500},
        {"none left and no countdown: the play button (it answers with a toast)", 0, 0, 4, true, false, false, 0},
    };
    for (const Case& c : cases) {
        Plays(c.free, c.countdown, c.daily);
        OpenAsk();
        EXPECT_EQ(ask->text_freeNum->GetText(), std::to_string(c.free)) << c.name;
        EXPECT_EQ(Shown(ask->btn_ok), c.play) << c.name;
        EXPECT_EQ(Shown(ask->btn_ab), c.advert) << c.name;
        EXPECT_EQ(ask->text_time->GetGameObject().ActiveSelf(), c.time) << c.name;
        EXPECT_EQ(GlobalData::GuagualeCountdown(), c.countdownAfter) << c.name;
        ask->Close(false);
        economy.game.world.Step(0.5);
    }
}

TEST_F(PageGuagualeAskTest, TheTimeIsRedrawnEachSecondAndTheCountdownsEndBringsThePlayButton) {
    Plays(0, 3, 4);
    OpenAsk();
    EXPECT_EQ(ask->text_time->GetText(), PageGuagualeAsk::TimeText(3));
    // 3725 s is 3600 + 120 + 5, so one hour, two minutes and five seconds.
    EXPECT_EQ(PageGuagualeAsk::TimeText(3725), "<color=#ffaa00>01:02:05</color>后次数+1");
    // Just over one second, so the countdown has ticked once, from 3 to 2.
    economy.game.world.Step(1.05, 20);
    EXPECT_EQ(ask->text_time->GetText(), PageGuagualeAsk::TimeText(2));
    // Brings the total to 3.55 s, past the end of the 3 s countdown.
    economy.game.world.Step(2.5, 20);
    // The last free play of the day came and no countdown follows it.
    EXPECT_EQ(GlobalData::GugualeFreeNum(), 1);
    EXPECT_TRUE(Shown(ask->btn_ok));
    EXPECT_FALSE(Shown(ask->btn_ab));
    EXPECT_FALSE(ask->text_time->GetGameObject().ActiveSelf());
}

TEST_F(PageGuagualeAskTest, AFreePlaySpendsAPlayCountsTheDayAndTellsTheTasks) {
    Plays(2, 0, 0);
    OpenAsk();
    // Playing takes the numbers from 2 free and 0 played to 1 free and 1 played, the state in
    // which the countdown starts.
    ask->OnClick_ok();
    EXPECT_EQ(GlobalData::GugualeFreeNum(), 1);
    EXPECT_EQ(GlobalData::DailyGuagualeNum(), 1);
    EXPECT_EQ(GlobalData::GuagualeCountdown(), 14400);
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(game->cardList.size(), 36u);
    EXPECT_EQ(tasksHeard, std::vector<std::string>{"10:1"});
}

TEST_F(PageGuagualeAskTest, WithNoFreePlayLeftThePlayButtonOnlyToasts) {
    Plays(0, 0, 4);
    OpenAsk();
    // With no play and no countdown the button is up but has nothing to spend, so the press must
    // leave the day's count at 4 and report no task.
    ask->OnClick_ok();
    EXPECT_TRUE(ask->IsShown());
    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(GlobalData::DailyGuagualeNum(), 4);
    EXPECT_TRUE(tasksHeard.empty());
    ASSERT_FALSE(ShownToasts().empty());
    EXPECT_EQ(ShownToasts().back().msg, "当前次数已用完");
}

TEST_F(PageGuagualeAskTest, AnAdvertPlayLeavesTheFreePlaysAndTheCountdownAlone) {
    Plays(0, 900, 1);
    OpenAsk();
    // The first press fails and must count nothing; the second succeeds on the same open page.
    // Both requests are recorded, which is why the advert name is expected twice.
    adsSucceed = false;
    ask->OnClick_ad();
    EXPECT_TRUE(ask->IsShown());
    EXPECT_EQ(GlobalData::DailyGuagualeNum(), 1);
    adsSucceed = true;
    ask->OnClick_ad();
    EXPECT_EQ(adverts, (std::vector<std::string>{"Ad_lottery_num", "Ad_lottery_num"}));
    EXPECT_EQ(GlobalData::GugualeFreeNum(), 0);
    // No time is stepped after the opening, so 900 could change here only if the advert play
    // itself touched the countdown.
    EXPECT_EQ(GlobalData::GuagualeCountdown(), 900);
    EXPECT_EQ(GlobalData::DailyGuagualeNum(), 2);
    EXPECT_TRUE(page->IsShown());
    EXPECT_EQ(tasksHeard, std::vector<std::string>{"10:1"});
}

} // namespace
