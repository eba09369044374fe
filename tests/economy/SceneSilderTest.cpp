/*
 * Tests the slider that moves the camera between factory floors stacked one screen height apart.
 * Pointer input, wheel notches, direct calls and the bus request all choose a target floor; the
 * shown factory changes at once, and the camera travels there over the following frames. Floors
 * are indexed from 0 while factory numbers start at 1. The screen height in world units, which
 * depends on the screen's shape, sets the floor spacing and the conversion from pixels.
 */
#include "economy/SceneSilder.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/CameraManager.h"
#include "economy/FactoryTable.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"
#include "progression/GuideManager.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

// Both the number of the last factory and the count of floors, so the last floor's index is kLast
// - 1.
constexpr int kLast = FactoryTable::FactoryCount;

// The game's camera and slider over one floor background per factory, with a pointer the test moves frame by frame.
class SliderFixture {
public:
    // Builds the scene in the order the components need: input first, then the camera, the floors
    // and the slider. It runs one frame, in which the slider shows the first factory.
    explicit SliderFixture(engine::Vector2 screen = {720, 1280}) {
        engine::World& world = economy.game.world.GetWorld();
        engine::InstallUi(world, [this] {
            // Press, release and wheel are events of a single frame, so they are cleared once
            // read; position and held stay until the test changes them.
            engine::PointerState state = pointer;
            pointer.down = pointer.up = false;
            pointer.scroll = 0;
            return state;
        });
        // Listens before the slider exists, so the announcement of its first frame is counted too.
        changes = economy.game.bus.AddListener(ObserverConfig::factory_change, [this] { ++factoryChanges; });
        engine::GameObject& cameraObject = world.CreateGameObject("camera");
        // The object stays inactive until the pixel size is set, so CameraManager starts with the
        // right screen size.
        cameraObject.SetActive(false);
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetPixelSize(screen);
        cameraObject.AddComponent<CameraManager>();
        cameraObject.SetActive(true);
        for (int i = 0; i < kLast; ++i)
            items.push_back(&world.CreateGameObject("floor").AddComponent<engine::SpriteRenderer>());
        engine::GameObject& sliderObject = world.CreateGameObject("slider");
        // Inactive until its floors are filled in, so the slider does not start with an empty
        // list.
        sliderObject.SetActive(false);
        slider = &sliderObject.AddComponent<SceneSilder>();
        for (auto* item : items)
            slider->items.emplace_back(item);
        sliderObject.SetActive(true);
        economy.game.world.RunFrames(1);
    }

    float CameraY() const { return camera->GetTransform().Position().y; }
    // Places the camera without telling the slider, whose target floor stays as it was.
    void PutCamera(float y) { camera->GetTransform().SetPosition({0, y, -10}); }
    int Shown() { return economy.Scene().CurShowFactoryID(); }

    void Press(float y) { Frame(y, true, false); }
    void Drag(float y) { Frame(y, false, false); }
    void Release(float y) { Frame(y, false, true); }
    void Wheel(float notches) {
        pointer.scroll = notches;
        economy.game.world.RunFrames(1);
    }
    // Runs frames until the camera settles (at most ten seconds).
    void Settle() {
        for (int frame = 0; frame < 600 && slider->mNeedMove; ++frame)
            economy.game.world.RunFrames(1);
    }

    EconomyFixture economy;
    engine::Camera* camera = nullptr;
    std::vector<engine::SpriteRenderer*> items;
    SceneSilder* slider = nullptr;
    int factoryChanges = 0;

private:
    // Runs exactly one frame with the given pointer. A press sets down and held together, a drag
    // just held, and a release sets up with held already false.
    void Frame(float y, bool down, bool up) {
        pointer.position = {360, y};
        pointer.down = down;
        pointer.up = up;
        pointer.held = !up;
        economy.game.world.RunFrames(1);
        if (up) pointer.held = false;
    }

    engine::PointerState pointer;
    // Declared after economy, so it is destroyed first, while the bus it listens on still exists.
    Subscription changes;
};

