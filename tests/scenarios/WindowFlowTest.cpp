#include "app/DesktopGame.h"
#include "app/GameSetup.h"
#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "economy/CameraManager.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/MapFactoryIcon.h"
#include "economy/PageMap.h"
#include "economy/SceneSilder.h"
#include "economy/UnitItem.h"
#include "engine/backend/WindowedRun.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/platform/Log.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "floor/EnterLinePanelClick.h"
#include "floor/GuestController.h"
#include "progression/PageGetTitle.h"
#include "tests/support/OtherRunningCopy.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/boosts/PageCoinNotEnough.h"
#include "ui/boosts/PageOfflineProfit.h"
#include "ui/boosts/Panel_star.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::DistinctColours;
using testing_support::Pixel;
using testing_support::PixelAt;

double ShareOfDifferentPixels(SDL_Surface* a, SDL_Surface* b) {
    int different = 0;
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const Pixel p = PixelAt(a, x, y);
            const Pixel q = PixelAt(b, x, y);
            different += p.r != q.r || p.g != q.g || p.b != q.b;
        }
    }
    return static_cast<double>(different) / (a->w * a->h);
}

bool Near(Pixel p, Pixel expected) {
    constexpr int tolerance = 8;
    return std::abs(p.r - expected.r) <= tolerance && std::abs(p.g - expected.g) <= tolerance &&
           std::abs(p.b - expected.b) <= tolerance;
}

// The button's picture as the interface draws it: its design rect (top left, y down) and its colour.
struct ShownButton {
    engine::DesignRect rect;
    Pixel colour;
};

// The picture of what `drawn` (a graphic or a sprite renderer) paints: its design rect and its colour.
// The first picture `drawn` draws; for a figure, the first of its parts whose sprite names `part`.
std::optional<ShownButton> FindShown(engine::World& world, const engine::Component& drawn, std::string_view part = {}) {
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (item.source.Get() != &drawn || item.sprite.find(part) == std::string::npos) continue;
        const engine::Sprite* sprite = engine::SpriteAtlas::Current().Find(item.sprite);
        if (!sprite) return std::nullopt;
        const auto channel = [](float sprite, float tint) { return static_cast<int>(sprite * tint * 255.0f + 0.5f); };
        return ShownButton{
            {item.rect.x, engine::designHeight - item.rect.y - item.rect.height, item.rect.width, item.rect.height},
            {channel(sprite->color.r, item.color.r), channel(sprite->color.g, item.color.g),
             channel(sprite->color.b, item.color.b)}};
    }
    return std::nullopt;
}

double ShareInColour(SDL_Surface* picture, const engine::Letterbox& box, const ShownButton& button) {
    const engine::WindowPoint from = box.ToWindow({button.rect.x, button.rect.y});
    const engine::WindowPoint to =
        box.ToWindow({button.rect.x + button.rect.width, button.rect.y + button.rect.height});
    int inColour = 0;
    int all = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            inColour += Near(PixelAt(picture, x, y), button.colour);
            ++all;
        }
    }
    return all ? static_cast<double>(inColour) / all : 0.0;
}

class WindowFlow : public WindowTest {
protected:
    static void Push(Uint32 type, engine::WindowPoint at, const engine::SdlBackend& window) {
        testing_support::PushLeftButton(type, window.WindowId(), at.x, at.y);
    }

    // Clicks the start button at `at` and runs until the main scene has faded in.
    bool ClickIntoTheMainScene(engine::WindowedRun& run, engine::WindowPoint at) {
        engine::World& world = run.GetWorld();
        Push(SDL_MOUSEBUTTONDOWN, at, run.Window());
        if (!run.Frame()) return false;
        Push(SDL_MOUSEBUTTONUP, at, run.Window());
        if (!RunUntil(run, [&world] { return world.Scenes().ActiveSceneName() == "MainScene"; })) return false;
        // The scene fades in from black; its picture is the one after the fade.
        const double entered = world.GetTime().UnscaledTime();
        return RunUntil(run, [&world, entered] {
            return world.GetTime().UnscaledTime() - entered >= MainScene::FadeSeconds &&
                   !world.FindByName("panel_fade");
        });
    }

