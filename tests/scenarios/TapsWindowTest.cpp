// Taps in a real window land where the player aims: left-button presses at the window points where the objects are
// drawn, through the window's own pointer. A fresh save's first lessons pass by taps on the order bubble, the dropped
// star and the queue board the hand points at, and the whole tutorial by clicks at the drawn fingertip of the hand
// alone; past the tutorial, dropped stars tapped fill the star meter, the manager lesson's hand works on a busy floor,
// the swipe-down hint ends by a click at its hand, the stock tipster opens its page. The pictures are kept in
// <build>/screenshots/.
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/UnitItem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"
#include "progression/SpotlightTarget.h"
#include "tests/support/HandFingertip.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_xiala.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The name of the top-most world thing drawn at the point that takes taps and is not part of `own`, or "" when
// `own` is on top there or nothing is.
std::string TopTakerAt(engine::World& world, engine::Vector2 at, const engine::GameObject& own) {
    const auto items = engine::DrawList::Build(world).Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const engine::Component* source = item->source.Get();
        if (!item->inWorld || !source || !engine::Contains(*item, at)) continue;
        const engine::GameObject& object = source->GetGameObject();
        if (object.GetTransform().IsChildOf(own.GetTransform())) return "";
        if (engine::TakesTaps(object)) return object.Name();
    }
    return "";
}

class TapsWindow : public WindowTest {
protected:
    static GuideManager& Guide() { return *GuideManager::Instance(); }

    // Runs frames until `done`, for up to about `seconds` of real time.
    bool WaitFor(double seconds, const std::function<bool()>& done) {
        const double until = run->GetWorld().GetTime().UnscaledTime() + seconds;
        while (!done()) {
            if (run->GetWorld().GetTime().UnscaledTime() > until || !Frames(*run, 1)) return false;
        }
        return true;
    }

    // The secretary's continue button, once her box has come up.
    bool Continue() {
        const auto& layer = *Guide().layer_xiaomishu->GetComponent<layer_xiaomishu_guide>();
        return WaitFor(10, [&layer] { return Guide().IsSecretaryShowing() && !layer.IsEntering(); }) &&
               ClickOn(*run, *Guide().btn_goon_xiaomishu->TargetGraphic());
    }

    // The object the settled spotlight's hand points at, clicked at its drawn centre.
    bool ClickTheSpotlitObject() {
        CircleShaderController& mask = *Guide().layer_mask;
        if (!WaitFor(10, [&mask] { return mask.GetGameObject().ActiveInHierarchy() && !mask.Target(); })) return false;
        const engine::GameObject* aimed = mask.GetComponent<EventPenetrate>()->Target();
        return aimed && ClickOnDrawn(*run, *aimed);
    }

    bool ClickTheFingertip(const engine::GameObject& hand) {
        const auto tip = testing_support::DrawnFingertip(run->GetWorld(), hand);
        return tip && ClickAt(*run, *tip);
    }

    // The settled spotlight's step: its hand's fingertip lies in the hole, and a click there moves the tutorial on.
    void ClickTheSpotlightsHand(std::set<int>& shot) {
        const int stage = GlobalData::GuideStage();
        CircleShaderController& mask = *Guide().layer_mask;
        const EventPenetrate& filter = *mask.GetComponent<EventPenetrate>();
        const engine::GameObject* aim = filter.Target();
        ASSERT_NE(aim, nullptr) << "stage " << stage;
        ASSERT_TRUE(Frames(*run, 20)); // the hand has come up
        const auto tip = testing_support::DrawnFingertip(run->GetWorld(), mask.rt_hand_arraw->GetGameObject());
        ASSERT_TRUE(tip) << "no hand at stage " << stage;
        const auto hole = SpotlightScreenCorners(*aim);
        ASSERT_TRUE(hole) << aim->Name();
        EXPECT_TRUE(SpotlightScreenRect(*hole).Contains(*tip))
            << "stage " << stage << ": the fingertip (" << tip->x << ", " << tip->y << ") is off " << aim->Name();
        if (!shot.contains(stage)) {
            ASSERT_NE(Screenshot(*run, "taps_fingertip_stage_" + std::to_string(stage) + ".png"), nullptr);
            shot.insert(stage);
        }
        ASSERT_TRUE(ClickAt(*run, *tip));
        EXPECT_TRUE(WaitFor(5,
                            [&] {
                                return !mask.GetGameObject().ActiveInHierarchy() || filter.Target() != aim ||
                                       GlobalData::GuideStage() != stage;
                            }))
            << "the click at the fingertip did not take stage " << stage << " on (" << aim->Name() << ")";
    }

