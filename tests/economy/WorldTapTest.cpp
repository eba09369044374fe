/*
 * Taps on a floor are played end to end: a world point becomes a screen point, a pointer presses
 * and releases there, and the engine's UI decides which object receives it. The fixture builds the
 * floor and hands the UI a callback that reads its pointer, so the tests act through Tap and never
 * call a handler directly. The outcome is read from the recorded page requests, the guest's mood
 * or the floor's guest list. Page requests pile up until ForgetPageRequests, so a test that counts
 * them has to clear them between taps.
 */
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "economy/CameraManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/SceneSilder.h"
#include "economy/UnitData.h"
#include "engine/render2d/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "floor/EnterLinePanelClick.h"
#include "tests/economy/FloorFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Floor 1 with its station, a guest and the entry line, each with a clear tap area on a canvas in the world as
// the shipped templates give them; a camera on the floor and a pointer the test presses and releases.
class WorldTap : public ::testing::Test {
protected:
    WorldTap() {
        engine::World& world = World();
        // The UI takes the pointer from this callback. It returns a copy made before the press and
        // release flags are cleared, so each flag is seen by one read only, while held and
        // position stay until Tap changes them.
        engine::InstallUi(world, [this] {
            engine::PointerState state = pointer;
            pointer.down = pointer.up = false;
            return state;
        });
        engine::GameObject& eye = world.CreateGameObject("camera");
        // Kept inactive until the pixel size is set and CameraManager is attached, so the camera
        // becomes active fully configured.
        eye.SetActive(false);
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetPixelSize({720, 1280});
        eye.AddComponent<CameraManager>();
        eye.SetActive(true);
        eye.GetTransform().SetPosition({0, 0, -10});
        floors.economy.SetUnit(11, 1);
        floor = &floors.AddFloor(1, {11});
        floors.StepFloors(0.1);
        // The floor has been stepped once by now; front() needs the list to hold at least one
        // item.
        station = floor->unitItemList.front().Get();
        TapArea(station->GetGameObject(), {170, 100});
        guest = floors.Spawn(*floor, 1).front();
        // Above the unit and staff buttons, which cover the middle of the screen.
        guest->GetTransform().SetPosition({1.5f, 1.5f, 0});
        TapArea(guest->GetGameObject(), {70, 130});
        engine::GameObject& line = world.CreateGameObject("enter_line", &floor->factoryLayer->GetTransform());
        line.GetTransform().SetLocalPosition({0, -3.5f, 0});
        TapArea(line, {300, 70}).AddComponent<EnterLinePanelClick>();
        floors.StepFloors(0.1);
        // Drops any request made while the floor was set up, so a test sees just what its own taps
        // ask for.
        ForgetPageRequests();
    }

    engine::World& World() { return floors.economy.game.world.GetWorld(); }

    engine::GameObject& TapArea(engine::GameObject& owner, engine::Vector2 size) {
        engine::GameObject& tap = World().CreateGameObject("tap", &owner.GetTransform());
        auto& rect = tap.AddComponent<engine::RectTransform>();
        auto& canvas = tap.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::RenderMode::WorldSpace);
        canvas.SetSortingLayerName("2D");
        // Added as a screen canvas it fitted the screen: placed again, as a template places it.
        rect.SetSizeDelta(size);
        tap.GetTransform().SetLocalPosition({0, 0, 0});
        // The alpha is zero: the image draws nothing and is there to give the tap something to
        // hit.
        tap.AddComponent<engine::Image>().SetColor({1, 1, 1, 0});
        // A hundredth turns canvas units into world units: under a parent of scale one, the
        // station's 170 x 100 area is 1.7 x 1 in the world.
        tap.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
        return tap;
    }

    // A main-screen panel over the whole screen.
    void CoverWithPanel() {
        engine::GameObject& ui = World().CreateGameObject("MainUI");
        ui.AddComponent<engine::Canvas>();
        auto& panel = World().CreateGameObject("panel", &ui.GetTransform()).AddComponent<engine::RectTransform>();
        // The same size as the camera's pixels, so no point of the floor on screen is left
        // uncovered.
        panel.SetSizeDelta({720, 1280});
        panel.GetGameObject().AddComponent<engine::Image>();
        floors.StepFloors(0.1);
    }

    // Press and release fall in two successive steps at one position, because the callback hands
    // out each flag once and a click needs to see the press before the release. The position is
    // computed at the press, so an object that moves in between is not followed.
    void Tap(engine::Vector3 world) {
        pointer.position = camera->WorldToScreen(world);
        pointer.down = true;
        pointer.held = true;
        floors.StepFloors(1.0 / 30);
        pointer.up = true;
        pointer.held = false;
        floors.StepFloors(1.0 / 30);
    }

    // Looks through the requests gathered since the last ForgetPageRequests and leaves them in
    // place.
    static bool Asked(std::string_view page) {
        const auto names = PageRequestNames();
        return std::ranges::find(names, page) != names.end();
    }

    // Holds the world; the pointers below are borrowed from it and are filled by the constructor.
    FloorFixture floors;
    engine::Camera* camera = nullptr;
    FactoryItem* floor = nullptr;
    UnitItem* station = nullptr;
    GuestController* guest = nullptr;
    engine::PointerState pointer;
};

