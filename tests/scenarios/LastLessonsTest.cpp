/*
 * Plays the end of the tutorial in a game session, from stored guide step 9 through 10 to 11, and
 * checks that ending the manager lesson twice is harmless. LastLessons restores the stored step,
 * enters the main scene and offers the taps; the tests then read the outcome from the guide, the
 * pages, GlobalData and the recorded analytics. The steps of the first test build on one another,
 * since a tap opens or spotlights what the following tap needs.
 */
#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "floor/NpcManager.h"
#include "progression/CircleShaderController.h"
#include "progression/GuideManager.h"
#include "progression/PageRank.h"
#include "progression/RankItem.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/GuideTaps.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// The ladder and quest lessons played as a person plays them, by taps: the secretary's continue button, then the
// button the spotlight's hand points at, on the main screen and on the ladder page.
namespace {

struct LastLessons {
    explicit LastLessons(GameSession::Options options) : game(std::move(options)) {
        game.PlayToMainScene(3000);
        // Taken once the main scene is reached, so the events of entering it are left out when the
        // lessons' own events are compared.
        eventsBefore = game.AnalyticsEvents().size();
    }

    static GuideManager& Guide() { return *GuideManager::Instance(); }
    int Stage() const { return GlobalData::GuideStage(); }
    void Continue() { EXPECT_EQ(testing_support::TapTheSecretarysContinue(game), ""); }
    // A fatal failure inside a helper leaves just the helper, not the test, so the checks after
    // each call still run and show what the missed tap led to.
    void TapTheHand() { ASSERT_TRUE(testing_support::TapTheSpotlightsHand(game, *Guide().layer_mask)); }

    // Also false while there is no NpcManager, so it can be asked at any moment of the scene.
    static bool RivalVisits() { return NpcManager::Instance() && NpcManager::Instance()->npc_rank; }

    GameSession game;
    std::size_t eventsBefore = 0;
};

} // namespace

TEST(LastLessons, TheLadderAndQuestLessonsRunThroughTheirPagesAndEndTheTutorial) {
    LastLessons play(GameSession::Options().Stored("KELMAR2_guideStep", 9));
    ASSERT_TRUE(play.Guide().IsSecretaryShowing());
    play.Continue();
    ASSERT_TRUE(play.Guide().layer_mask->GetGameObject().ActiveInHierarchy()) << "the ladder button is not spotlit";

    play.TapTheHand(); // the ladder button
    // The cast gives null both when the page does not exist and when it is of another type; the
    // ASSERT below covers the two cases together.
    auto* rank = dynamic_cast<PageRank*>(PageManager::Instance()->GetPage_name(PageConfig::PageRank));
    ASSERT_NE(rank, nullptr);
    EXPECT_FALSE(rank->IsClose);
    play.game.Play(0.5);
    EXPECT_TRUE(play.Guide().layer_laowang->ActiveInHierarchy()) << "the rival did not speak";
    ASSERT_NE(rank->GetRankItem_id(PageRank::GuideRival), nullptr);
    EXPECT_TRUE(rank->GetRankItem_id(PageRank::GuideRival)->isOpen);

    play.game.Play(2);
    // The callback lets the game run for 0.1 s whenever the tap helper needs time to pass.
    EXPECT_EQ(testing_support::TapOn(play.game.GetWorld(), *play.Guide().btn_goon_laowang->TargetGraphic(),
                                     [&] { play.game.Play(0.1); }),
              "");
    EXPECT_TRUE(play.Guide().layer_mask->GetGameObject().ActiveInHierarchy()) << "the close button is not spotlit";
    // Hearing the rival out does not finish the step: it stays at 9 until the tap on the close
    // button moves it to 10.
    EXPECT_EQ(play.Stage(), 9);
    play.TapTheHand(); // the ladder page's close button
    ASSERT_EQ(play.Stage(), 10);

    play.Continue();
    EXPECT_TRUE(play.Guide().layer_mask->GetGameObject().ActiveInHierarchy()) << "the quest is not spotlit";
    // Checked before the last tap as well as after it, to tie the rival's arrival to the end of
    // the tutorial and not to an earlier step.
    EXPECT_FALSE(play.RivalVisits());
    play.TapTheHand(); // the quest button
    EXPECT_EQ(play.Stage(), 11);
    EXPECT_FALSE(play.Guide().IsGuiding);
    EXPECT_TRUE(play.RivalVisits()) << "the rival did not come at the tutorial's end";
    // The whole list is compared, so a missing, repeated or reordered event fails as well: six
    // events, Guide_17 to Guide_22, cover both lessons.
    EXPECT_EQ(play.game.AnalyticsEvents(play.eventsBefore),
              GameSession::FirstDayNames({"Guide_17", "Guide_18", "Guide_19", "Guide_20", "Guide_21", "Guide_22"}));
    // Looks for the two pages anywhere among the requests, so their order and other requests do
    // not matter.
    const std::vector<std::string> pages = PageRequestNames();
    EXPECT_NE(std::ranges::find(pages, PageConfig::PageMainLine), pages.end());
    EXPECT_NE(std::ranges::find(pages, PageConfig::PageLoginReward), pages.end());
    EXPECT_EQ(GlobalData::CurMainLineID(), 10) << "a new player starts on the first quest";
}

TEST(LastLessons, EndingTheManagerLessonTwiceStoresItOnceAndChangesNothingMore) {
    LastLessons play(GameSession::Options().Stored("KELMAR2_guideStep", 11));
    // The flag has to start clear, or finding it set after the first end would prove nothing.
    ASSERT_FALSE(GlobalData::IsGuideManager());
    play.Guide().EndGuideManager();
    EXPECT_TRUE(GlobalData::IsGuideManager());
    EXPECT_FALSE(play.Guide().IsGuideManagerIng);
    play.Guide().EndGuideManager();
    EXPECT_TRUE(GlobalData::IsGuideManager());
}
