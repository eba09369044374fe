#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "economy/FactoryItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/EnterLinePanelClick.h"
#include "floor/GuestController.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/PageRank.h"
#include "progression/SpotlightTarget.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/GuideTaps.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A new player in the headless game, tapping only what the tutorial shows: the skip button, the secretary's and the
// rival's continue buttons, the main screen's and the ladder page's buttons where the hand points, and on the floor
// the dark overlay, as a tap anywhere on it counts (the player's way, on the object itself, is TutorialByTaps).
namespace {

constexpr int kFrames = 3000;

struct Lessons {
    explicit Lessons(GameSession::Options options = {}) : game(std::move(options)) {
        game.PlayToMainScene(kFrames);
        eventsBefore = game.AnalyticsEvents().size();
    }

    GuideManager& Guide() { return *GuideManager::Instance(); }
    int Stage() const { return GlobalData::GuideStage(); }
    bool Shown(const engine::Ref<engine::GameObject>& layer) const { return layer && layer->ActiveInHierarchy(); }
    bool MaskShown() { return Guide().layer_mask && Guide().layer_mask->GetGameObject().ActiveInHierarchy(); }
    bool PlayUntilStage(int stage, double seconds = 120) {
        return game.RunUntil([&] { return Stage() == stage; }, static_cast<int>(seconds * 10));
    }
    // A tap at the drawn centre of a button, through the pointer; what stood in the way, empty when none.
    std::string Tap(const engine::Ref<engine::Button>& button) {
        return testing_support::TapOn(game.GetWorld(), *button->TargetGraphic(), [this] { game.Play(0.1); });
    }
    void Continue() { EXPECT_EQ(testing_support::TapTheSecretarysContinue(game), ""); }
    void TapTheHand() { ASSERT_TRUE(testing_support::TapTheSpotlightsHand(game, *Guide().layer_mask)); }
    void TapOverlay() { testing_support::TapTheOverlayFarFromItsHole(game, *Guide().layer_mask); }
    BigNumber Coins() const { return GameManager::CurGameSceneData->Coin(); }
    // What reached the analytics service since the main scene came in.
    std::vector<std::string> Events() const { return game.AnalyticsEvents(eventsBefore); }

    GameSession game;
    std::size_t eventsBefore = 0;
};

} // namespace

TEST(FirstLessons, AFreshSavePassesTheFloorLessonsAndItsFloorSells) {
    Lessons play;
    ASSERT_NE(GuideManager::Instance(), nullptr);
    ASSERT_EQ(play.Stage(), 0);
    EXPECT_TRUE(play.Shown(play.Guide().guideYingzi));

    EXPECT_EQ(play.Tap(play.Guide().btn_jump), "");
    ASSERT_EQ(play.Stage(), 1);
    EXPECT_TRUE(play.Guide().IsSecretaryShowing());
    play.Continue();
    ASSERT_TRUE(play.PlayUntilStage(2)) << "the first guest never started wanting";

    play.Continue();
    ASSERT_TRUE(play.MaskShown());
    play.game.Play(2);
    play.TapOverlay();
    EXPECT_TRUE(play.Shown(play.Guide().layer_wait));
    ASSERT_TRUE(play.PlayUntilStage(3)) << "the first guest never paid";

    play.Continue();
    ASSERT_TRUE(play.MaskShown());
    play.TapOverlay();
    ASSERT_EQ(play.Stage(), 4);

    play.game.Play(1);
    play.TapOverlay(); // the secretary still speaks: not yet
    ASSERT_EQ(play.Stage(), 4);
    play.Continue();
    play.TapOverlay();
    ASSERT_EQ(play.Stage(), 5);
    play.Continue();
    EXPECT_TRUE(play.MaskShown()) << "the first unit's button is not spotlit";

    EXPECT_EQ(play.Events(),
              GameSession::FirstDayNames({"Story_end", "Story_jump", "Guide_01", "Guide_02", "Guide_03", "Guide_04",
                                          "Guide_05", "Guide_06", "Guide_07", "Guide_08", "Guide_09"}));
    const BigNumber before = play.Coins();
    play.game.Play(180);
    EXPECT_GT(play.Coins(), before) << "the floor did not sell after the lessons";
}

