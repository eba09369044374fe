/*
 * Plays the main-line quests in a running game and checks how they progress, pay and follow one
 * another. Some quests read their progress from units, rivals, factories or coins, while others
 * advance only when a notice with their id is broadcast. A claim pays the current quest, adds its
 * id to the stored list of completed ones and moves on to the next row. Quests and managers live
 * in shared singletons, so each test first builds a Quests object, which starts the game, and only
 * then changes them. A save a test needs must be handed in at that point, since it is read while
 * the game starts.
 */
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/UnitData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/MainLineManager.h"
#include "progression/PageMainLine.h"
#include "progression/RankData.h"
#include "progression/RankManager.h"
#include "tests/support/AdvertStub.h"
#include "tests/support/GameSession.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// The main-line quests in the whole game, past the tutorial, with the shipped quest table (10, 20, ... 170).
namespace {

// A started game plus a count of how often the quest's red dot was raised. The listener keeps a
// pointer to this object, so it must stay where it was built. As dots is declared after game, the
// subscription ends before the game is torn down.
struct Quests {
    // Step 11 is added to the options the caller gave, so the keys set by Done are kept.
    explicit Quests(GameSession::Options options = {}) : game(std::move(options.Stored("KELMAR2_guideStep", 11))) {
        game.PlayToMainScene(3000);
        // Subscribing after the main scene is up leaves dots raised during the start out of the
        // count.
        dots = ObserverManager::Instance()->AddListener(ObserverConfig::redDot_change,
                                                        [this](const ERedDotType& dot, const bool& shown) {
                                                            // Only a dot being shown counts; the broadcasts that
                                                            // hide it are ignored.
                                                            if (dot == ERedDotType::mainLine_red && shown) ++raised;
                                                        });
    }

    static MainLineManager& Manager() { return *MainLineManager::Instance(); }
    // The lookup is dereferenced at once, so the uid must be one the game has loaded.
    static UnitData& Unit(int uid) { return *FactoryUnitManager::Instance()->GetUnitData(uid); }
    // The first level of a unit that offers its second kind of goods.
    static int SecondGoodsLevel(int uid) {
        for (int level = 1; level < 1000; ++level) {
            const RactoryUnitLeveldata* data = FactoryUnitTable::Instance().GetLevelData(uid, level);
            // The division is whole: stages 1 and 2 give 1, and stage 3 gives (3 + 1) / 2 = 2, so
            // the first level at stage 3 or above is returned. Levels without a row are passed
            // over, and 0 means that none was found.
            if (data && (data->stage + 1) / 2 > 1) return level;
        }
        return 0;
    }
    PageMainLine& Page() {
        return *dynamic_cast<PageMainLine*>(PageManager::Instance()->ShowPage_noPool(PageConfig::PageMainLine));
    }
    // Sets the quest and its progress directly, without a claim, so nothing is paid and the
    // completed list stays as it was.
    void SetCurrent(int id, int progress = 0) {
        GlobalData::SetCurMainLineID(id);
        GlobalData::SetCurMainLineProgress(progress);
    }

    GameSession game;
    Subscription dots;
    int raised = 0;
};

// A save in which the comma-separated ids are completed and current is the quest in hand. Starting
// the game may still replace current if it is not a quest that can be resumed.
GameSession::Options Done(const std::string& ids, int current) {
    return GameSession::Options()
        .Stored(MainLineManager::OverMainLinesKey, ids)
        .Stored("KELMAR2_curMainLineID", current);
}

} // namespace

