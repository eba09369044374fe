#include "app/DesktopGame.h"
#include "app/GameSetup.h"
#include "core/MainScene.h"
#include "core/PageLoading.h"
#include "core/ProcessReset.h"
#include "engine/backend/WindowedRun.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "tests/engine/backend/sdl/XvfbDisplay.h"
#include "tests/support/OtherRunningCopy.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"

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

using testing_support::ScopedEnv;
using testing_support::TempFolder;

namespace {

using testing_support::DistinctColours;
using testing_support::Pixel;
using testing_support::PixelAt;

constexpr int kMaxFrames = 600;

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

std::optional<ShownButton> FindShown(engine::World& world, const engine::Button& button) {
    const engine::Graphic* graphic = button.TargetGraphic();
    for (const engine::DrawItem& item : engine::DrawList::Build(world).Items()) {
        if (item.source.Get() != graphic) continue;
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

class WindowFlow : public testing::Test {
protected:
    void SetUp() override {
        if (!display.Started()) GTEST_SKIP() << "no X server could start here (" << display.Failure() << ")";
        displayName.emplace("DISPLAY", display.Name().c_str());
        driver.emplace("SDL_VIDEODRIVER", "x11");
        audio.emplace("SDL_AUDIODRIVER", "dummy");
        wayland.emplace("WAYLAND_DISPLAY", nullptr);
        ProcessReset::ResetAll();

        // The shipped settings, pinned to no configuration server and a host that clears the gate.
        std::ofstream(folder / "settings.json")
            << R"({"server": {"configBaseUrl": ""}, "sim": {"fcmResultCode": 100}})";
        options.resourcesDir = KELMAR2_SOURCE_DIR "/resources";
        options.savePath = (folder / "prefs.sqlite").string();
        options.settingsFile = (folder / "settings.json").string();
    }

    void TearDown() override { ProcessReset::ResetAll(); }

    bool RunUntil(engine::WindowedRun& run, const std::function<bool()>& done) {
        for (int frame = 0; frame < kMaxFrames && !done(); ++frame) {
            if (!run.Frame()) return false;
        }
        return done();
    }

    static void Push(Uint32 type, engine::WindowPoint at, const engine::SdlBackend& window) {
        testing_support::PushLeftButton(type, window.WindowId(), at.x, at.y);
    }

    engine::SurfaceHandle Screenshot(engine::WindowedRun& run, const std::string& name) {
        const std::filesystem::path file = folder / name;
        if (!run.Window().SaveFrame(file.string())) return nullptr;
        // Kept where a maintainer can look at it after the run.
        const std::filesystem::path kept = std::filesystem::path(KELMAR2_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(kept);
        std::filesystem::copy_file(file, kept / name, std::filesystem::copy_options::overwrite_existing);
        return engine::SurfaceHandle{IMG_Load(file.c_str())};
    }

    testing_support::XvfbDisplay display;
    std::optional<ScopedEnv> displayName, driver, audio, wayland;
    TempFolder folder;
    engine::LaunchOptions options;
};

} // namespace

TEST_F(WindowFlow, ClickingStartInTheWindowLeavesTheLoadingScreenForTheMainScene) {
    DesktopGame game(options);
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
    ASSERT_NE(run, nullptr);
    engine::World& world = run->GetWorld();
    const auto loading = [&world] { return world.FindObjectOfType<PageLoading>(); };
    ASSERT_TRUE(RunUntil(*run, [&] { return loading() && loading()->CanBegin(); }));

    const std::optional<ShownButton> button = FindShown(world, *loading()->btn_begin);
    ASSERT_TRUE(button);
    const engine::SurfaceHandle first = Screenshot(*run, "loading.png");
    ASSERT_NE(first, nullptr) << IMG_GetError();
    const engine::Letterbox box = run->Window().CurrentLetterbox();
    EXPECT_GE(DistinctColours(first.get()), 8u);
    // The label and the placeholder's name cover a little of it.
    EXPECT_GT(ShareInColour(first.get(), box, *button), 0.6);

    const engine::WindowPoint centre =
        box.ToWindow({button->rect.x + button->rect.width / 2, button->rect.y + button->rect.height / 2});
    Push(SDL_MOUSEBUTTONDOWN, centre, run->Window());
    ASSERT_TRUE(run->Frame());
    Push(SDL_MOUSEBUTTONUP, centre, run->Window());
    ASSERT_TRUE(RunUntil(*run, [&world] { return world.Scenes().ActiveSceneName() == "MainScene"; }));
    // The scene fades in from black; its picture is the one after the fade.
    const double entered = world.GetTime().UnscaledTime();
    ASSERT_TRUE(RunUntil(*run, [&world, entered] {
        return world.GetTime().UnscaledTime() - entered >= MainScene::FadeSeconds && !world.FindByName("panel_fade");
    }));

    const engine::SurfaceHandle second = Screenshot(*run, "main.png");
    ASSERT_NE(second, nullptr) << IMG_GetError();
    EXPECT_GE(DistinctColours(second.get()), 8u);
    ASSERT_EQ(second->w, first->w);
    ASSERT_EQ(second->h, first->h);
    EXPECT_GT(ShareOfDifferentPixels(first.get(), second.get()), 0.3);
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
    DesktopGame game(options);
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(run->Frame());
    const auto& lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "settings: unknown is not a known setting"), 1);
}