TEST(FirstLessons, TheSpotlightShrinksOntoTheOrderAndLetsOnlyItsTouchesThrough) {
    Lessons play(GameSession::Options().Stored("KELMAR2_guideStep", 1));
    play.Continue();
    ASSERT_TRUE(play.PlayUntilStage(2));
    play.Continue();
    CircleShaderController& mask = *play.Guide().layer_mask;
    const engine::GameObject* target = mask.Target();
    ASSERT_NE(target, nullptr);
    const float start = mask.CurrentRadius();
    EXPECT_GT(start, mask.Radius());
    EXPECT_EQ(mask.Slider(), start);

    play.game.Play(2, 60);
    EXPECT_EQ(mask.Target(), nullptr) << "the shrink never settled";
    EXPECT_NEAR(mask.CurrentRadius(), mask.Radius(), 1.0f);

    const EventPenetrate& filter = *mask.GetComponent<EventPenetrate>();
    const auto corners = SpotlightScreenCorners(*filter.Target());
    ASSERT_TRUE(corners.has_value());
    const engine::Rect hole = SpotlightScreenRect(*corners);
    struct Case {
        engine::Vector2 at;
        bool overlayTakesIt;
    };
    for (const Case& c : {Case{hole.Center(), false}, Case{{1, 1}, true}, Case{{hole.x - 40, hole.y - 40}, true}})
        EXPECT_EQ(filter.IsRaycastLocationValid(c.at), c.overlayTakesIt) << c.at.x << ", " << c.at.y;

    // Aimed again while shrinking, the hole opens from where it is when that is wider than the screen.
    mask.Reset();
    EXPECT_EQ(mask.Slider(), 0);
    engine::GameObject& guest = play.Guide().FirstGuest()->GetGameObject();
    mask.ChangeTarget_2d(&guest, 1);
    const float covering = mask.CurrentRadius();
    mask.ChangeTarget_2d(&guest, 1);
    EXPECT_EQ(mask.CurrentRadius(), covering);
    play.game.Play(0.05, 60);
    const float midway = mask.CurrentRadius();
    ASSERT_LT(midway, covering);
    mask.ChangeTarget_2d(&guest, 1);
    EXPECT_EQ(mask.CurrentRadius(), covering);
}

// A restart at the order or star lesson brings a new guest and the waiting line; the first payment still moves on.
TEST(FirstLessons, ResumingAtTheOrderOrStarLessonWaitsForTheNextPayment) {
    for (const int stage : {2, 3}) {
        SCOPED_TRACE(stage);
        Lessons play(GameSession::Options().Stored("KELMAR2_guideStep", stage));
        EXPECT_TRUE(play.Shown(play.Guide().layer_wait));
        EXPECT_FALSE(play.Guide().IsSecretaryShowing());
        const FactoryItem* floor = GuideFactory();
        ASSERT_NE(floor, nullptr);
        EXPECT_FALSE(floor->guestList.empty() && floor->EnterLine().Size() == 0);
        if (stage == 2) {
            // The new guest's wish shows the order lesson again.
            ASSERT_TRUE(play.game.RunUntil([&] { return play.Guide().IsSecretaryShowing(); }, 1200));
            play.Continue();
            play.TapOverlay();
            ASSERT_TRUE(play.PlayUntilStage(3)) << "the first payment did not move on";
        } else {
            play.game.Play(60);
            EXPECT_EQ(play.Stage(), 3) << "only a star tap ends the star lesson";
        }
    }
}

// From the unit lesson to the end: the level buttons' calls, then the ladder page opened and closed and the quest
// taken by taps where the hand points.
TEST(FirstLessons, TheLaterLessonsEndTheTutorialAndOfferTheSignIn) {
    Lessons play(GameSession::Options().Stored("KELMAR2_guideStep", 5));
    ASSERT_TRUE(play.Guide().IsSecretaryShowing());
    for (int stage = 5; stage <= 8; ++stage) {
        play.Continue();
        play.Guide().NextStep(); // what the unit, waiter, engineer and shop level buttons call
    }
    ASSERT_EQ(play.Stage(), 9);
    play.Continue();
    play.TapTheHand(); // the ladder button
    auto* rank = dynamic_cast<PageRank*>(PageManager::Instance()->GetPage_name(PageConfig::PageRank));
    ASSERT_NE(rank, nullptr) << "the ladder page did not open";
    ASSERT_TRUE(play.game.RunUntil([&] { return play.Shown(play.Guide().layer_laowang); }, 300))
        << "the rival did not speak";
    EXPECT_FALSE(play.Guide().IsSecretaryShowing());
    play.game.Play(2); // the rival's box has come up
    EXPECT_EQ(play.Tap(play.Guide().btn_goon_laowang), "");
    EXPECT_FALSE(play.Shown(play.Guide().layer_laowang));
    EXPECT_EQ(play.Stage(), 9);
    play.TapTheHand(); // the ladder page's close button
    ASSERT_EQ(play.Stage(), 10);
    EXPECT_EQ(play.Guide().curSubStep, EnGuideInStep::tap_rank_close);
    EXPECT_TRUE(rank->IsClose);

    play.Continue();
    play.TapTheHand(); // the quest button
    EXPECT_EQ(play.Stage(), 11);
    EXPECT_FALSE(play.Guide().IsGuiding);
    EXPECT_EQ(play.Events(), GameSession::FirstDayNames({"Guide_09", "Guide_11", "Guide_13", "Guide_15", "Guide_17",
                                                         "Guide_18", "Guide_19", "Guide_20", "Guide_21", "Guide_22"}));
    const std::vector<std::string> pages = PageRequestNames();
    EXPECT_NE(std::ranges::find(pages, PageConfig::PageLoginReward), pages.end());
    play.game.Play(0.5);
    EXPECT_EQ(play.Guide().Panel_Root_guide.Get(), nullptr);
}
