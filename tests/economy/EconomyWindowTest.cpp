// The economy's buttons and pages in a real window: factory 1's upgrade buttons in their looks and a unit bought
// from its button; the manager list opened from the bottom menu and a manager's detail page opened from its cell;
// a newly obtained manager's full-screen showcase; a dispatch from a tap on a station: the dispatch page, the
// showcase of the manager's figure, the result page and the figure left standing at the station; the mascot
// decoration caught with its eyes shut in the middle of a blink, and a waiter's level-up sparkles.
#include "app/DesktopGame.h"
#include "core/GameManager.h"
#include "core/MainScene.h"
#include "core/ObserverConfig.h"
#include "core/PageLoading.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUIItem.h"
#include "economy/FactoryUnlockConditionLine.h"
#include "economy/ManagerGroupItem.h"
#include "economy/ManagerItem.h"
#include "economy/PageManagerInfo.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/PageManagerPaiqianResult.h"
#include "economy/PageManagerUI.h"
#include "economy/SceneSilder.h"
#include "economy/StaffLevelTable.h"
#include "economy/StaffLineLogic.h"
#include "economy/UnitItem.h"
#include "economy/UnitLogic.h"
#include "economy/unitButton_lock.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/WaiterController.h"
#include "tests/support/GameUi.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/decorators/Blink.h"
#include "ui/decorators/RoleUpgradeEffect.h"
#include "ui/effects/FullScreenEffect.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The share of a drawn area's pixels that are nearly black.
double ShareOfBlack(SDL_Surface* shot, const engine::WindowArea& area) {
    // The area's float bounds are cut to whole pixels, and the right and bottom edges are left
    // out: an area at x 10.6 with width 5 covers columns 10 to 14, because 15.6 also cuts to 15.
    int black = 0;
    int all = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const testing_support::Pixel pixel = testing_support::PixelAt(shot, x, y);
            // All three channels must lie below 40, so (39, 39, 39) counts as black while a dark
            // red such as (40, 0, 0) does not. The comparison's bool adds 0 or 1 to the count.
            black += pixel.r < 40 && pixel.g < 40 && pixel.b < 40;
            ++all;
        }
    }
    // An area without a single whole pixel yields 0.0 here instead of a division by zero.
    return all ? static_cast<double>(black) / all : 0.0;
}

// Fixture for tests that play the desktop game in a window. SetUp prepares the save before a test
// calls OpenDesktopGame(), so the tutorial and the daily sign-in are already dealt with when the
// floor comes up; the helpers then wait on pages and showcases by running frames.
class EconomyWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp() ends just that function, so it has to be asked for
        // again here before the save is touched.
        if (IsSkipped()) return;
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        // Today's sign-in is claimed: its page would lie over the floor's buttons and the menu.
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        // The values are written out while the store is still open; it goes out of scope at the
        // end of SetUp(), before the test body opens the game.
        save.Save();
    }

    // True for a page that is neither animating nor closing. Null counts as not settled, so the
    // result of a failed dynamic_cast can be passed straight in and polled.
    static bool Settled(const PageBase* page) { return page && !page->isPlayAni && !page->IsClose; }

    // Factory 1's floor once the game has come up from its loading screen; null when it did not.
    FactoryItem* EnterFirstFloor(engine::WindowedRun& run) {
        // A failed entry and a floor of another type both come back as null, so callers need a
        // single ASSERT_NE before they use the floor.
        if (!EnterMainScene(run)) return nullptr;
        return dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(1));
    }

    // Eight distinct colours is a low bar that a blank or single-coloured frame still misses. The
    // ASSERT inside leaves this helper alone, not the calling test, which is why the tests call it
    // as their last step.
    void ExpectAPicture(engine::WindowedRun& run, const std::string& name) {
        const engine::SurfaceHandle shot = Screenshot(run, name);
        ASSERT_NE(shot, nullptr) << IMG_GetError();
        EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
    }

    // Runs until the showcase has grown and holds (it lasts 2.8 s).
    bool HoldsAShowcase(engine::WindowedRun& run) {
        const double start = run.GetWorld().GetTime().UnscaledTime();
        // The showcase is looked for before and after the wait: without the first look a missing
        // one would cost 1.2 s, without the second one that closed early would pass. At 1.2 s of
        // its 2.8 s there is still time left for a screenshot.
        return ShownShowcase() &&
               RunUntil(run, [&run, start] { return run.GetWorld().GetTime().UnscaledTime() - start > 1.2; }) &&
               ShownShowcase();
    }
};

