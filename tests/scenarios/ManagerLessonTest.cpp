/*
 * Plays the first-manager lesson in a game session: its start, its two spotlit targets, its single
 * end and the cases in which it must not start. ManagerLesson brings a player past the tutorial
 * into the main scene and grants the first manager; the tests then start the lesson directly,
 * through GuideModel, or through the end of a grant's showcase. The lesson moves from the
 * secretary and the first counter to the one-key button on the dispatch page, and using that
 * button ends it. Game time has to be played between steps for the spotlight, the pages and the
 * panel's removal to catch up.
 */
#include "core/GlobalData.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryItem.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/UnitItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/SpotlightTarget.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/GuideTaps.h"
#include "tests/support/ScreenTap.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

// The first-manager lesson on a player who finished the tutorial and has just been given manager 1.
namespace {

struct ManagerLesson {
    explicit ManagerLesson(GameSession::Options options = GameSession::Options().Stored("KELMAR2_guideStep", 11))
        : game(std::move(options)) {
        game.PlayToMainScene(3000);
        game.Play(1);
        // The shipped table's first manager: a made-up id would start the lesson with nobody to dispatch.
        CarModelManager* managers = CarModelManager::Instance();
        // Granted after the main scene has been entered, and before a test starts the lesson.
        if (managers && !managers->carModelDataList.empty()) managers->AddModel(managers->carModelDataList.front().ID);
    }

    GuideManager& Guide() { return *GuideManager::Instance(); }
    bool Shown(const engine::Ref<engine::GameObject>& layer) const { return layer && layer->ActiveInHierarchy(); }
    // Reads the spotlit object from the filter on the lesson's mask; null means that there is no
    // filter or that it has no target.
    engine::GameObject* Aim() {
        const auto* filter = Guide().layer_mask_manager->GetComponent<EventPenetrate>();
        return filter ? filter->Target() : nullptr;
    }
    // A page that was closed can still be found by name, so IsClose is checked too, and callers
    // see null for both a missing and a closed page.
    PageManagerPaiqian* Dispatch() {
        auto* page =
            dynamic_cast<PageManagerPaiqian*>(PageManager::Instance()->GetPage_name(PageConfig::PageManagerPaiqian));
        return page && !page->IsClose ? page : nullptr;
    }

    // Taps outside the hole, so the overlay's own handler is what gets tested, not the counter
    // under the spotlight.
    void TapOverlay() { testing_support::TapTheOverlayFarFromItsHole(game, *Guide().layer_mask_manager); }

    GameSession game;
};

} // namespace

TEST(ManagerLesson, PointsAtTheFirstUnitThenAtOneKeyDispatchWhoseUseEndsItOnce) {
    ManagerLesson play;
    // The panel must exist, though hidden, before the lesson; its absence afterwards would
    // otherwise prove nothing.
    ASSERT_NE(play.Guide().Panel_guide_manager.Get(), nullptr);
    EXPECT_FALSE(play.Shown(play.Guide().Panel_guide_manager));
    // Counts the calls of the finish callback, to show that the lesson ends once even when
    // EndGuideManager is called again.
    int finished = 0;
    play.Guide().GuideManagerFinishCallback = [&finished] { ++finished; };

    play.Guide().BeginGuideManager();
    EXPECT_TRUE(play.Guide().IsGuideManagerIng);
    EXPECT_TRUE(play.Shown(play.Guide().layer_xiaomishu_manager));
    const UnitItem& first = *GuideFactory()->unitItemList.front();
    EXPECT_EQ(play.Guide().guideManagerUnitID, first.unitID);
    play.game.Play(2);
    ASSERT_NE(play.Aim(), nullptr);
    // The spotlight may rest on a part of the counter and not on its root object, so the test asks
    // for a descendant of the first unit.
    EXPECT_TRUE(play.Aim()->GetTransform().IsChildOf(first.GetTransform())) << play.Aim()->Name();

    play.TapOverlay();
    PageManagerPaiqian* dispatch = play.Dispatch();
    ASSERT_NE(dispatch, nullptr) << "the overlay tap did not open the dispatch page";
    EXPECT_EQ(dispatch->unitID, first.unitID);
    EXPECT_FALSE(play.Shown(play.Guide().layer_xiaomishu_manager));
    // The same mask has moved on from the counter to the button, and the secretary has gone, but
    // the lesson is still running until the button is used.
    EXPECT_EQ(play.Aim(), &dispatch->btn_paiqian_oneKey->GetGameObject());
    EXPECT_TRUE(play.Guide().IsGuideManagerIng) << "the lesson ended before the dispatch";

    play.game.Play(1);
    EXPECT_EQ(testing_support::TapOn(play.game.GetWorld(), *dispatch->btn_paiqian_oneKey->TargetGraphic(),
                                     [&] { play.game.Play(0.1); }),
              "");
    EXPECT_TRUE(GlobalData::IsGuideManager());
    EXPECT_FALSE(play.Guide().IsGuideManagerIng);
    EXPECT_EQ(finished, 1);
    // The flags change with the tap itself, while the panel is given half a second of play to
    // disappear.
    play.game.Play(0.5);
    EXPECT_EQ(play.Guide().Panel_guide_manager.Get(), nullptr);

    // Its panel gone, the lesson never starts again, and a second end changes nothing.
    play.Guide().BeginGuideManager();
    play.Guide().EndGuideManager();
    EXPECT_FALSE(play.Guide().IsGuideManagerIng);
    EXPECT_EQ(finished, 1);
}

