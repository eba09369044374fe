/*
 * Checks the daily sign-in: what the calendar's cells show, what a claim pays and when no claim is
 * left. The table is filled with eight known rows, and a helper opens the page, claims plainly or
 * by advert, and returns the difference in coins, diamonds and manager copies. Progress is held in
 * GlobalData as the number of days claimed and a flag for today's claim. The count moves by claims
 * and not by dates, so a test passes to a new day just by clearing the flag.
 */
#include "progression/PageLoginReward.h"

#include "core/GlobalData.h"
#include "progression/SignInTable.h"
#include "services/AdVideoManager.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/support/AdvertAnswers.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Day d pays d × 100 coins, except day 2 (20 diamonds) and day 3 (two copies of manager 3); day 8 starts a
// second week of 800 coins.
constexpr const char* kRows = R"({"itemList": [
    {"day": 1, "reward_type": 0, "reward_number": 100}, {"day": 2, "reward_type": 1, "reward_number": 20},
    {"day": 3, "reward_type": 2, "reward_id": 3, "reward_number": 2}, {"day": 4, "reward_type": 0, "reward_number": 400},
    {"day": 5, "reward_type": 0, "reward_number": 500}, {"day": 6, "reward_type": 0, "reward_number": 600},
    {"day": 7, "reward_type": 0, "reward_number": 700}, {"day": 8, "reward_type": 0, "reward_number": 800}]})";

class SignInFixture {
public:
    explicit SignInFixture(const char* rows = kRows) {
        // The table is a shared instance, so it is filled again for each fixture and does not
        // depend on the test before.
        SignInTable::Instance().Initialize(rows);
        economy.Scene().SetCoin(BigNumber());
        // A doubled claim needs a loaded advert, so one is ready from the start.
        testing_support::AdvertLoaded(economy.game);
    }
    PageLoginReward* Open() {
        ForgetPageRequests();
        auto* page = static_cast<PageLoginReward*>(PageManager::Instance()->ShowPage(PageConfig::PageLoginReward));
        economy.game.world.Step(0.5);
        return page;
    }
    // What a day's claim paid: coins, diamonds and copies of manager 3.
    struct Paid {
        std::string coins;
        int diamonds;
        int copies;
        // Compares all three fields, so a claim that pays the right reward and something else
        // besides also fails.
        bool operator==(const Paid&) const = default;
    };
    // Opens the page, claims and returns what changed. The handlers are called directly, even
    // where the button is disabled, so a refused claim is tested in the handler itself and comes
    // back as zeros.
    Paid Claim(bool doubled) {
        const BigNumber coins = economy.Scene().Coin();
        const int diamonds = GlobalData::Diamond();
        const int copies = economy.Manager(3).CollectNum();
        PageLoginReward* page = Open();
        if (doubled) {
            page->OnClick_ad();
            WatchAndReload();
        } else {
            page->OnClick_ok();
        }
        economy.game.world.Step(0.5);
        return {(economy.Scene().Coin() - coins).ToString(), GlobalData::Diamond() - diamonds,
                economy.Manager(3).CollectNum() - copies};
    }
    // The advert on show is watched; the agent then loads the next one, which the host answers.
    void WatchAndReload() {
        testing_support::AdvertWatched(economy.game);
        // Without another loaded advert the next doubled claim would have nothing to show.
        testing_support::AdvertLoaded(economy.game);
    }
    // The next day: the rollover clears today's claim.
    static void NextDay() { GlobalData::SetIsReceiveDailyLoginReward(false); }

    ManagerFixture economy;
};

TEST(PageLoginReward, TheCalendarHighlightsTheComingDayTicksThisWeeksClaimsAndReadsTheRowOfItsWeek) {
    struct Case {
        int claimed;
        int highlighted; // 0: none
        int ticked;      // days 1..ticked
        int rowOfDay1;
    };
    // After 3 claims, cells 1 to 3 are ticked and cell 4 is highlighted. After 8 claims the second
    // week is under way: cell 1 is ticked, cell 2 is highlighted, and cell 2 reads row 8 - 1 + 2 =
    // 9.
    for (const Case& c : {Case{0, 1, 0, 1},
                          {1, 2, 1, 1},
                          {2, 3, 2, 1},
                          {3, 4, 3, 1},
                          {4, 5, 4, 1},
                          {5, 6, 5, 1},
                          {6, 7, 6, 1},
                          {7, 1, 0, 1},
                          {8, 2, 1, 8}}) {
        SCOPED_TRACE(c.claimed);
        for (int day = 1; day <= 7; ++day) {
            const loginRewardItem::CellState unclaimed = loginRewardItem::StateFor(day, c.claimed, false);
            EXPECT_EQ(unclaimed.isSelect, day == c.highlighted) << day;
            EXPECT_EQ(unclaimed.isReceive, day <= c.ticked) << day;
            EXPECT_EQ(unclaimed.row, c.rowOfDay1 - 1 + day) << day;
            // Once today's reward is taken no cell is highlighted, whatever the number of claims.
            EXPECT_FALSE(loginRewardItem::StateFor(day, c.claimed, true).isSelect) << "claimed today";
        }
    }
}