    // One step of the tutorial as a new player takes it: the intro's skip, else a click where the hand shown points
    // (beside a dialogue's continue button, in the spotlight's hole).
    void TakeTheNextStep(std::set<int>& shot) {
        GuideManager& guide = Guide();
        if (guide.guideYingzi && guide.guideYingzi->ActiveInHierarchy()) {
            ASSERT_TRUE(ClickOn(*run, *guide.btn_jump->TargetGraphic()));
            return;
        }
        for (const engine::GameObject* layer : {guide.layer_xiaomishu.Get(), guide.layer_laowang.Get()}) {
            const auto* talk = layer && layer->ActiveInHierarchy() ? layer->GetComponent<GuideTalkLayer>() : nullptr;
            if (!talk) continue;
            if (!WaitFor(10, [talk] { return !talk->IsEntering() && talk->hand->ActiveInHierarchy(); })) return;
            ASSERT_TRUE(ClickTheFingertip(*talk->hand)) << "the dialogue's hand is not drawn";
            return;
        }
        CircleShaderController& mask = *guide.layer_mask;
        if (mask.GetGameObject().ActiveInHierarchy() && !mask.Target() &&
            mask.rt_hand_arraw->GetGameObject().ActiveInHierarchy())
            return ClickTheSpotlightsHand(shot);
        ASSERT_TRUE(Frames(*run, 1));
    }

    // Values written into the save before the game opens it.
    void Store(const std::vector<std::pair<std::string, int>>& values) {
        engine::SqlitePrefsStore save(options.savePath);
        for (const auto& [key, value] : values)
            save.SetInt(key, value);
        save.Save();
    }

    // Past the tutorial, the first factory with its three counters, more guests, staff and engineers: a sale every
    // few seconds.
    void StoreABusyFirstFloor() {
        StorePastTheTutorial();
        std::vector<std::pair<std::string, int>> busy;
        for (const char* staff : {"curGuestLevel", "curWaiterLevel", "curChefLevel"})
            busy.emplace_back(std::string("KELMAR2_") + staff + "_1_0", 12);
        for (const char* unit : {"1", "2", "3"}) {
            busy.emplace_back(std::string("KELMAR2_UnitData_isUnlock_") + unit + "_0", 1);
            busy.emplace_back(std::string("KELMAR2_UnitData_level_") + unit + "_0", 5);
        }
        Store(busy);
    }

    static FactoryItem& Floor(int fid) {
        return *dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(fid));
    }
};

TEST_F(TapsWindow, AFreshSaveReachesTheUnitLessonByTapsOnTheBubbleTheStarAndTheBoard) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    ASSERT_TRUE(WaitFor(10, [] { return Guide().btn_jump && Guide().btn_jump->GetGameObject().ActiveInHierarchy(); }));
    ASSERT_TRUE(ClickOn(*run, *Guide().btn_jump->TargetGraphic()));
    ASSERT_TRUE(Continue());
    ASSERT_TRUE(WaitFor(30, [] { return GlobalData::GuideStage() == 2; })) << "the first guest never wanted";

    ASSERT_TRUE(Continue());
    ASSERT_TRUE(ClickTheSpotlitObject()) << "the order bubble";
    EXPECT_TRUE(WaitFor(2, [] { return Guide().layer_wait->ActiveInHierarchy(); })) << "the order was not placed";
    ASSERT_NE(Screenshot(*run, "taps_order_bubble.png"), nullptr);
    ASSERT_TRUE(WaitFor(60, [] { return GlobalData::GuideStage() == 3; })) << "the first guest never paid";

    ASSERT_TRUE(Continue());
    ASSERT_TRUE(ClickTheSpotlitObject()) << "the dropped star";
    EXPECT_TRUE(WaitFor(2, [] { return GlobalData::GuideStage() == 4; })) << "the star was not picked up";
    ASSERT_NE(Screenshot(*run, "taps_dropped_star.png"), nullptr);

    ASSERT_TRUE(Continue());
    ASSERT_TRUE(ClickTheSpotlitObject()) << "the queue board";
    EXPECT_TRUE(WaitFor(2, [] { return GlobalData::GuideStage() == 5; })) << "the board's tap did not count";
    ASSERT_NE(Screenshot(*run, "taps_queue_board.png"), nullptr);
}