    // The game in a window, past the loading screen; null when it does not get there.
    std::unique_ptr<engine::WindowedRun> RunToTheMainScene(DesktopGame& game) {
        auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
        if (!run) return nullptr;
        const auto start = StartButton(*run);
        if (!start || !ClickIntoTheMainScene(*run, *start)) return nullptr;
        return run;
    }

    // The start button's centre in the window, once it may be clicked.
    std::optional<engine::WindowPoint> StartButton(engine::WindowedRun& run) {
        engine::World& world = run.GetWorld();
        const auto loading = [&world] { return world.FindObjectOfType<PageLoading>(); };
        if (!RunUntil(run, [&] { return loading() && loading()->CanBegin(); })) return std::nullopt;
        const std::optional<ShownButton> button = FindShown(world, *loading()->btn_begin->TargetGraphic());
        if (!button) return std::nullopt;
        return run.Window().CurrentLetterbox().ToWindow(
            {button->rect.x + button->rect.width / 2, button->rect.y + button->rect.height / 2});
    }
};

} // namespace

TEST_F(WindowFlow, ClickingStartInTheWindowLeavesTheLoadingScreenForTheMainScene) {
    ASSERT_TRUE(OpenDesktopGame());
    engine::World& world = run->GetWorld();
    const auto loading = [&world] { return world.FindObjectOfType<PageLoading>(); };
    ASSERT_TRUE(RunUntil(*run, [&] { return loading() && loading()->CanBegin(); }));

    const std::optional<ShownButton> button = FindShown(world, *loading()->btn_begin->TargetGraphic());
    ASSERT_TRUE(button);
    const engine::SurfaceHandle first = Screenshot(*run, "loading.png");
    ASSERT_NE(first, nullptr) << IMG_GetError();
    const engine::Letterbox box = run->Window().CurrentLetterbox();
    EXPECT_GE(DistinctColours(first.get()), 8u);
    // The face of the button is drawn in its colour; its rim, shine and label cover the rest.
    EXPECT_GT(ShareInColour(first.get(), box, *button), 0.3);

    const engine::WindowPoint centre =
        box.ToWindow({button->rect.x + button->rect.width / 2, button->rect.y + button->rect.height / 2});
    ASSERT_TRUE(ClickIntoTheMainScene(*run, centre));

    const engine::SurfaceHandle second = Screenshot(*run, "main.png");
    ASSERT_NE(second, nullptr) << IMG_GetError();
    EXPECT_GE(DistinctColours(second.get()), 8u);
    ASSERT_EQ(second->w, first->w);
    ASSERT_EQ(second->h, first->h);
    EXPECT_GT(ShareOfDifferentPixels(first.get(), second.get()), 0.3);
}

namespace {

// A player past the tutorial with factory 2 open and factory 1 grown: three stations, four decorations.
void SaveAGrownGame(const std::string& savePath) {
    engine::SqlitePrefsStore store(savePath);
    store.SetInt("KELMAR2_guideStep", 11);
    store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1); // no sign-in page over the floors
    store.SetInt("KELMAR2_FactoryData_isUnlock_2_0", 1);
    store.SetInt("KELMAR2_curGuestLevel_1_0", 6);
    for (const int unit : {2, 3}) {
        store.SetInt("KELMAR2_UnitData_isUnlock_" + std::to_string(unit) + "_0", 1);
        store.SetInt("KELMAR2_UnitData_level_" + std::to_string(unit) + "_0", 1);
    }
    store.Save();
}

engine::SpriteRenderer& Drawn(const FactoryItem& floor, const std::string& path) {
    return *floor.GetTransform().Find(path)->GetGameObject().GetComponent<engine::SpriteRenderer>();
}

} // namespace