TEST_F(EconomyWindow, FactoryOnesButtonsShowTheirLooksAndAUnitIsBoughtFromItsButton) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    engine::World& world = run->GetWorld();
    std::vector<UnitLogic*> units;
    const engine::GameObject* panel = world.FindByName("panel_upgrade");
    ASSERT_NE(panel, nullptr);
    for (const char* name : {"units/unit_1", "units/unit_2", "units/unit_3"}) {
        const engine::Transform* slot = panel->GetTransform().Find(name);
        // A slot that is not found is stored as null, so the assertion below reports its path
        // instead of the loop dereferencing nothing.
        units.push_back(slot ? slot->GetGameObject().GetComponent<UnitLogic>() : nullptr);
        ASSERT_NE(units.back(), nullptr) << name;
    }
    ASSERT_NE(world.FindObjectOfType<WaiterLogic>(), nullptr);
    const engine::SurfaceHandle first = Screenshot(*run, "upgrade_buttons_start.png");
    ASSERT_NE(first, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(first.get()), 8u);

    // The second unit is still to be bought: its lock shows; with coins enough, a tap buys it.
    GameManager::CurGameSceneData->SetCoin(BigNumber(5000000.0));
    UnitLogic* second = units[1];
    // The lock has to be seen first. If it were already hidden, the wait after the click would
    // succeed at once and prove no purchase.
    ASSERT_TRUE(second->panel_lock->GetGameObject().ActiveSelf());
    ASSERT_TRUE(ClickOn(*run, *second->img_btn_bg));
    // The purchase is recognised by the lock object going inactive, which may take some frames
    // after the click, so it is polled.
    ASSERT_TRUE(RunUntil(*run, [second] { return !second->panel_lock->GetGameObject().ActiveSelf(); }));
    ASSERT_NE(Screenshot(*run, "upgrade_buttons_after_buying.png"), nullptr);
}

TEST_F(EconomyWindow, TheListShowsTheGroupsAndACellOpensItsManager) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    CarModelManager* managers = CarModelManager::Instance();
    ASSERT_NE(managers, nullptr);
    // Three managers are owned and the rest are left out on purpose: the first group then has both
    // an owned cell, 0, and one not yet owned, 2, for the photo comparison below.
    managers->AddModel(1101, 3);
    managers->AddModel(1102);
    managers->AddModel(1201, 2);

    const Menu_button& button =
        *PageMain::Instance->panel_menu->GetMenuBtn(static_cast<int>(emMenuButtonType::manager));
    // ClickOn() aims at a drawn graphic, so the button's target graphic is passed and not the
    // button itself.
    ASSERT_TRUE(ClickOn(*run, *button.btn->TargetGraphic()));
    PageManager& pages = *PageManager::Instance();
    // The page is looked up once, right after the click, and the wait below captures this pointer
    // by value. If it were null here it would stay null and the wait would fail.
    auto* list = dynamic_cast<PageManagerUI*>(pages.GetPage_name(PageConfig::PageManagerUI));
    ASSERT_TRUE(RunUntil(*run, [list] { return Settled(list); }));
    EXPECT_EQ(list->groupList.size(), 5u);
    // Taken after the page has settled, because the shares below read this picture at the places
    // where the cells are drawn now; a list still sliding in would not match.
    const engine::SurfaceHandle shot = Screenshot(*run, "manager_list.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
    // An owned manager's photo is in colour; one not yet owned is a black silhouette on its card, not a black box.
    const auto share = [&](int cell) {
        // A photo with no drawn area counts as wholly black. That 1.0 fails both upper limits
        // below, so a cell that is not drawn cannot pass as a dark one.
        const auto area = DrawnArea(*run, *list->groupList[0]->itemList[cell]->img_manager_photo);
        return area ? ShareOfBlack(shot.get(), *area) : 1.0;
    };
    EXPECT_LT(share(0), 0.1);
    // The two limits together tell a silhouette from its failures: in a photo of 10000 pixels
    // between 2000 and 7000 must be black. Fewer would mean the figure is not blacked out, more
    // that the whole card is.
    EXPECT_GT(share(2), 0.2);
    EXPECT_LT(share(2), 0.7);

    ManagerItem& cell = *list->groupList[0]->itemList[0];
    ASSERT_TRUE(ClickOn(*run, *cell.img_manager_photo));
    auto* info = dynamic_cast<PageManagerInfo*>(pages.GetPage_name(PageConfig::PageManagerInfo));
    ASSERT_TRUE(RunUntil(*run, [info] { return Settled(info); }));
    // The detail page must carry the id behind the tapped cell, which ties cell 0 of the first
    // group to manager 1101.
    EXPECT_EQ(info->managerID, 1101);
    ASSERT_NE(Screenshot(*run, "manager_info.png"), nullptr);
}