// A fresh save to the end of the tutorial by the intro's skip and clicks at the fingertip of the hand shown alone:
// at stage 5 the fingertip lies over the first card's plain price label, and a click there must still upgrade it.
TEST_F(TapsWindow, AFreshSaveFinishesTheTutorialByClicksAtTheHandsFingertip) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    std::set<int> shot;
    const double until = run->GetWorld().GetTime().UnscaledTime() + 600;
    while (GlobalData::GuideStage() <= GuideManager::LastGuideStage) {
        ASSERT_LT(run->GetWorld().GetTime().UnscaledTime(), until) << "stuck at stage " << GlobalData::GuideStage();
        ASSERT_NO_FATAL_FAILURE(TakeTheNextStep(shot));
        if (HasFailure()) return;
    }
    EXPECT_EQ(shot, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10})) << "a stage's spotlight was never clicked";
}

TEST_F(TapsWindow, OnABusyFloorFiveDroppedStarsTappedRaiseTheMeterByFive) {
    StoreABusyFirstFloor();
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    PageManager::Instance()->CloseAllPopPage();
    GameSceneData& scene = *GameManager::CurGameSceneData;
    const int before = scene.CurStarNum();
    FactoryItem& floor = Floor(scene.CurShowFactoryID());
    run->GetWorld().GetTime().SetTimeScale(4); // the floor's day goes by faster; a star's life is real time
    for (int star = 0; star < 5; ++star) {
        SCOPED_TRACE(star);
        ASSERT_TRUE(WaitFor(60, [&] { return !floor.dropStarList.empty(); })) << "no sale dropped a star";
        Frames(*run, 50); // it has landed
        if (floor.dropStarList.empty()) continue;
        const int meter = scene.CurStarNum();
        ASSERT_TRUE(ClickOnDrawn(*run, *floor.dropStarList.front()));
        EXPECT_EQ(scene.CurStarNum(), meter + 1) << "the tap did not pick the star up";
    }
    EXPECT_EQ(scene.CurStarNum(), before + 5);
    Frames(*run, 60);
    ASSERT_NE(Screenshot(*run, "taps_star_meter.png"), nullptr);
}

// The first-manager lesson on a floor busy for a minute: where its hand's fingertip rests on the first counter, a guest
// or a dropped star is drawn over it; a click there is still the counter's and opens its dispatch page, and a click at
// the page's hand dispatches.
TEST_F(TapsWindow, OnABusyFloorAClickAtTheManagerLessonsHandOpensTheDispatchPage) {
    StoreABusyFirstFloor();
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    PageManager::Instance()->CloseAllPopPage();
    engine::World& world = run->GetWorld();
    world.GetTime().SetTimeScale(4);
    Wait(*run, 15);
    CarModelManager& managers = *CarModelManager::Instance();
    ASSERT_FALSE(managers.carModelDataList.empty());
    managers.AddModel(managers.carModelDataList.front().ID); // what a reward's flying manager does when it lands
    CarModelManager::GuideModelOfScene();
    CircleShaderController& mask = *Guide().layer_mask_manager;
    const engine::GameObject& hand = mask.rt_hand_arraw->GetGameObject();
    const auto settled = [&] {
        return mask.GetGameObject().ActiveInHierarchy() && !mask.Target() && hand.ActiveInHierarchy();
    };
    ASSERT_TRUE(WaitFor(10, settled));
    const UnitItem& counter = *Floor(1).unitItemList.front();
    const engine::GameObject* aim = mask.GetComponent<EventPenetrate>()->Target();
    ASSERT_TRUE(aim && aim->GetTransform().IsChildOf(counter.GetTransform()));
    std::optional<engine::Vector2> tip;
    ASSERT_TRUE(WaitFor(30, [&] {
        tip = testing_support::DrawnFingertip(world, hand);
        return tip && !TopTakerAt(world, *tip, counter.GetGameObject()).empty();
    })) << "no guest or star came over the counter at the fingertip";
    const auto hole = SpotlightScreenCorners(*aim);
    ASSERT_TRUE(hole);
    EXPECT_TRUE(SpotlightScreenRect(*hole).Contains(*tip));
    ASSERT_NE(Screenshot(*run, "manager_lesson_busy_hand.png"), nullptr);
    const std::string over = TopTakerAt(world, *tip, counter.GetGameObject());
    ASSERT_TRUE(ClickAt(*run, *tip));
    const auto dispatch = [] {
        auto* page =
            dynamic_cast<PageManagerPaiqian*>(PageManager::Instance()->GetPage_name(PageConfig::PageManagerPaiqian));
        return page && !page->IsClose ? page : nullptr;
    };
    ASSERT_TRUE(WaitFor(3, [&] { return dispatch() != nullptr; })) << "the click over " << over << " opened no page";
    EXPECT_EQ(dispatch()->unitID, counter.unitID);

    ASSERT_TRUE(WaitFor(10, [&] { return settled() && !dispatch()->isPlayAni; }));
    ASSERT_EQ(mask.GetComponent<EventPenetrate>()->Target(), &dispatch()->btn_paiqian_oneKey->GetGameObject());
    ASSERT_NE(Screenshot(*run, "manager_lesson_busy_one_key.png"), nullptr);
    ASSERT_TRUE(ClickTheFingertip(hand));
    ASSERT_TRUE(WaitFor(3, [] { return GlobalData::IsGuideManager(); }))
        << "the click at the page's hand dispatched no one";
    EXPECT_FALSE(Guide().IsGuideManagerIng);
}