TEST(PageLoginReward, ClaimsOnDaysOneTwoAndFivePayCalendarDaysOneTwoAndThreeOncePerDay) {
    SignInFixture f;
    PageLoginReward* page = f.Open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->items[0]->IsSelect());
    EXPECT_EQ(page->items[0]->text_info->GetText(), "X100");
    // A manager reward shows the manager's name before the number of copies, where a coin reward
    // shows the number alone.
    EXPECT_EQ(page->items[2]->text_info->GetText(), "m3X2");
    EXPECT_TRUE(page->btn_ok->Interactable());

    EXPECT_EQ(f.Claim(false), (SignInFixture::Paid{"100", 0, 0}));
    EXPECT_EQ(GlobalData::LoginRewardDay(), 1);
    EXPECT_FALSE(PageManager::Instance()->GetPageIsActive(PageConfig::PageLoginReward)) << "a claim closes the page";
    // The flag for today is set by the first claim, so the second pays nothing.
    EXPECT_EQ(f.Claim(false), (SignInFixture::Paid{"0", 0, 0})) << "a second claim the same day";
    EXPECT_FALSE(f.Open()->btn_ok->Interactable());

    SignInFixture::NextDay(); // real day 2
    EXPECT_EQ(f.Claim(false), (SignInFixture::Paid{"0", 20, 0}));
    // Missed days are not lost: the next claim pays calendar day 3, two copies of manager 3,
    // although it is made on real day 5.
    SignInFixture::NextDay(); // days 3 and 4 without a claim, then day 5
    EXPECT_EQ(f.Claim(false), (SignInFixture::Paid{"0", 0, 2}));
    EXPECT_EQ(GlobalData::LoginRewardDay(), 3);
}

TEST(PageLoginReward, AnAdvertDoublesEachRewardTypeAndALateAnswerAfterAPlainClaimTakesNoSecondDay) {
    SignInFixture f;
    // Twice the first three rows: 2 × 100 coins, 2 × 20 diamonds and 2 × 2 copies.
    const std::vector<SignInFixture::Paid> doubled{{"200", 0, 0}, {"0", 40, 0}, {"0", 0, 4}};
    for (const SignInFixture::Paid& expected : doubled) {
        EXPECT_EQ(f.Claim(true), expected);
        SignInFixture::NextDay();
    }
    PageLoginReward* page = f.Open();
    // The advert is asked for first, but the plain claim takes day 4 before its answer comes. The
    // answer must not claim day 5 as well, so the count stays at 4.
    page->OnClick_ad();
    page->OnClick_ok();
    f.WatchAndReload();
    EXPECT_EQ(GlobalData::LoginRewardDay(), 4);
    EXPECT_TRUE(GlobalData::IsReceiveDailyLoginReward());

    SignInFixture::NextDay();
    page = f.Open();
    page->OnClick_ad();
    testing_support::AdvertFailed(f.economy.game, "no fill");
    EXPECT_EQ(GlobalData::LoginRewardDay(), 4) << "a failed advert pays nothing";
    // The page stays open after a failure, so the day can still be claimed.
    EXPECT_TRUE(PageManager::Instance()->GetPageIsActive(PageConfig::PageLoginReward));
}

TEST(PageLoginReward, TheSecondWeekPaysItsOwnRowsAndTheLastDayEndsTheSignIn) {
    SignInFixture f;
    // Sets seven claimed days directly, so the next claim is for row 8.
    GlobalData::SetLoginRewardDay(7);
    EXPECT_EQ(f.Claim(false), (SignInFixture::Paid{"800", 0, 0})) << "day 8, shown in the first cell";
    SignInFixture::NextDay();
    // Today's flag is clear again, so the refusal comes from the table's end: all eight rows have
    // been claimed.
    EXPECT_FALSE(PageLoginReward::CanClaim()) << "all eight rows claimed";
    EXPECT_EQ(f.Claim(false), (SignInFixture::Paid{"0", 0, 0}));
}

} // namespace