TEST_F(WindowFlow, TheWheelAndADragSlideBetweenTheFloors) {
    SaveAGrownGame(options.savePath);
    DesktopGame game(options);
    const auto run = RunToTheMainScene(game);
    ASSERT_NE(run, nullptr);
    engine::World& world = run->GetWorld();
    const SceneSilder* slider = world.FindObjectOfType<SceneSilder>();
    ASSERT_NE(slider, nullptr);
    const auto shown = [] { return GameManager::CurGameSceneData->CurShowFactoryID(); };
    const auto settledOn = [&](int factory) {
        return RunUntil(*run, [&] { return shown() == factory && !slider->mNeedMove; });
    };
    const auto floor = [](int factory) {
        return dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(factory));
    };
    const engine::Letterbox box = run->Window().CurrentLetterbox();
    // The game opens on its current factory, the second.
    ASSERT_TRUE(settledOn(2));

    testing_support::PushWheel(run->Window().WindowId(), -1);
    ASSERT_TRUE(settledOn(1));
    const engine::SurfaceHandle first = Screenshot(*run, "factory1.png");
    ASSERT_NE(first, nullptr) << IMG_GetError();
    EXPECT_GE(DistinctColours(first.get()), 12u);
    // Its three stations (their bases) and the head of its entry line are drawn where the floor puts them: their
    // pictures' main colours cover much of their places (plates, panes and outlines the rest).
    for (const auto& station : floor(1)->unitItemList) {
        SCOPED_TRACE(station->unitID);
        const auto picture = FindShown(world, *station->armature_shengji_1, "_base_");
        ASSERT_TRUE(picture);
        // Chefs behind the counter and guests and waiters before it hide much of it.
        EXPECT_GT(ShareInColour(first.get(), box, *picture), 0.04);
    }
    const auto post = FindShown(world, Drawn(*floor(1), "factoryLayer/enter_line/rope_front/post_1"));
    ASSERT_TRUE(post);
    EXPECT_GT(ShareInColour(first.get(), box, *post), 0.2);

    // The finger goes down the screen: the camera climbs to the floor above.
    const engine::WindowPoint from = box.ToWindow({360, 400});
    Push(SDL_MOUSEBUTTONDOWN, from, run->Window());
    ASSERT_TRUE(run->Frame());
    for (int step = 1; step <= 10; ++step) {
        const engine::WindowPoint at = box.ToWindow({360, 400 + 45.0f * static_cast<float>(step)});
        testing_support::PushDragTo(run->Window().WindowId(), at.x, at.y);
        ASSERT_TRUE(run->Frame());
    }
    EXPECT_TRUE(SceneSilder::isSilding);
    Push(SDL_MOUSEBUTTONUP, box.ToWindow({360, 850}), run->Window());
    ASSERT_TRUE(settledOn(2));
    EXPECT_FALSE(SceneSilder::isSilding);
    EXPECT_FLOAT_EQ(engine::Camera::Main()->GetTransform().Position().y, CameraManager::ScreenHeight2D);
    const engine::SurfaceHandle second = Screenshot(*run, "factory2.png");
    ASSERT_NE(second, nullptr) << IMG_GetError();
    EXPECT_GT(ShareOfDifferentPixels(first.get(), second.get()), 0.3);
    const auto station = FindShown(world, *floor(2)->unitItemList[0]->armature_shengji_1, "_base_");
    ASSERT_TRUE(station);
    EXPECT_GT(ShareInColour(second.get(), box, *station), 0.04);

    // One more notch up: factory 3, still locked, shows its empty premises under the shade.
    testing_support::PushWheel(run->Window().WindowId(), 1);
    ASSERT_TRUE(settledOn(3));
    const engine::SurfaceHandle locked = Screenshot(*run, "factory3_locked.png");
    ASSERT_NE(locked, nullptr) << IMG_GetError();
    EXPECT_FALSE(floor(3)->factoryLayer->ActiveSelf());
    const auto sign = FindShown(world, Drawn(*floor(3), "art/top/sign"));
    ASSERT_TRUE(sign);
    EXPECT_LT(ShareInColour(locked.get(), box, *sign), 0.05) << "the sign lies under the shade";
    ASSERT_TRUE(floor(3)->UIItem);
    EXPECT_TRUE(FindShown(world, *floor(3)->UIItem->GetComponent<engine::SpriteRenderer>()));
}

// Where the guest's tap area is drawn (design units, y down), when it is.
std::optional<engine::Vector2> CentreOf(engine::World& world, const engine::Graphic& graphic) {
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (item.source.Get() == &graphic) return item.rect.Center();
    }
    return std::nullopt;
}