// The locked floor's hint: once the first floor's last counter is bought, the swipe-down hint's hand slides over the
// floor; a click at its drawn fingertip ends the hint.
TEST_F(TapsWindow, AClickAtTheSwipeHintsFingertipEndsIt) {
    StorePastTheTutorial();
    Store({{"KELMAR2_UnitData_isUnlock_2_0", 1}, {"KELMAR2_UnitData_level_2_0", 1}});
    {
        engine::SqlitePrefsStore save(options.savePath);
        save.SetString("KELMAR2_Coin_0", "5|4"); // 5 x 10^4: enough for the last counter
        save.Save();
    }
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    PageManager::Instance()->CloseAllPopPage();
    ASSERT_TRUE(Frames(*run, 30));
    engine::World& world = run->GetWorld();
    const engine::Transform* card = world.FindByName("panel_upgrade")->GetTransform().Find("units/unit_3");
    const auto* buy = card ? card->GetGameObject().GetComponentInChildren<engine::Button>() : nullptr;
    ASSERT_TRUE(buy && buy->TargetGraphic());
    ASSERT_TRUE(ClickOn(*run, *buy->TargetGraphic()));
    Panel_xiala* hint = nullptr;
    ASSERT_TRUE(WaitFor(10, [&] {
        hint = world.FindObjectOfType<Panel_xiala>();
        return hint && hint->GetGameObject().ActiveInHierarchy();
    })) << "no swipe hint once every counter is open";
    ASSERT_TRUE(Frames(*run, 20)); // the hand slides
    ASSERT_NE(Screenshot(*run, "taps_swipe_hint.png"), nullptr);
    ASSERT_TRUE(ClickTheFingertip(hint->img_hand->GetGameObject()));
    EXPECT_TRUE(WaitFor(2, [&] { return !hint->GetGameObject().ActiveInHierarchy(); }));
}

TEST_F(TapsWindow, ATapOnTheStockTipsterOpensItsPage) {
    StorePastTheTutorial();
    Store({{"KELMAR2_FactoryData_isUnlock_2_0", 1}, {"KELMAR2_curFactoryID_0", 2}, {"KELMAR2_dailyCanStockNum", 3}});
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    PageManager::Instance()->CloseAllPopPage();
    NpcManager& npcs = *NpcManager::Instance();
    npcs.time_stock = npcs.timeSpan_stock;
    ASSERT_TRUE(WaitFor(5, [&npcs] { return npcs.npc_stock.Get() != nullptr; }));
    Frames(*run, 30);
    const engine::GameObject& body = npcs.npc_stock->GetTransform().Find("body")->GetGameObject();
    ASSERT_TRUE(ClickOnDrawn(*run, body));
    EXPECT_TRUE(WaitFor(2, [] { return PageManager::Instance()->GetPageIsActive(PageConfig::PageStockGetReward); }));
    Frames(*run, 30);
    ASSERT_NE(Screenshot(*run, "taps_tipster_page.png"), nullptr);
}

} // namespace
