/*
 * Checks how lifetime coins raise the player's title, how a rise is announced and how its award is
 * paid. A test calls Init, feeds totals through SetTotal, then reads the scene's title id, the
 * recorded events and the requested pages. Titles 2, 3 and 4 begin at 100, 300 and 1000 coins. The
 * 3000 coins the player starts with are a separate balance and do not count towards these
 * thresholds.
 */
#include "progression/TitleManager.h"

#include "core/GlobalData.h"
#include "engine/platform/Log.h"
#include "engine/store/MemoryPrefsStore.h"
#include "tests/economy/Amounts.h"
#include "tests/progression/ProgressionFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

// Picks the title events out of everything the fixture recorded; the tests use only how many there
// are.
std::vector<std::string> TitleChanges(const ProgressionFixture& f) {
    std::vector<std::string> changes;
    for (const std::string& event : f.Events())
        if (event == "26") changes.push_back(event);
    return changes;
}

// Returns the title ids in the order their popups were requested. A request for another page fails
// the test, so an expected list also proves that nothing else was opened.
std::vector<int> PopupTitles() {
    std::vector<int> ids;
    for (const auto& request : PageRequests()) {
        EXPECT_EQ(request.name, PageConfig::PageGetTitle);
        ids.push_back(std::get<int>(request.args.at(0)));
    }
    return ids;
}

// One gain of lifetime coins from 0.
struct Gain {
    int total;
    int title;
    std::vector<int> popups;
    std::string next; // the next threshold
};

TEST(TitleManager, EachChangeOfTheTotalRaisesTheTitleOneStepAtMost) {
    // Even 100000, which passes all thresholds at once, gives title 2 and a single popup, because
    // one change of the total climbs one step.
    const std::vector<Gain> cases{
        {0, 1, {}, "100"},    {99, 1, {}, "100"},   {100, 2, {2}, "300"},  {299, 2, {2}, "300"},
        {300, 2, {2}, "300"}, {999, 2, {2}, "300"}, {1000, 2, {2}, "300"}, {100000, 2, {2}, "300"},
    };
    for (const Gain& c : cases) {
        SCOPED_TRACE(c.total);
        ProgressionFixture f;
        f.titles->Init();

        f.SetTotal(std::to_string(c.total));

        EXPECT_EQ(f.Scene().CurTitleID(), c.title);
        EXPECT_EQ(TitleChanges(f).size(), c.popups.size());
        EXPECT_EQ(PopupTitles(), c.popups);
        EXPECT_EQ(f.titles->CurTitleInfo().id, c.title);
        EXPECT_EQ(f.titles->NextTitleNeed(), c.title == 4 ? BigNumber::Zero
                                                          : BigNumber(c.title == 1   ? 100
                                                                      : c.title == 2 ? 300
                                                                                     : 1000));
    }
}

TEST(TitleManager, LaterChangesCatchUpWithABigGain) {
    ProgressionFixture f;
    f.titles->Init();
    // The first total leads to title 2, and each further coin brings one more step, up to 4.
    for (const char* total : {"100000", "100001", "100002"})
        f.SetTotal(total);

    EXPECT_EQ(f.Scene().CurTitleID(), 4);
    EXPECT_EQ(PopupTitles(), (std::vector<int>{2, 3, 4}));
}