// Nothing stands over the graphic's centre: no button of the main screen, no other guest in front of it (the
// guest's own body over its tap area is the guest).
bool Uncovered(engine::World& world, const engine::Graphic& graphic, engine::Vector2 centre) {
    const auto* events = world.FindSystem<engine::EventSystem>();
    const engine::GameObject* hit = events ? events->Raycast(centre) : nullptr;
    const engine::GameObject* taker = engine::HandlerAbove<engine::PointerClickHandler>(&graphic.GetGameObject());
    return hit && taker && engine::HandlerAbove<engine::PointerClickHandler>(hit) == taker;
}

// Taps on the floor's things reach them through the main screen around them: under the unit and staff panel too,
// wherever no button stands. The guest tapped is one the player can reach: the front one where guests crowd.
TEST_F(WindowFlow, TapsReachTheStationsTheGuestsAndTheEntryLine) {
    SaveAGrownGame(options.savePath);
    DesktopGame game(options);
    const auto run = RunToTheMainScene(game);
    ASSERT_NE(run, nullptr);
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(2));
    ASSERT_NE(floor, nullptr);
    const auto tapArea = [](const engine::Component& owner) {
        return owner.GetTransform().Find("tap")->GetGameObject().GetComponent<engine::Image>();
    };
    PageManager& pages = *PageManager::Instance();

    ASSERT_TRUE(ClickOn(*run, *tapArea(*floor->unitItemList[0])));
    EXPECT_TRUE(RunUntil(*run, [&] { return pages.GetPageIsActive(PageConfig::PageManagerPaiqian); }));
    ASSERT_NE(Screenshot(*run, "station_tapped.png"), nullptr) << IMG_GetError();
    // The dispatch page covers the floor: closed again, the floor takes the next taps.
    PageBase* dispatch = pages.GetPage_name(PageConfig::PageManagerPaiqian);
    ASSERT_NE(dispatch, nullptr);
    ASSERT_TRUE(Frames(*run, 30)); // it has come up
    ASSERT_TRUE(ClickOn(*run, *dispatch->btn_close->TargetGraphic()));
    ASSERT_TRUE(RunUntil(*run, [&] { return !pages.GetPageIsActive(PageConfig::PageManagerPaiqian); }));

    // The entry line calls a guest in, so that one comes to want something soon.
    const std::size_t before = floor->guestList.size();
    const auto* line = floor->factoryLayer->GetComponentInChildren<EnterLinePanelClick>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(ClickOn(*run, *line->GetGameObject().GetComponent<engine::Image>()));
    EXPECT_GT(floor->guestList.size(), before) << "the entry line called a guest in";

    // A guest that waited too long grows angry; a tap soothes it into ordering just the same. Guests take their
    // time on a loaded machine, and one may step in front of another between two long frames: the player looks
    // again and taps again, a few times.
    engine::Ref<GuestController> wanting;
    const auto tappable = [&] {
        for (const auto& guest : floor->guestList) {
            if (!guest || (guest->curGuestMood != EnGuestMood::want && guest->curGuestMood != EnGuestMood::angry))
                continue;
            const engine::Image& tap = *tapArea(*guest);
            const auto centre = CentreOf(run->GetWorld(), tap);
            if (centre && Uncovered(run->GetWorld(), tap, *centre)) wanting = guest.Get();
        }
        return wanting != nullptr;
    };
    bool ordered = false;
    for (int attempt = 0; attempt < 4 && !ordered; ++attempt) {
        wanting = nullptr;
        for (int round = 0; round < 4 && !wanting; ++round)
            RunUntil(*run, tappable);
        ASSERT_TRUE(wanting) << "no guest wanted anything";
        const EnGuestMood mood = wanting->curGuestMood;
        ASSERT_TRUE(ClickOn(*run, *tapArea(*wanting)));
        ordered = wanting && wanting->curGuestMood != mood;
    }
    EXPECT_TRUE(ordered) << "a tapped guest ordered";
}