TEST(ManagerLesson, AnOverlayTapOnlyCountsWhileTheSecretarySpeaks) {
    ManagerLesson play;
    play.Guide().btn_mask_manager->Click(); // hidden: no tap reaches it, but its handler must refuse one too
    EXPECT_EQ(play.Dispatch(), nullptr) << "a tap before the lesson opened the page";

    play.Guide().BeginGuideManager();
    play.game.Play(2);
    play.TapOverlay();
    PageManagerPaiqian* dispatch = play.Dispatch();
    ASSERT_NE(dispatch, nullptr);
    dispatch->Close(false); // the overlay leaves only one-key dispatch to tap: no player closes it here
    play.game.Play(1);
    // The first tap sent the secretary away, so although the page is closed again and the lesson
    // still runs, this tap must open nothing.
    play.TapOverlay();
    EXPECT_EQ(play.Dispatch(), nullptr) << "a second tap opened the page again";
    EXPECT_TRUE(play.Guide().IsGuideManagerIng);
}

TEST(ManagerLesson, APlayerWhoHadItAlreadyLosesItsPanelAtEntry) {
    // The second stored value marks the lesson as done before the game loads, unlike the table
    // test below, which sets the flag in a running session.
    ManagerLesson play(GameSession::Options().Stored("KELMAR2_guideStep", 11).Stored("KELMAR2_isGuideManager", 1));
    play.game.Play(0.5);
    EXPECT_EQ(play.Guide().Panel_guide_manager.Get(), nullptr);
    play.Guide().BeginGuideManager();
    EXPECT_FALSE(play.Guide().IsGuideManagerIng);
}

// The first-manager lesson starts once per profile: at once, or once the last open page has closed.
TEST(ManagerLesson, AManagerGrantStartsItWhenNoPageIsOpen) {
    // The last two fields are the expected state of the lesson straight after the request, and
    // again one second after the page, if there was one, has closed.
    struct Case {
        const char* name;
        bool lessonDone;
        bool pageOpen;
        bool runsAtOnce;
        bool runsAfterClose;
    };
    const Case cases[] = {
        {"no page open", false, false, true, true},
        {"a page open", false, true, false, true},
        {"lesson already done", true, false, false, false},
        {"lesson done, a page open", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ManagerLesson play;
        // Comes after the session has entered the main scene, so page requests from the entry do
        // not count as the open page under test.
        ForgetPageRequests();
        GlobalData::SetIsGuideManager(c.lessonDone);
        // Stays null in the cases without a page, and the close further down is then skipped.
        PageBase* page = c.pageOpen ? PageManager::Instance()->ShowPage_noPool(PageConfig::PageManagerUI) : nullptr;
        play.game.Play(0.1);

        // For "a page open" the lesson must be off right after this call and on once the page has
        // closed and a second has passed; with the lesson already done it stays off both times.
        CarModelManager::Instance()->GuideModel();
        EXPECT_EQ(play.Guide().IsGuideManagerIng, c.runsAtOnce);
        if (page) page->Close(true);
        play.game.Play(1);
        EXPECT_EQ(play.Guide().IsGuideManagerIng, c.runsAfterClose);
    }
}

TEST(ManagerLesson, AGrantsShowcaseEndsByStartingIt) {
    ManagerLesson play;
    ForgetPageRequests();
    // The lesson's start is passed as the callback for the end of the effect, so it must still be
    // off on the next line and on after three seconds of play.
    CarModelManager::Instance()->PlayModelFlyEffect(1101, 1, &CarModelManager::GuideModelOfScene);
    EXPECT_FALSE(play.Guide().IsGuideManagerIng);
    play.game.Play(3);
    EXPECT_TRUE(play.Guide().IsGuideManagerIng);
}

// The player taps what the lesson shows: the hand in the spotlight's hole over the first counter, then one-key
// dispatch on the page that tap opened.
TEST(ManagerLesson, TapsOnTheSpotlitCounterAndOnOneKeyDispatchLeadThroughIt) {
    ManagerLesson play;
    PageManager::Instance()->CloseAllPopPage(); // the day's sign-in, which the lesson waits for
    play.game.Play(0.5);
    play.Guide().BeginGuideManager();
    CircleShaderController& mask = *play.Guide().layer_mask_manager;
    // The mask's Target is cleared once the spotlight has settled; tapping earlier could miss a
    // hole that is still moving or shrinking.
    ASSERT_TRUE(play.game.RunUntil([&] { return !mask.Target(); }, 600));
    ASSERT_GT(mask.Radius(), 0) << "no hole over the counter";
    // The corners come back as an optional, so they are checked before the centre is worked out
    // from them.
    const auto hole = SpotlightScreenCorners(*play.Aim());
    ASSERT_TRUE(hole);
    engine::World& world = play.game.GetWorld();
    // The tap is given as a screen position and not sent to a button, so it has to find its way
    // through the hole to the counter as a player's would.
    testing_support::TapAt(world, SpotlightCentre(*hole), [&] { play.game.Play(0.1); });
    PageManagerPaiqian* dispatch = play.Dispatch();
    ASSERT_NE(dispatch, nullptr) << "the tap on the counter opened no dispatch page";
    EXPECT_EQ(dispatch->unitID, GuideFactory()->unitItemList.front()->unitID);

    // Waits for two things at once, the spotlight settling on the button and the page finishing
    // its animation, so that the button is at rest when it is tapped.
    ASSERT_TRUE(play.game.RunUntil([&] { return !mask.Target() && !dispatch->isPlayAni; }, 600));
    EXPECT_EQ(
        testing_support::TapOn(world, *dispatch->btn_paiqian_oneKey->TargetGraphic(), [&] { play.game.Play(0.1); }),
        "");
    EXPECT_TRUE(GlobalData::IsGuideManager());
}