TEST(TitleManager, EachTitleIsAnnouncedOnceOverManyGains) {
    ProgressionFixture f;
    f.titles->Init();
    // Only 100, 300 and 1000 cross a threshold; the five other totals must stay silent.
    for (const char* total : {"50", "100", "150", "300", "301", "1000", "6000", "11000"})
        f.SetTotal(total);

    EXPECT_EQ(TitleChanges(f).size(), 3u);
    EXPECT_EQ(PopupTitles(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(f.titles->GetCurTitleName(), "大亨");
    EXPECT_TRUE(AmountNear(f.titles->GetAward(), 100));
}

TEST(TitleManager, DuringTheTutorialTheTitleRisesWithoutPopupOrAward) {
    ProgressionFixture f;
    // Stage 10 is still inside the tutorial. The title event is sent all the same, but no award
    // becomes due, so the claim fails and the coins stay at 3000.
    GlobalData::SetGuideStage(10);
    f.titles->Init();
    f.SetTotal("100");

    EXPECT_EQ(f.Scene().CurTitleID(), 2);
    EXPECT_EQ(TitleChanges(f).size(), 1u);
    EXPECT_TRUE(PageRequests().empty());
    EXPECT_FALSE(f.titles->ReceiveAward(2, 1));
    EXPECT_TRUE(AmountNear(f.Scene().Coin(), 3000));
}

// The award of title 2 (10 coins), received with a multiple, then again as a late advert would.
struct Award {
    int times;
    int coinAfter;
};

TEST(TitleManager, AwardIsPaidOnceWithItsMultiple) {
    // The award of 10 coins times 5 is 50, which takes 3000 to 3050.
    for (const Award& c : std::vector<Award>{{1, 3010}, {5, 3050}}) {
        SCOPED_TRACE(c.times);
        ProgressionFixture f;
        f.titles->Init();
        f.SetTotal("100");

        EXPECT_TRUE(f.titles->ReceiveAward(2, c.times));
        EXPECT_TRUE(AmountNear(f.Scene().Coin(), c.coinAfter));
        // The award also counts as lifetime income: with the multiple of 5 the total goes from 100
        // to 150.
        EXPECT_TRUE(AmountNear(f.Scene().TotalCoin(), 100 + c.coinAfter - 3000));

        // The first claim settles the award for good, so a later one with a larger multiple adds
        // nothing.
        EXPECT_FALSE(f.titles->ReceiveAward(2, 5));
        EXPECT_FALSE(f.titles->ReceiveAward(3, 1)); // not reached
        EXPECT_TRUE(AmountNear(f.Scene().Coin(), c.coinAfter));
    }
}

TEST(TitleManager, AwardThatReachesTheNextThresholdQueuesItsPopupBehind) {
    ProgressionFixture f;
    f.titles->Init();
    f.SetTotal("295");
    ASSERT_EQ(PopupTitles(), (std::vector<int>{2}));

    // 295 + 10 = 305 passes the threshold of 300, so paying one award earns the next title from
    // inside the claim.
    ASSERT_TRUE(f.titles->ReceiveAward(2, 1));

    EXPECT_EQ(f.Scene().CurTitleID(), 3);
    EXPECT_EQ(PopupTitles(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(f.titles->IsAwardOwed(3));
}

TEST(TitleManager, MissingNextRowEndsTheClimb) {
    const char* gap = R"({"itemList": [
        {"id": 1, "name": "新手", "exp": "0"}, {"id": 2, "name": "店主", "exp": "100"},
        {"id": 4, "name": "大亨", "exp": "1000"}]})";
    ProgressionFixture f(nullptr, ProgressionFixture::RankRows, gap);
    // The capture has to exist before the total changes, or the message about the missing row
    // would be missed.
    engine::LogCapture log;
    f.titles->Init();
    f.SetTotal("5000");

    // The climb does not jump over the gap to title 4, although 5000 is well past its threshold.
    EXPECT_EQ(f.Scene().CurTitleID(), 2);
    EXPECT_EQ(TitleChanges(f).size(), 1u);
    EXPECT_TRUE(log.Contains("Can't get title meta info with ID: 3"));
}

TEST(TitleManager, TitleSurvivesARestart) {
    auto f = std::make_unique<ProgressionFixture>();
    f->titles->Init();
    // Two changes are needed to reach title 3, as each one climbs a single step.
    f->SetTotal("100");
    f->SetTotal("300");
    auto saved = std::make_unique<engine::MemoryPrefsStore>(static_cast<engine::MemoryPrefsStore&>(f->game.Store()));
    f.reset();

    f = std::make_unique<ProgressionFixture>(std::move(saved));
    f->titles->Init();

    EXPECT_EQ(f->Scene().CurTitleID(), 3);
    EXPECT_EQ(f->titles->GetCurTitleName(), "老板");
    EXPECT_EQ(f->titles->NextTitleNeed(), BigNumber(std::string("1000")));
    // One more coin makes the manager compare again; no event may follow, because title 3 was
    // announced before the restart.
    f->SetTotal("301");
    EXPECT_TRUE(TitleChanges(*f).empty());
}

} // namespace
