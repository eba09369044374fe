// The first-manager lesson in a real window, by left-button presses where the spotlight points: the secretary and
// the spotlight on the first counter, the dispatch page opened from it, and its one-key dispatch putting the new
// manager to work. The pictures are kept in <build>/screenshots/.
#include "core/GlobalData.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryUnitManager.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/UnitItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/CircleShaderController.h"
#include "progression/EventPenetrate.h"
#include "progression/GuideManager.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace {

class ManagerLessonWindow : public WindowTest {
protected:
    static GuideManager& Guide() { return *GuideManager::Instance(); }

    // The lesson's spotlight, once it has settled on what it points at.
    bool Settled() {
        CircleShaderController& mask = *Guide().layer_mask_manager;
        return RunUntil(*run, [&mask] { return mask.GetGameObject().ActiveInHierarchy() && !mask.Target(); });
    }
    static const engine::GameObject* Aim() {
        const auto* filter = Guide().layer_mask_manager->GetComponent<EventPenetrate>();
        return filter ? filter->Target() : nullptr;
    }
    static PageManagerPaiqian* Dispatch() {
        auto* page =
            dynamic_cast<PageManagerPaiqian*>(PageManager::Instance()->GetPage_name(PageConfig::PageManagerPaiqian));
        return page && !page->IsClose ? page : nullptr;
    }
};

TEST_F(ManagerLessonWindow, TapsWhereTheSpotlightPointsOpenTheDispatchAndPutTheFirstManagerToWork) {
    StorePastTheTutorial();
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    PageManager::Instance()->CloseAllPopPage();
    ASSERT_TRUE(Frames(*run, 30));
    // What a reward's flying manager does when it lands.
    CarModelManager& managers = *CarModelManager::Instance();
    ASSERT_FALSE(managers.carModelDataList.empty());
    const int manager = managers.carModelDataList.front().ID;
    managers.AddModel(manager);
    CarModelManager::GuideModelOfScene();
    ASSERT_TRUE(Guide().IsGuideManagerIng);
    ASSERT_TRUE(Guide().layer_xiaomishu_manager->ActiveInHierarchy()) << "no secretary";
    ASSERT_TRUE(Settled());
    const UnitItem& first = *GuideFactory()->unitItemList.front();
    ASSERT_NE(Aim(), nullptr);
    ASSERT_TRUE(Aim()->GetTransform().IsChildOf(first.GetTransform())) << Aim()->Name();
    ASSERT_NE(Screenshot(*run, "manager_lesson_secretary_and_spotlight.png"), nullptr);

    ASSERT_TRUE(ClickOnDrawn(*run, *Aim()));
    ASSERT_TRUE(RunUntil(*run, [] { return Dispatch() != nullptr; })) << "the tap in the hole opened no page";
    EXPECT_EQ(Dispatch()->unitID, first.unitID);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Aim(), &Dispatch()->btn_paiqian_oneKey->GetGameObject());
    ASSERT_TRUE(Frames(*run, 30)); // the page has opened
    ASSERT_NE(Screenshot(*run, "manager_lesson_one_key_dispatch.png"), nullptr);

    ASSERT_TRUE(ClickOn(*run, *Dispatch()->btn_paiqian_oneKey->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 30));
    EXPECT_TRUE(GlobalData::IsGuideManager());
    EXPECT_FALSE(Guide().IsGuideManagerIng);
    // One-key dispatch gives the first manager to the last open counter of the highest open floor, whichever
    // counter the lesson pointed at, and says so in its lines.
    const FactoryUnitManager& units = *FactoryUnitManager::Instance();
    const auto last = std::ranges::find_if(units.UnitList | std::views::reverse,
                                           [&units](const UnitData& unit) { return units.UnitIsUnlock(unit.UnitID); });
    ASSERT_NE(last, (units.UnitList | std::views::reverse).end());
    EXPECT_EQ(last->CarModelID(), manager) << "counter " << last->UnitID;
    ASSERT_NE(Screenshot(*run, "manager_lesson_dispatched.png"), nullptr);
}

} // namespace