TEST_F(WindowFlow, TheMapPageShowsTheRoadToANewFactory) {
    SaveAGrownGame(options.savePath);
    DesktopGame game(options);
    const auto run = RunToTheMainScene(game);
    ASSERT_NE(run, nullptr);
    engine::World& world = run->GetWorld();
    // Nothing opens the map after an unlock in this build yet: the page manager opens it as the unlock will.
    ASSERT_NE(PageManager::Instance(), nullptr);
    auto* map = dynamic_cast<PageMap*>(PageManager::Instance()->ShowPage_noPool(PageConfig::PageMap, {true}));
    ASSERT_NE(map, nullptr);
    PageMap& page = *map;
    ASSERT_TRUE(RunUntil(*run, [&] { return page.roleIsMoving; }));
    // The walk runs on the real clock: a quarter of it, however slowly a loaded machine draws the frames.
    const double walkStart = world.GetTime().UnscaledTime();
    ASSERT_TRUE(
        RunUntil(*run, [&] { return world.GetTime().UnscaledTime() - walkStart >= PageMap::RoleMoveSeconds / 4; }));
    const engine::SurfaceHandle picture = Screenshot(*run, "map.png");
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    const engine::Letterbox box = run->Window().CurrentLetterbox();
    // The first factory's icon is lit (its picture's main colour shows), the second's still grey under the
    // walking marker.
    const auto lit = FindShown(world, *page.getFactoryIconImage(1)->grayEffect);
    ASSERT_TRUE(lit);
    EXPECT_GT(ShareInColour(picture.get(), box, *lit), 0.12);
    EXPECT_TRUE(page.roleIsMoving);
    EXPECT_FALSE(page.getFactoryIconImage(2)->IsLight());
}

TEST_F(WindowFlow, ASaveInUseIsRefusedInAMessageBoxAndTheWindowCloses) {
    const testing_support::OtherRunningCopy otherCopy(options.savePath);
    ASSERT_TRUE(otherCopy.Holds());
    engine::LogCapture log;
    DesktopGame game(options);
    std::vector<std::string> shown;
    engine::WindowExtras extras = game.Extras();
    extras.showMessage = [&shown](const std::string& line) { shown.push_back(line); };
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), extras);
    ASSERT_NE(run, nullptr);
    EXPECT_FALSE(run->Frame());
    EXPECT_FALSE(run->Frame());
    const std::string line =
        "The save " + options.savePath + " cannot be used: it is in use by another running copy of the game";
    EXPECT_EQ(shown, std::vector<std::string>{line});
    EXPECT_EQ(log.Problems(), std::vector<std::string>{line});
    EXPECT_EQ(run->ExitCode(), 2);
    EXPECT_EQ(run->GetWorld().FindObjectOfType<PageLoading>(), nullptr);
}

TEST_F(WindowFlow, TheWindowReadsTheSettingsOnce) {
    std::ofstream(options.settingsFile, std::ios::trunc) << R"({"server": {"configBaseUrl": ""}, "unknown": 1})";
    engine::LogCapture log;
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(run->Frame());
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "settings: unknown is not a known setting"), 1);
}

namespace {

// The grown game with a full star meter, left `hoursAway` hours before `clock`.
void SaveAGameWithFullStars(const std::string& savePath, const engine::LocalDateTime& clock, int hoursAway) {
    SaveAGrownGame(savePath);
    engine::SqlitePrefsStore store(savePath);
    store.SetInt("KELMAR2_curStarNum_0", 10);
    store.SetString("KELMAR2_leaveSceneTime_0", clock.AddSeconds(-3600 * hoursAway).Format());
    store.SetString("KELMAR2_leaveTime", clock.AddSeconds(-3600 * hoursAway).Format());
    store.Save();
}

} // namespace