TEST(MainLine, EachCheckedQuestReadsItsProgressFromTheScene) {
    Quests q;
    // An empty progress stands for a quest whose state cannot be read from the game and which
    // waits for a notice.
    struct Case {
        int id;
        std::function<void()> arrange;
        std::optional<int> progress;
    };
    // The rows share one game, so their changes add up. Each row expecting 0 therefore stands
    // before the one that fulfils the same quest; unit 2, for example, stays unlocked from its row
    // on. Quest 110 does not report the bare level: level 30 reads as 24.
    const Case cases[] = {
        {10, [] { Quests::Unit(1).SetLevel(3); }, 3},
        {20, [] { Quests::Unit(1).SetLevel(1); }, 0},
        {20, [] { Quests::Unit(1).SetLevel(Quests::SecondGoodsLevel(1)); }, 1},
        {30, [] {}, 0},
        {30, [] { Quests::Unit(2).SetIsUnlock(true); }, 1},
        {50, [] {}, 0},
        {50, [] { RankManager::Instance()->GetRankData_id(20)->SetIsSaled_coin(true); }, 1},
        {110, [] { Quests::Unit(1).SetLevel(30); }, 24},
        {120, [] {}, 0},
        {120, [] { GameManager::CurGameSceneData->SetTotalCoin(BigNumber("1e40")); }, 1},
        {130, [] {}, 0},
        {130, [] { FactoryManager::Instance()->GetFactoryData(3)->SetIsUnlock(true); }, 1},
        {60, [] {}, std::nullopt},
        {170, [] {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.arrange();
        EXPECT_EQ(MainLineManager::CheckProgress(c.id), c.progress);
        // No row expects 7, so it works as a marker: a checked quest must overwrite it, and a
        // notice quest must leave it alone.
        q.SetCurrent(c.id, 7);
        q.Manager().CheckCurMainLineProgress();
        EXPECT_EQ(GlobalData::CurMainLineProgress(), c.progress.value_or(7)) << "a notice quest keeps its progress";
    }
}

TEST(MainLine, TheLadderQuestFallsBackWhenThePlayerDropsBelowTheNineteenthPlace) {
    Quests q;
    q.SetCurrent(120);
    // No check is called by hand here, so the change of total coins must itself bring the progress
    // up to date.
    GameManager::CurGameSceneData->SetTotalCoin(BigNumber("1e40"));
    EXPECT_EQ(GlobalData::CurMainLineProgress(), 1);
    EXPECT_TRUE(q.Manager().ChechRedDot());
    // Starts from a completed quest, to show that progress can go back from 1 to 0 when the coins
    // are lost.
    q.SetCurrent(120, 1);
    GameManager::CurGameSceneData->SetTotalCoin(BigNumber::Zero);
    EXPECT_EQ(GlobalData::CurMainLineProgress(), 0);
    // With the progress back at 0 the reward can no longer be claimed from the page.
    EXPECT_FALSE(q.Page().btn_ok->Interactable());
}

TEST(MainLine, ANoticeCompletesOnlyTheCurrentQuestAndIsNotRemembered) {
    Quests q(Done("10,20,30,50", 60));
    ObserverManager& bus = *ObserverManager::Instance();
    // Quest 60 is current, so a notice for 170 must neither advance it nor raise the dot.
    bus.Broadcast(ObserverConfig::mainLine_notice_over, 170);
    EXPECT_EQ(GlobalData::CurMainLineProgress(), 0);
    EXPECT_EQ(q.raised, 0);
    bus.Broadcast(ObserverConfig::mainLine_notice_over, 60);
    EXPECT_EQ(GlobalData::CurMainLineProgress(), 1);
    EXPECT_EQ(q.raised, 1);
    q.SetCurrent(170);
    // Quest 170 had its notice above, before it was current. The check cannot make up for that,
    // since this quest has no state to read, and the progress stays 0.
    q.Manager().CheckCurMainLineProgress();
    EXPECT_EQ(GlobalData::CurMainLineProgress(), 0) << "the early dispatch must be done again";
}

// Quest 60 (30 diamonds) complete by its notice; the page's buttons, the advert and a late answer.
TEST(MainLine, AClaimPaysOnceDoubledByAnAdvertAndMovesToTheNextQuest) {
    // The act is done on the open page; paid is the change in diamonds and current the quest in
    // hand afterwards.
    struct Case {
        const char* name;
        std::function<void(PageMainLine&, AdvertStub&)> act;
        int paid;
        int current;
    };
    // A plain claim pays 30 and a watched advert 2 × 30 = 60; both move on to quest 70. A failed
    // advert pays nothing and leaves quest 60 claimable. In the last two cases the plain claim has
    // already moved the line on, so the late answer or second click finds quest 70 unfinished and
    // adds nothing.
    const Case cases[] = {
        {"claim", [](PageMainLine& page, AdvertStub&) { page.OnClick_ok(); }, 30, 70},
        {"advert",
         [](PageMainLine& page, AdvertStub& ads) {
             page.OnClick_ad();
             ads.Succeed();
         },
         60, 70},
        {"failed advert",
         [](PageMainLine& page, AdvertStub& ads) {
             page.OnClick_ad();
             ads.Fail();
         },
         0, 60},
        {"advert answered after the claim",
         [](PageMainLine& page, AdvertStub& ads) {
             page.OnClick_ad();
             page.OnClick_ok();
             ads.Succeed();
         },
         30, 70},
        {"second claim",
         [](PageMainLine& page, AdvertStub&) {
             page.OnClick_ok();
             page.OnClick_ok();
         },
         30, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh game and advert stub, so payments and placements do not carry
        // over.
        Quests q(Done("10,20,30,50", 60));
        AdvertStub adverts;
        // The notice must come before the page is opened and the claim made, or quest 60 would
        // still be unfinished.
        ObserverManager::Instance()->Broadcast(ObserverConfig::mainLine_notice_over, 60);
        PageMainLine& page = q.Page();
        EXPECT_TRUE(page.btn_ok->Interactable());
        EXPECT_EQ(page.text_reward->GetText(), "30");
        const int before = GlobalData::Diamond();
        c.act(page, adverts);
        EXPECT_EQ(GlobalData::Diamond() - before, c.paid);
        EXPECT_EQ(GlobalData::CurMainLineID(), c.current);
        EXPECT_FALSE(page.IsClose) << "the page stays to show the next quest";
        // The next quest must start at 0 and not inherit the finished progress, which would let
        // one completion be claimed twice.
        if (c.current == 70) {
            EXPECT_EQ(GlobalData::CurMainLineProgress(), 0);
            EXPECT_FALSE(page.btn_ok->Interactable());
        }
        // Cases that never ask for an advert leave the list empty, and front() may not be called
        // on an empty vector.
        if (!adverts.placements.empty()) {
            EXPECT_EQ(adverts.placements.front(), "Ad_task_double");
        }
    }
}

TEST(MainLine, TheNextQuestIsCheckedAtOnceWhenItsConditionAlreadyHolds) {
    Quests q(Done("10", 20));
    // Quest 30's condition is fulfilled while quest 20 is still current, so no later change is
    // left to trigger its check.
    Quests::Unit(2).SetIsUnlock(true);
    Quests::Unit(1).SetLevel(Quests::SecondGoodsLevel(1));
    q.Manager().CheckCurMainLineProgress();
    ASSERT_TRUE(q.Manager().ChechRedDot());
    // Quest 20 has raised the dot by now; clearing the count leaves only what the claim causes.
    q.raised = 0;
    ASSERT_TRUE(q.Manager().ReceiveReward(false));
    EXPECT_EQ(GlobalData::CurMainLineID(), 30);
    EXPECT_EQ(GlobalData::CurMainLineProgress(), 1);
    // Exactly one raise: the claim itself must check the new quest and announce it.
    EXPECT_EQ(q.raised, 1);
    // The claimed id is appended to the list already stored, so \"10\" becomes \"10,20\".
    EXPECT_EQ(LocalSave::LoadData_string(MainLineManager::OverMainLinesKey, ""), "10,20");
}

TEST(MainLine, TheLastClaimHidesTheQuestButtonAndThePageShowsItsEmptyView) {
    // Every row but the last is completed, so the claim below finds no next quest.
    Quests q(Done("10,20,30,40,50,60,70,80,90,100,110,120,130,140,150,160", 170));
    ObserverManager::Instance()->Broadcast(ObserverConfig::mainLine_notice_over, 170);
    PageMainLine& page = q.Page();
    page.OnClick_ok();
    EXPECT_EQ(GlobalData::CurMainLineID(), MainLineManager::NoMainLine);
    EXPECT_FALSE(PageMain::Instance->mainLineTask->ActiveSelf());
    EXPECT_FALSE(page.panel_have->ActiveSelf());
    EXPECT_TRUE(page.panel_noHave->ActiveSelf());
    const int before = GlobalData::Diamond();
    // With no quest left a claim is refused and the diamonds stay the same, even when the doubled
    // reward is asked for.
    EXPECT_FALSE(q.Manager().ReceiveReward(true));
    EXPECT_EQ(GlobalData::Diamond(), before);
}

// A stored quest that is no row, or one completed already (it would pay twice), is replaced by the first row not
// completed; an unreadable part of the list is skipped. A save left on the waiter quest, which could stall the line
// for good, moves on to the rival.
TEST(MainLine, AStoredQuestThatIsNoRowMovesToTheFirstOneNotCompleted) {
    struct Case {
        const char* done;
        int stored;
        int current;
    };
    // With nothing done, 999 falls back to row 10. In \"10,x,20\" the x is dropped but both
    // numbers still count, which gives 30. An unfinished quest 10 is kept as stored, while 40
    // moves on to 50 although it is not in the completed list.
    for (const Case& c : {Case{"", 999, 10}, Case{"10,x,20", 999, 30}, Case{"10,20", 20, 30}, Case{"", 10, 10},
                          Case{"10,20,30", 40, 50}}) {
        SCOPED_TRACE(c.done);
        Quests q(Done(c.done, c.stored));
        EXPECT_EQ(GlobalData::CurMainLineID(), c.current);
    }
}