TEST_F(WorldTap, TapsOnTheStationTheGuestAndTheEntryLineArrive) {
    const engine::Vector3 onStation = station->GetTransform().Position();
    // The station's tap area is itself a canvas with an image, yet being in the world it must not
    // count as interface, or the floor would block its own taps.
    EXPECT_FALSE(GeneralUtils::IsTouchUI(camera->WorldToScreen(onStation))) << "a station is not interface";
    Tap(onStation);
    EXPECT_TRUE(Asked(PageConfig::PageManagerPaiqian)) << "the station's tap opens the dispatch page";
    ForgetPageRequests();

    guest->curGuestMood = EnGuestMood::want;
    Tap(guest->GetTransform().Position());
    EXPECT_EQ(guest->curGuestMood, EnGuestMood::wait) << "the wanting guest ordered";

    const std::size_t before = floor->guestList.size();
    // The same offset the constructor gave the entry line under the factory layer; the two have to
    // change together.
    Tap(floor->factoryLayer->GetTransform().Position() + engine::Vector3{0, -3.5f, 0});
    EXPECT_EQ(floor->guestList.size(), before + 1) << "the entry line called a guest in";
}

// The second row is the one that opens the page, and each other row differs from it in a single
// condition. A failing row therefore names the condition that stopped being checked.
TEST_F(WorldTap, TheStationsTapWaitsForTheEndOfTheTutorialAStillSliderAndItsUnit) {
    struct Case {
        const char* name;
        int guideStage;
        bool sliding;
        bool unitUnlocked;
        bool opens;
    };
    const Case cases[] = {
        {"the tutorial's last stage still runs", 10, false, true, false},
        {"the tutorial is over", 11, false, true, true},
        {"the factories are sliding", 11, true, true, false},
        {"the unit is not bought", 11, false, false, false},
    };
    UnitData& unit = *FactoryUnitManager::Instance()->GetUnitData(station->unitID);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalData::SetGuideStage(c.guideStage);
        SceneSilder::isSilding = c.sliding;
        unit.SetIsUnlock(c.unitUnlocked);
        Tap(station->GetTransform().Position());
        // Reset before the assertions: the flag is static, and a failed ASSERT leaves the test at
        // once, which would leave later tests with sliding factories.
        SceneSilder::isSilding = false;
        const auto requests = PageRequests();
        // An exact count also catches a page asked for twice, and stopping here keeps front() from
        // being called on an empty list.
        ASSERT_EQ(requests.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(requests.front().name, PageConfig::PageManagerPaiqian);
            EXPECT_EQ(GetPageArg<int>(requests.front().args, 0, "test"), station->unitID) << "the unit is the argument";
        }
        ForgetPageRequests();
    }
}

TEST_F(WorldTap, TheInterfaceOverTheFloorKeepsTheTapsForItself) {
    CoverWithPanel();
    const engine::Vector3 onStation = station->GetTransform().Position();
    EXPECT_TRUE(GeneralUtils::IsTouchUI(camera->WorldToScreen(onStation)));
    Tap(onStation);
    EXPECT_FALSE(Asked(PageConfig::PageManagerPaiqian));
    // A guest who wants to order makes the blocked tap visible: had it arrived, the mood would
    // have gone on to wait.
    guest->curGuestMood = EnGuestMood::want;
    Tap(guest->GetTransform().Position());
    EXPECT_EQ(guest->curGuestMood, EnGuestMood::want);
}

TEST_F(WorldTap, AnOpenPageKeepsTheStationsTap) {
    floors.economy.pages->ShowPage(PageConfig::PageShop);
    floors.StepFloors(0.5);
    Tap(station->GetTransform().Position());
    // Only the dispatch page is looked for, so a request for the shop page itself would not
    // disturb the check.
    EXPECT_FALSE(Asked(PageConfig::PageManagerPaiqian));
}

} // namespace