TEST_F(EconomyWindow, FactoryTwosCardShowsItsConditionsGreenAsTheyAreMet) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    FactoryData& first = *FactoryManager::Instance()->GetFactoryData(1);
    // The levels are put straight to factory 1's limits in its data, without paying for upgrades.
    // The two broadcasts that follow, each carrying factory id 1, have the conditions checked
    // again.
    first.SetCurChefLevel(ChefTable::Instance().GetChefInfo(1)->levelLimit);
    first.SetCurWaiterLevel(WaiterTable::Instance().GetWaiterInfo(1)->levelLimit);
    ObserverManager& bus = *ObserverManager::Instance();
    bus.Broadcast(ObserverConfig::chef_change_check_condition, 1);
    bus.Broadcast(ObserverConfig::waiter_change_check_condition, 1);

    engine::World& world = run->GetWorld();
    SceneSilder* slider = world.FindObjectOfType<SceneSilder>();
    ASSERT_NE(slider, nullptr);
    // The slider counts from 0, so index 1 is factory 2, as the wait below confirms.
    slider->DirectMoveTo(1);
    // Both parts are needed: the shown factory's id has to be 2 and the slide has to be at rest
    // before the card is read and pictured.
    ASSERT_TRUE(RunUntil(
        *run, [slider] { return GameManager::CurGameSceneData->CurShowFactoryID() == 2 && !slider->mNeedMove; }));
    int frames = 0; // the floor is drawn from the next frames on
    ASSERT_TRUE(RunUntil(*run, [&frames] { return ++frames > 30; }));
    const auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(2));
    // The lock card hangs under the floor's UIItem, which is dropped when the factory is unlocked,
    // so this test needs factory 2 to be still locked.
    ASSERT_TRUE(floor && floor->UIItem);
    const FactoryUIItem* card = floor->UIItem->GetComponentInChildren<FactoryUIItem>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->items[1]->text_cur->GetColor(), (engine::Color{0, 1, 0, 1})) << "the chef line is met";
    // A met chef line does not open the factory by itself; the unlock button must still refuse
    // taps.
    EXPECT_FALSE(card->btn_unlock->Interactable());
    const engine::SurfaceHandle shot = Screenshot(*run, "factory2_lock_card.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
}

TEST_F(EconomyWindow, ANewManagerIsShownFullScreen) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    CarModelManager& managers = *CarModelManager::Instance();
    managers.AddModel(1101);
    bool ended = false;
    // The callback writes to a local variable by reference, so the test must not return before it
    // has run.
    managers.PlayModelFlyEffect(1101, 1, [&ended] { ended = true; });
    ASSERT_TRUE(HoldsAShowcase(*run));
    // The title is compared with its colour tag included: the name is set off by rich text inside
    // the string, not by a separate text object.
    EXPECT_EQ(ShownShowcase()->text_title->GetText(), "获得经理<color=#ffaa00>小甜</color>");
    const engine::SurfaceHandle shot = Screenshot(*run, "manager_showcase.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
    // Proves that the end callback arrives, and keeps `ended` alive until then.
    ASSERT_TRUE(RunUntil(*run, [&ended] { return ended; }));
}

TEST_F(EconomyWindow, ATapOnAStationDispatchesAManagerWhoStaysThere) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    // Exactly one manager is owned, which is why the dispatch page below must list exactly one
    // cell.
    CarModelManager::Instance()->AddModel(1302);
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(1));
    ASSERT_NE(floor, nullptr);
    UnitItem* station = floor->unitItemList.front().Get();
    // The station takes taps through the image on its child "tap", not through its own picture.
    const engine::Transform* tap = station->GetTransform().Find("tap");
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(ClickOn(*run, *tap->GetGameObject().GetComponent<engine::Image>()));

    PageManager& pages = *PageManager::Instance();
    auto* page = dynamic_cast<PageManagerPaiqian*>(pages.GetPage_name(PageConfig::PageManagerPaiqian));
    ASSERT_TRUE(RunUntil(*run, [page] { return Settled(page); }));
    EXPECT_EQ(page->unitID, station->unitID);
    ASSERT_EQ(page->managerItemList.size(), 1u);
    ASSERT_TRUE(ClickOn(*run, *page->managerItemList.front()->img_manager_photo));
    // Asked after the manager's photo was clicked: with somebody chosen the dispatch button must
    // accept a tap, otherwise the next click would do nothing.
    ASSERT_TRUE(page->btn_paiqian->Interactable());
    ASSERT_TRUE(ClickOn(*run, *page->btn_paiqian->TargetGraphic()));

    // The figure belongs to the station as soon as the button is pressed, before its showcase and
    // the result page have run.
    ASSERT_TRUE(station->model);
    EXPECT_EQ(station->model->ManagerID, 1302);
    ASSERT_TRUE(HoldsAShowcase(*run));
    ASSERT_NE(Screenshot(*run, "manager_dispatch_showcase.png"), nullptr);

    auto* result = dynamic_cast<PageManagerPaiqianResult*>(pages.GetPage_name(PageConfig::PageManagerPaiqianResult));
    // The result page comes up after the showcase, so the lookup is repeated in each check and
    // stored through the reference. A pointer fetched once before the wait could stay null.
    ASSERT_TRUE(RunUntil(*run, [&pages, &result] {
        result = dynamic_cast<PageManagerPaiqianResult*>(pages.GetPage_name(PageConfig::PageManagerPaiqianResult));
        return Settled(result);
    }));
    EXPECT_NE(result->text_tip->GetText().find("阿杰"), std::string::npos) << result->text_tip->GetText();
    ASSERT_NE(Screenshot(*run, "manager_dispatch_result.png"), nullptr);

    result->Close(true);
    // Closing is animated, so the test waits for the animation to end and for no page to be
    // active; otherwise the page could still cover the station in the picture.
    ASSERT_TRUE(RunUntil(*run, [&pages, result] { return !result->isPlayAni && !pages.IsHavePageActive(); }));
    ASSERT_TRUE(station->model);
    // After the showcase and the result page the same station must still hold the figure, placed
    // under its own model panel and not left with the effect.
    EXPECT_EQ(station->model->GetTransform().Parent(), &station->panel_model->GetTransform());
    const engine::SurfaceHandle shot = Screenshot(*run, "station_manager_figure.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
}