TEST(SceneSilder, FloorsLieOneScreenHeightApartWhateverTheScreen) {
    struct Case {
        const char* name;
        engine::Vector2 screen;
        float height, scale, drawn;
    };
    // The width is always 6.4 units, so the height is 6.4 * 1920 / 1080 = 11.3778 for the first
    // screen. A floor is at least 11.36 units high: taller screens stretch the drawn size at scale
    // 1, while a shorter one keeps 11.36 and scales it, 8.5333 / 11.36 = 0.7512.
    const Case cases[] = {
        {"1080 × 1920", {1080, 1920}, 11.3778f, 1, 11.3778f},
        {"1080 × 2340, taller: the floors stretch", {1080, 2340}, 13.8667f, 1, 13.8667f},
        {"1536 × 2048, shorter: the floors shrink", {1536, 2048}, 8.5333f, 0.7512f, 11.36f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SliderFixture fixture(c.screen);
        // Index 3 is the fourth factory, which lies three screen heights above the first.
        engine::SpriteRenderer& fourth = *fixture.items[3];
        EXPECT_NEAR(fourth.GetTransform().Position().y, 3 * c.height, 1e-3);
        EXPECT_NEAR(fourth.GetTransform().LocalScale().x, c.scale, 1e-4);
        EXPECT_NEAR(fourth.Size().y, c.drawn, 1e-3);
        EXPECT_FLOAT_EQ(fourth.Size().x, 10);
        EXPECT_NEAR(fixture.slider->maxY, (kLast - 1) * c.height, 1e-3);
    }
}

TEST(SceneSilder, TheFirstFrameShowsTheCurrentFactory) {
    SliderFixture fixture;
    EXPECT_EQ(fixture.Shown(), 1);
    EXPECT_EQ(fixture.factoryChanges, 1);
    EXPECT_FLOAT_EQ(fixture.CameraY(), 0);
}

TEST(SceneSilder, TheReleaseChoosesTheFloorWithAnOffsetInTheDragsDirection) {
    // A screen 12 units high (orthographic size 6): the camera rests on factory 3 at height 24.
    struct Case {
        const char* name;
        float drag; // finger movement in pixels, up positive
        float cameraY;
        int chosen; // -1: none, the target stays
    };
    // The release takes the camera's height, minus 4 units for a finger moving up or plus 4 for
    // one moving down, and picks the nearest floor. With floors 12 apart, 21.9 - 4 = 17.9 is
    // nearest to floor 1 at 12, while 22.1 - 4 = 18.1 is nearest to floor 2 at 24. At 22.0 the
    // result is 18, exactly halfway, and no floor is picked.
    const Case cases[] = {
        {"up, camera lowered by 2.1: the floor below", 10, 21.9f, 1},
        {"up, camera lowered by 1.9: the same floor", 10, 22.1f, 2},
        {"up, camera lowered by exactly 2: none", 10, 22.0f, -1},
        {"down, camera raised by 2.1: the floor above", -10, 26.1f, 3},
        {"down, camera raised by 1.9: the same floor", -10, 25.9f, 2},
        {"no vertical movement: none", 0, 21.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 6.4 * 1350 / 720 = 12, which gives the round spacing the cases are written for.
        SliderFixture fixture({720, 1350});
        ASSERT_FLOAT_EQ(CameraManager::ScreenHeight2D, 12);
        // Floor 7 is the answer of no case, so a release that picks nothing shows as a target
        // still at 7. This also starts the move that must still be pending at the end.
        fixture.slider->MoveTo(7);
        fixture.PutCamera(c.cameraY);
        // The handlers are called without running a frame, so the camera stays exactly at the
        // height under test.
        fixture.slider->HandleTouchBegin({360, 500});
        fixture.slider->HandleTouchOver({360, 500 + c.drag});
        EXPECT_EQ(fixture.slider->curIndex, c.chosen < 0 ? 7 : c.chosen);
        EXPECT_TRUE(fixture.slider->mNeedMove);
    }
}

TEST(SceneSilder, ADragOfMoreThanFifteenPixelsIsASlideUntilTheRelease) {
    SliderFixture fixture;
    fixture.Press(600);
    // Exactly 15 pixels from the press is still a tap; the next pixel makes it a slide.
    fixture.Drag(615);
    EXPECT_FALSE(SceneSilder::isSilding);
    fixture.Drag(616);
    EXPECT_TRUE(SceneSilder::isSilding);
    // The camera follows the finger: 16 pixels up take it 16 pixels of world down (clamped at the bottom floor).
    fixture.PutCamera(20);
    fixture.Drag(632);
    // Movement is taken from the previous frame and not from the press: 632 - 616 = 16 pixels, or
    // 0.142 units, leaving the camera at about 19.858.
    EXPECT_NEAR(fixture.CameraY(), 20 - 16 * CameraManager::ScreenHeight2D / 1280, 1e-4);
    fixture.Release(632);
    EXPECT_FALSE(SceneSilder::isSilding);
}

TEST(SceneSilder, ADragUpTheScreenSettlesOnTheFloorBelowAndShowsIt) {
    SliderFixture fixture;
    fixture.slider->DirectMoveTo(4);
    // The slider has already announced factories during the setup; from here the release alone is
    // counted.
    fixture.factoryChanges = 0;
    fixture.Press(300);
    // 300 pixels: 2.7 world units, beyond the 4-unit offset's margin of 1.69.
    fixture.Drag(600);
    fixture.Release(600);
    // The factory changes with the release, before the camera has arrived. The camera is at about
    // 42.84, less 4 is 38.84, and the nearest floor is index 3, so factory 4.
    EXPECT_EQ(fixture.Shown(), 4);
    EXPECT_EQ(fixture.factoryChanges, 1);
    fixture.Settle();
    EXPECT_FLOAT_EQ(fixture.CameraY(), 3 * CameraManager::ScreenHeight2D);
}

// The shown factory is the one the camera rests on: a plain move takes the camera along.
TEST(SceneSilder, AMoveTakesTheCameraToTheFloorItShows) {
    struct Case {
        int from, to; // 0-based floors
    };
    for (const Case c : {Case{1, 0}, Case{2, 0}, Case{0, 4}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.from << " to " << c.to);
        SliderFixture fixture;
        fixture.slider->DirectMoveTo(c.from);
        // Lets the direct move finish before the plain move starts.
        fixture.economy.game.world.RunFrames(2);
        fixture.slider->MoveTo(c.to);
        EXPECT_EQ(fixture.Shown(), c.to + 1);
        // A fixed three seconds at 60 frames each; the target must be reached and the move over by
        // then.
        fixture.economy.game.world.RunFrames(180);
        EXPECT_FALSE(fixture.slider->mNeedMove);
        EXPECT_FLOAT_EQ(fixture.CameraY(), CameraManager::ScreenHeight2D * static_cast<float>(c.to));
    }
}

TEST(SceneSilder, TheRequestAnnouncesTheNewFactoryAtOnceAndCallsBackOnceSettled) {
    struct Case {
        const char* name;
        int requested, settlesOn;
    };
    // A factory beyond the last is clamped, so the camera still settles and the caller hears back.
    for (const Case c :
         {Case{"factory 7", 7, 7}, Case{"beyond the last", kLast + 2, kLast}, Case{"factory -2", -2, 1}}) {
        SCOPED_TRACE(c.name);
        SliderFixture fixture;
        // Starts on factory 3, which none of the requests settles on, so each of them is a real
        // change and is announced once.
        fixture.slider->DirectMoveTo(2);
        fixture.factoryChanges = 0;
        int calls = 0;
        // The request carries a factory number, not a floor index: 7 leads to floor 6, and -2 is
        // clamped to factory 1.
        fixture.economy.game.bus.Broadcast(ObserverConfig::factory_silder_request, c.requested,
                                           std::function<void()>([&] { ++calls; }));
        EXPECT_EQ(fixture.Shown(), c.settlesOn);
        EXPECT_EQ(fixture.factoryChanges, 1);
        // The factory is already announced here, but the callback has to wait for the camera to
        // settle.
        EXPECT_EQ(calls, 0);
        fixture.Settle();
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(fixture.CameraY(), CameraManager::ScreenHeight2D * static_cast<float>(c.settlesOn - 1));
        // Another second at rest shows that the callback is not called again on later frames.
        fixture.economy.game.world.Step(1);
        EXPECT_EQ(calls, 1);
    }
}

TEST(SceneSilder, TheWheelMovesOneFloorANotchWithinTheFloors) {
    SliderFixture fixture;
    fixture.Wheel(1);
    EXPECT_EQ(fixture.Shown(), 2);
    fixture.Settle();
    EXPECT_FLOAT_EQ(fixture.CameraY(), CameraManager::ScreenHeight2D);
    fixture.Wheel(-1);
    // The second notch comes when the first has already chosen the bottom floor, so it changes
    // nothing.
    fixture.Wheel(-1);
    EXPECT_EQ(fixture.Shown(), 1);
    fixture.slider->DirectMoveTo(kLast - 1);
    fixture.Wheel(1);
    EXPECT_EQ(fixture.Shown(), kLast);
}

TEST(SceneSilder, TouchesWaitForTheTutorialsEndAndThePagesToClose) {
    struct Case {
        const char* name;
        int guideStep;
        bool pageOpen;
        bool frenzy;
        bool managerLesson;
    };
    // Each case has a single reason to ignore touches, with the other conditions clear, so a
    // failure names the check that let the touch through. Step 11 is the first at which the
    // tutorial no longer blocks.
    for (const Case c : {Case{"tutorial running", 10, false, false, false}, Case{"page open", 11, true, false, false},
                         Case{"frenzy", 11, false, true, false}, Case{"manager lesson", 11, false, false, true}}) {
        SCOPED_TRACE(c.name);
        SliderFixture fixture;
        GlobalData::SetGuideStage(c.guideStep);
        if (c.pageOpen) fixture.economy.pages->ShowPage(PageConfig::PageShop);
        GameManager::IsCrizying = c.frenzy;
        // The scene's guide, its manager lesson running or not.
        fixture.economy.game.world.GetWorld().CreateGameObject("Guide").AddComponent<GuideManager>().IsGuideManagerIng =
            c.managerLesson;
        // Height 5 is within the floors and away from both ends, so the clamp leaves it alone and
        // a drag in either direction would show.
        fixture.PutCamera(5);
        fixture.Press(300);
        fixture.Drag(600);
        fixture.Wheel(1);
        EXPECT_FLOAT_EQ(fixture.CameraY(), 5);
        EXPECT_FALSE(SceneSilder::isSilding);
        EXPECT_EQ(fixture.Shown(), 1);
        // The flag is static and outlives the fixture, so it is reset for the next case and for
        // other tests.
        GameManager::IsCrizying = false;
    }
}

TEST(SceneSilder, TheCameraStaysWithinTheFloorsAndOnTheMiddleLine) {
    SliderFixture fixture;
    // No move may be pending, or the camera would be drawn to a floor and hide what the clamp
    // does.
    fixture.slider->mNeedMove = false;
    fixture.camera->GetTransform().SetPosition({2, -5, -10});
    fixture.economy.game.world.RunFrames(1);
    EXPECT_FLOAT_EQ(fixture.camera->GetTransform().Position().x, 0);
    EXPECT_FLOAT_EQ(fixture.CameraY(), 0);
    // Far above the top floor, which lies at 9 * 11.3778 = 102.4 for ten factories on this screen.
    fixture.PutCamera(500);
    fixture.economy.game.world.RunFrames(1);
    EXPECT_FLOAT_EQ(fixture.CameraY(), fixture.slider->maxY);
    EXPECT_FLOAT_EQ(fixture.camera->GetTransform().Position().z, -10);
}

} // namespace
