/*
 * Plays the desktop game in an SDL window by pushing mouse events and running frames, so input
 * takes the window's own path into the game. SetUp fills the environment and the options that
 * OpenDesktopGame then reads, and StorePastTheTutorial writes to the same save path, so it belongs
 * between the two. Waits and clicks advance the game through WindowedRun::Frame, and a frame that
 * returns false ends them early. Draw rectangles have y up while the letterbox takes y down, so
 * positions are flipped on the way to the window.
 */
#include "tests/support/WindowTest.h"

#include "app/HeadlessPlayer.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "core/ProcessReset.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/scene/World.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "tests/support/ScreenPixels.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

void WindowTest::SetUp() {
    // A skip leaves SetUp here, but TearDown still runs; it then finds `run` and `game` empty, and
    // resetting them does nothing.
    if (!display.Started()) GTEST_SKIP() << "no X server could start here (" << display.Failure() << ")";
    displayName.emplace("DISPLAY", display.Name().c_str());
    driver.emplace("SDL_VIDEODRIVER", "x11");
    audio.emplace("SDL_AUDIODRIVER", "dummy");
    wayland.emplace("WAYLAND_DISPLAY", nullptr);
    ProcessReset::ResetAll();
    // The unnamed stream closes at the end of the statement, so the settings are on disk before
    // anything opens the file.
    std::ofstream(folder / "settings.json") << R"({"server": {"configBaseUrl": ""}, "sim": {"fcmResultCode": 100}})";
    options.resourcesDir = KELMAR2_SOURCE_DIR "/resources";
    options.savePath = (folder / "prefs.sqlite").string();
    options.settingsFile = (folder / "settings.json").string();
}

void WindowTest::TearDown() {
    run.reset();
    game.reset();
    ProcessReset::ResetAll();
}

bool WindowTest::OpenDesktopGame() {
    game.emplace(options);
    // The callback carries a raw pointer into `game`, so the game has to exist before this call
    // and must not be emplaced again while the run lives.
    run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &*game), game->Extras());
    return run != nullptr;
}

bool WindowTest::RunUntil(engine::WindowedRun& run, const std::function<bool()>& done) {
    for (int frame = 0; frame < MaxFrames && !done(); ++frame) {
        if (!run.Frame()) return false;
    }
    // The loop asks `done` before a frame, not after it, so a condition met by the last allowed
    // frame is seen only here. `done` may be called again after it was true and must still answer.
    return done();
}

bool WindowTest::Frames(engine::WindowedRun& run, int count) {
    for (int frame = 0; frame < count; ++frame)
        if (!run.Frame()) return false;
    return true;
}

void WindowTest::Wait(engine::WindowedRun& run, double seconds) {
    const double until = run.GetWorld().GetTime().UnscaledTime() + seconds;
    // The result is dropped: a wait longer than MaxFrames ends early without a failure, at 60
    // frames a second after ten seconds.
    RunUntil(run, [&run, until] { return run.GetWorld().GetTime().UnscaledTime() >= until; });
}

std::optional<engine::WindowArea> WindowTest::DrawnArea(engine::WindowedRun& run, const engine::Graphic& graphic) {
    for (const engine::DrawItem& item : engine::DrawList::Build(run.GetWorld()).Items()) {
        if (item.source.Get() != &graphic) continue;
        const engine::Letterbox box = run.Window().CurrentLetterbox();
        // The top edge is y plus the height, measured from the bottom: a rectangle at y 100 and 50
        // high starts at designHeight - 150 from the top.
        const engine::WindowPoint topLeft =
            box.ToWindow({item.rect.x, engine::designHeight - item.rect.y - item.rect.height});
        return engine::WindowArea{topLeft.x, topLeft.y, item.rect.width * box.Scale(), item.rect.height * box.Scale()};
    }
    return std::nullopt;
}