TEST_F(EconomyWindow, TheMascotIsCaughtWithItsEyesShutMidBlink) {
    ASSERT_TRUE(OpenDesktopGame());
    FactoryItem* floor = EnterFirstFloor(*run);
    ASSERT_NE(floor, nullptr);
    // Guest level 3 brings the mascot.
    floor->FData()->SetCurGuestLevel(3);
    // Setting the level changes the data; this call then shows the decorations that the new level
    // has reached.
    floor->initShowObj();
    ASSERT_GE(floor->stageShowObjList.size(), 2u);
    // Decorations are listed in the order of their levels, 2, 3, 4 and so on, so the one for level
    // 3 has index 1.
    Blink* blink = floor->stageShowObjList[1]->GetComponent<Blink>();
    const RoleArmatureInfo* info = floor->stageShowObjList[1]->GetComponent<RoleArmatureInfo>();
    ASSERT_TRUE(blink && info && info->armature);
    ASSERT_TRUE(Frames(*run, 30)); // its screen test has seen it
    // Moving the count up to its span makes the blink due in the next frame, so the test need not
    // wait out a whole interval.
    blink->time_blink = blink->time_blink_span;
    const engine::Armature& body = info->armature->GetArmature();
    // The wait stops at the first frame with closed eyes. A blink is short, so the picture has to
    // be taken directly afterwards with no further frames run in between.
    ASSERT_TRUE(RunUntil(*run, [&body] { return body.SlotDisplay("eye") == "eyeclosed"; }));
    ExpectAPicture(*run, "decoration_blink.png");
}

TEST_F(EconomyWindow, AWaitersLevelUpSparkles) {
    ASSERT_TRUE(OpenDesktopGame());
    FactoryItem* floor = EnterFirstFloor(*run);
    ASSERT_NE(floor, nullptr);
    WaiterController* shown = nullptr;
    // Goes through the whole list and keeps the last active waiter; waiters that are not in
    // service are inactive and would show no sparkles.
    for (const auto& waiter : floor->waiterList) {
        if (waiter && waiter->GetGameObject().ActiveSelf()) shown = waiter.Get();
    }
    ASSERT_TRUE(shown && shown->roleUpgradeEffect);
    // Held in front of the second counter, clear of the upgrade panel.
    shown->Pause();
    // Index 1 is the second station. The waiter is put 1.05 units below it at the same depth, and
    // being paused it does not walk away while the particles build up.
    const engine::Vector3 counter = floor->unitItemList[1]->GetTransform().Position();
    shown->GetTransform().SetPosition({counter.x, counter.y - 1.05f, counter.z});
    floor->PlayWaiterUpgradeEffect();
    const RoleUpgradeEffect* effect = shown->roleUpgradeEffect.Get();
    ASSERT_TRUE(effect->ps1 && effect->ps2);
    // The effect fades in over several frames; waiting for 18 live particles in the first system
    // makes sure the picture has something to show.
    ASSERT_TRUE(RunUntil(*run, [effect] { return effect->ps1->Particles().size() >= 18; }));
    EXPECT_FALSE(effect->ps2->Particles().empty());
    ExpectAPicture(*run, "waiter_sparkles.png");
}

} // namespace