TEST_F(WindowFlow, AReturnAfterTenHoursOpensTheOfflineIncomePage) {
    const auto clock = engine::LocalDateTime::Parse("2026/12/18 20:00:00");
    ASSERT_TRUE(clock);
    options.clock = *clock;
    SaveAGameWithFullStars(options.savePath, *clock, 10);
    DesktopGame game(options);
    const auto run = RunToTheMainScene(game);
    ASSERT_NE(run, nullptr);
    const auto offline = [] {
        return dynamic_cast<PageOfflineProfit*>(PageManager::Instance()->GetPage_name(PageConfig::PageOfflineProfit));
    };
    ASSERT_TRUE(RunUntil(*run, [&] { return offline() && offline()->IsShown(); }));
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(run->Frame());
    EXPECT_EQ(offline()->text_offline_time->GetText(), "03:00:00") << "ten hours away, capped at three";
    ASSERT_NE(Screenshot(*run, "offline_10h.png"), nullptr) << IMG_GetError();

    // Taking it once shows the full star meter behind it, then a tap on the meter starts the hot sale.
    const BigNumber before = GameManager::CurGameSceneData->Coin();
    ASSERT_TRUE(ClickOn(*run, *offline()->btn_close->TargetGraphic()));
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(run->Frame());
    EXPECT_GT(GameManager::CurGameSceneData->Coin(), before);
    // The income earns titles and overtakes rivals: their pages (and the secretary's buy-out reminder) come up
    // over the meter one after another and are taken first.
    const auto shown = [](std::string_view name) {
        PageBase* page = PageManager::Instance()->GetPage_name(name);
        return page && page->IsShown() ? page : nullptr;
    };
    int titlesTaken = 0;
    for (int pages = 0; pages < 12 && (shown(PageConfig::PageGetTitle) || shown(PageConfig::PageRankBuyRemind));
         ++pages) {
        if (auto* title = dynamic_cast<PageGetTitle*>(shown(PageConfig::PageGetTitle))) {
            ASSERT_TRUE(ClickOn(*run, *title->btn_receive->TargetGraphic()));
            ++titlesTaken;
        } else {
            ASSERT_TRUE(ClickOn(*run, *shown(PageConfig::PageRankBuyRemind)->btn_close->TargetGraphic()));
        }
        for (int frame = 0; frame < 60; ++frame) // its closing
            ASSERT_TRUE(run->Frame());
    }
    EXPECT_GT(titlesTaken, 0);
    ASSERT_FALSE(PageManager::Instance()->IsHavePageActive());
    auto* meter = run->GetWorld().FindObjectOfType<Panel_star>();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->text_star_progress->GetText(), "开启热卖");
    ASSERT_NE(Screenshot(*run, "star_meter_full.png"), nullptr) << IMG_GetError();

    ASSERT_TRUE(ClickOn(*run, *meter->GetGameObject().GetComponent<engine::Image>()));
    ASSERT_TRUE(RunUntil(*run, [&] { return meter->IsRunning(); }));
    for (int frame = 0; frame < 90; ++frame)
        ASSERT_TRUE(run->Frame());
    EXPECT_EQ(run->GetWorld().GetTime().TimeScale(), 2);
    ASSERT_NE(Screenshot(*run, "frenzy_running.png"), nullptr) << IMG_GetError();
}

TEST_F(WindowFlow, AnUpgradeWithoutTheCoinsOpensTheSponsorOffer) {
    SaveAGrownGame(options.savePath);
    DesktopGame game(options);
    const auto run = RunToTheMainScene(game);
    ASSERT_NE(run, nullptr);
    GameManager::CurGameSceneData->SetCoin(BigNumber::Zero);
    // The second station's upgrade as its button asks for it.
    FactoryUnitManager::Instance()->UnitUpgrade(2, false, {});
    const auto page = [] {
        return dynamic_cast<PageCoinNotEnough*>(PageManager::Instance()->GetPage_name(PageConfig::PageCoinNotEnough));
    };
    ASSERT_TRUE(RunUntil(*run, [&] { return page() && page()->IsShown(); }));
    for (int frame = 0; frame < 30; ++frame)
        ASSERT_TRUE(run->Frame());
    EXPECT_EQ(page()->showType, EmCoinNotEnoughType::zanzhu);
    ASSERT_NE(Screenshot(*run, "coin_shortage.png"), nullptr) << IMG_GetError();

    // The two boost offers, as the right-edge buttons open them.
    for (std::string_view offer : {PageConfig::PageDouble, PageConfig::PageSecretary}) {
        SCOPED_TRACE(offer);
        PageManager::Instance()->CloseAllPopPage();
        PageBase* shown = PageManager::Instance()->ShowPage_noPool(offer);
        ASSERT_NE(shown, nullptr);
        for (int frame = 0; frame < 30; ++frame)
            ASSERT_TRUE(run->Frame());
        ASSERT_NE(Screenshot(*run, std::string(offer) + ".png"), nullptr) << IMG_GetError();
    }
}