bool WindowTest::ClickOn(engine::WindowedRun& run, const engine::Graphic& graphic) {
    for (const engine::DrawItem& item : engine::DrawList::Build(run.GetWorld()).Items()) {
        // A graphic with several draw items is clicked on the first one's centre.
        if (item.source.Get() == &graphic) return ClickAt(run, item.rect.Center());
    }
    return false;
}

bool WindowTest::ClickOnDrawn(engine::WindowedRun& run, const engine::GameObject& object) {
    const auto box = engine::DrawnBounds(engine::DrawList::Build(run.GetWorld()), object);
    return box && ClickAt(run, box->Center());
}

bool WindowTest::ClickAt(engine::WindowedRun& run, engine::Vector2 at) {
    const engine::Letterbox box = run.Window().CurrentLetterbox();
    const engine::WindowPoint point = box.ToWindow({at.x, engine::designHeight - at.y});
    testing_support::PushLeftButton(SDL_MOUSEBUTTONDOWN, run.Window().WindowId(), point.x, point.y);
    // The press gets a frame of its own, so the game sees the button held before the release is
    // pushed. If this frame fails, no release is sent.
    if (!run.Frame()) return false;
    testing_support::PushLeftButton(SDL_MOUSEBUTTONUP, run.Window().WindowId(), point.x, point.y);
    return run.Frame();
}

engine::SurfaceHandle WindowTest::Screenshot(engine::WindowedRun& run, const std::string& name) {
    const std::filesystem::path file = folder / name;
    if (!run.Window().SaveFrame(file.string())) return nullptr;
    // Kept where a maintainer can look at it after the run.
    const std::filesystem::path kept = std::filesystem::path(KELMAR2_BINARY_DIR) / "screenshots";
    // This succeeds when the folder is already there, and the copy below overwrites, so a repeated
    // run replaces its earlier picture.
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(file, kept / name, std::filesystem::copy_options::overwrite_existing);
    return engine::SurfaceHandle{IMG_Load(file.c_str())};
}

void WindowTest::StorePastTheTutorial() {
    // The store is local, so it is closed before the game opens the same file.
    engine::SqlitePrefsStore save(options.savePath);
    save.SetInt("KELMAR2_guideStep", 11);
    save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
    save.Save();
}

bool WindowTest::EnterMainScene(engine::WindowedRun& run) {
    engine::World& world = run.GetWorld();
    // The page is looked up at each call, since it may not exist yet during the first frames.
    const auto loading = [&world] { return world.FindObjectOfType<PageLoading>(); };
    if (!RunUntil(run, [&] { return loading() && loading()->CanBegin(); })) return false;
    if (!ClickOn(run, *loading()->btn_begin->TargetGraphic())) return false;
    if (!RunUntil(run, [&world] { return world.Scenes().ActiveSceneName() == "MainScene"; })) return false;
    const double entered = world.GetTime().UnscaledTime();
    // Both conditions are needed: the panel is also absent before it is made, so its absence alone
    // could end the wait too soon.
    return RunUntil(run, [&world, entered] {
        return world.GetTime().UnscaledTime() - entered >= MainScene::FadeSeconds && !world.FindByName("panel_fade");
    });
}

bool WindowTest::EnterWithTheHeadlessPlayer(engine::WindowedRun& run) {
    engine::World& world = run.GetWorld();
    engine::GameObject& player = world.CreateGameObject("Player");
    // The player has to outlive the scene change it brings about, or it would go with the scene it
    // was created in.
    world.DontDestroyOnLoad(player);
    player.AddComponent<HeadlessPlayer>(600.0);
    return RunUntil(run, [&world] { return world.Scenes().ActiveSceneName() == "MainScene"; }) && Frames(run, 90);
}

PageBase* WindowTest::Show(engine::WindowedRun& run, std::string_view name, PageArgs args) {
    PageBase* page = PageManager::Instance()->ShowPage_noPool(name, std::move(args));
    // The result is not checked, so a page still animating after MaxFrames is returned all the
    // same; null means that no page was shown.
    if (page) RunUntil(run, [page] { return !page->isPlayAni && !page->IsClose; });
    return page;
}
