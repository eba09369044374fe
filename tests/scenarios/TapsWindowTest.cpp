// Taps in a real window land where the player aims: left-button presses at the window points where the objects are
// drawn, through the window's own pointer. A fresh save's first lessons pass by taps on the order bubble, the dropped
// star and the queue board the hand points at; past the tutorial, dropped stars tapped fill the star meter; the stock
// tipster opens its page. The pictures are kept in <build>/screenshots/.
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "floor/NPC.h"
#include "floor/NpcManager.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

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

    // Values written into the save before the game opens it.
    void Store(const std::vector<std::pair<std::string, int>>& values) {
        engine::SqlitePrefsStore save(options.savePath);
        for (const auto& [key, value] : values)
            save.SetInt(key, value);
        save.Save();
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

TEST_F(TapsWindow, OnABusyFloorFiveDroppedStarsTappedRaiseTheMeterByFive) {
    StorePastTheTutorial();
    // The first factory with its three counters, more guests, staff and engineers: a sale every few seconds.
    std::vector<std::pair<std::string, int>> busy;
    for (const char* staff : {"curGuestLevel", "curWaiterLevel", "curChefLevel"})
        busy.emplace_back(std::string("KELMAR2_") + staff + "_1_0", 12);
    for (const char* unit : {"1", "2", "3"}) {
        busy.emplace_back(std::string("KELMAR2_UnitData_isUnlock_") + unit + "_0", 1);
        busy.emplace_back(std::string("KELMAR2_UnitData_level_") + unit + "_0", 5);
    }
    Store(busy);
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
