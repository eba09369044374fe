#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"
#include "tests/engine/backend/sdl/XvfbDisplay.h"
#include "tests/support/GameProgram.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>

using namespace engine;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

namespace {

using testing_support::DistinctColours;
using testing_support::Pixel;
using testing_support::PixelAt;

const DesignRect button{160.0f, 900.0f, 400.0f, 120.0f};
const DesignRect picture{100.0f, 200.0f, 240.0f, 120.0f};

// Counts releases of the pointer over the button, as the interface's click would.
class ButtonHandler : public Behaviour {
public:
    explicit ButtonHandler(const Input& input) : input(input) {}
    int clicks = 0;
    std::optional<ScreenPoint> clickedAt;

protected:
    void Update() override {
        if (!input.PointerUp()) return;
        // The pointer is in the interface's screen space: y up from the bottom.
        const ScreenPoint at = input.PointerPosition();
        const float top = 1280.0f - at.y;
        if (at.x < button.x || at.x > button.x + button.width || top < button.y || top > button.y + button.height)
            return;
        ++clicks;
        clickedAt = at;
    }

private:
    const Input& input;
};

std::string WritePicture(const std::filesystem::path& file) {
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 230, 20, 20));
    IMG_SavePNG(surface.get(), file.c_str());
    return file.string();
}

PrimitiveList TestScene(const std::string& pictureFile) {
    TextBlock title;
    title.rect = {0.0f, 400.0f, 720.0f, 200.0f};
    title.runs = {{"开始", {1.0f, 0.85f, 0.2f, 1.0f}}, {"游戏", {0.3f, 1.0f, 0.4f, 1.0f}}};
    title.fontSize = 72.0f;
    title.horizontal = HorizontalAlign::Center;
    title.vertical = VerticalAlign::Middle;
    TextBlock label = title;
    label.rect = button;
    label.runs = {{"开始游戏", {1.0f, 1.0f, 1.0f, 1.0f}}};
    label.fontSize = 48.0f;
    return {FilledRect{{0.0f, 0.0f, 720.0f, 1280.0f}, {0.1f, 0.15f, 0.3f, 1.0f}},
            PictureQuad{picture, pictureFile, "logo", {1.0f, 1.0f, 1.0f, 1.0f}},
            PictureQuad{{400.0f, 200.0f, 220.0f, 120.0f}, "", "icon_missing", {1.0f, 1.0f, 1.0f, 1.0f}},
            title,
            FilledRect{button, {0.9f, 0.45f, 0.1f, 1.0f}, 24.0f},
            label};
}

// A game that wrongly opens its window anyway is stopped rather than left to hang the test.
testing_support::ProgramRun RunGame(const testing_support::GameProgram& program, const std::string& environment,
                                    const std::string& arguments) {
    return program.Run(arguments, "timeout 60 " + environment);
}

class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!display.Started()) GTEST_SKIP() << "no X server could start here (" << display.Failure() << ")";
        displayName.emplace("DISPLAY", display.Name().c_str());
        driver.emplace("SDL_VIDEODRIVER", "x11");
        audio.emplace("SDL_AUDIODRIVER", "dummy");
        wayland.emplace("WAYLAND_DISPLAY", nullptr);
    }

    std::unique_ptr<SdlBackend> OpenWindow(SdlBackendConfig config = {}) {
        config.painter = [file = WritePicture(folder / "logo.png")](World&, PrimitiveList& primitives) {
            primitives = TestScene(file);
        };
        return SdlBackend::Open(input, std::move(config));
    }

    // Runs frames until the backend asks to quit, at most `limit`.
    int RunUntilQuit(SdlBackend& backend, int limit) {
        RunLoop loop(world, backend);
        int frames = 0;
        while (frames < limit && loop.Frame(backend.FrameSeconds()))
            ++frames;
        return frames;
    }

    void Push(Uint32 type, ScreenPoint designAt, const SdlBackend& backend) {
        const WindowPoint at = backend.CurrentLetterbox().ToWindow(designAt);
        testing_support::PushLeftButton(type, backend.WindowId(), at.x, at.y);
    }

    void Click(ScreenPoint designAt, SdlBackend& backend, RunLoop& loop) {
        Push(SDL_MOUSEBUTTONDOWN, designAt, backend);
        loop.Frame(backend.FrameSeconds());
        Push(SDL_MOUSEBUTTONUP, designAt, backend);
        loop.Frame(backend.FrameSeconds());
    }

    static void PushWindowEvent(Uint8 what, const SdlBackend& backend) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = backend.WindowId();
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    testing_support::XvfbDisplay display;
    std::optional<ScopedEnv> displayName, driver, audio, wayland;
    TempFolder folder;
    ManualWallClock clock{*LocalDateTime::Parse("2024/03/15 09:30:00")};
    World world{clock};
    Input input;
};

} // namespace

TEST_F(SdlWindowTest, AScreenshotShowsTheScenesPictureTextAndButton) {
    SdlBackendConfig config;
    config.screenshotFile = (folder / "shot.png").string();
    config.screenshotFrame = 3;
    auto backend = OpenWindow(config);
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(RunUntilQuit(*backend, 50), 3);
    EXPECT_FALSE(backend->ScreenshotFailed());

    SurfaceHandle shot{IMG_Load(config.screenshotFile.c_str())};
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const Letterbox box = backend->CurrentLetterbox();
    EXPECT_EQ(static_cast<float>(shot->w), box.Area().width + 2 * box.Area().x);

    EXPECT_GE(DistinctColours(shot.get()), 8u);

    const WindowPoint logo = box.ToWindow({picture.x + picture.width / 2, picture.y + picture.height / 2});
    const Pixel red = PixelAt(shot.get(), static_cast<int>(logo.x), static_cast<int>(logo.y));
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);

    // The label's white glyphs on the orange button.
    int textPixels = 0;
    const WindowPoint from = box.ToWindow({button.x, button.y});
    const WindowPoint to = box.ToWindow({button.x + button.width, button.y + button.height});
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const Pixel p = PixelAt(shot.get(), x, y);
            if (p.r > 230 && p.g > 230 && p.b > 230) ++textPixels;
        }
    }
    EXPECT_GT(textPixels, 100);
}

TEST_F(SdlWindowTest, AClickOnTheButtonReachesItsHandlerInDesignPixels) {
    auto backend = OpenWindow();
    ASSERT_NE(backend, nullptr);
    auto& handler = world.CreateGameObject("button").AddComponent<ButtonHandler>(input);
    RunLoop loop(world, *backend);
    loop.Frame(backend->FrameSeconds());

    Click({100.0f, 1100.0f}, *backend, loop); // beside the button
    EXPECT_EQ(handler.clicks, 0);

    const ScreenPoint centre{button.x + button.width / 2, button.y + button.height / 2};
    Click(centre, *backend, loop);
    EXPECT_EQ(handler.clicks, 1);
    ASSERT_TRUE(handler.clickedAt);
    const float windowPixel = 1.0f / backend->CurrentLetterbox().Scale();
    EXPECT_NEAR(handler.clickedAt->x, centre.x, windowPixel);
    EXPECT_NEAR(handler.clickedAt->y, 1280.0f - centre.y, windowPixel);
}

TEST_F(SdlWindowTest, LosingFocusOrMinimisingIsAwayAndClosingIsQuit) {
    auto backend = OpenWindow();
    ASSERT_NE(backend, nullptr);
    backend->PollEvents();
    struct Step {
        Uint8 event;
        bool focus;
    };
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_MINIMIZED, false},
        {SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_RESTORED, false},    {SDL_WINDOWEVENT_FOCUS_GAINED, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.event));
        PushWindowEvent(step.event, *backend);
        backend->PollEvents();
        EXPECT_EQ(backend->HasFocus(), step.focus);
    }

    // A press held while the window loses focus is let go.
    Push(SDL_MOUSEBUTTONDOWN, {300.0f, 300.0f}, *backend);
    backend->PollEvents();
    EXPECT_TRUE(input.PointerHeld());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST, *backend);
    backend->PollEvents();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());

    EXPECT_FALSE(backend->QuitRequested());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE, *backend);
    backend->PollEvents();
    EXPECT_TRUE(backend->QuitRequested());
}

TEST_F(SdlWindowTest, TheProgramSavesAScreenshotAndExits) {
    const std::string environment = "env DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy";
    const auto shot = folder / "program.png";
    const testing_support::GameProgram program;
    const auto run = RunGame(program, environment, "--screenshot " + shot.string() + " --frames 2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SurfaceHandle picture{IMG_Load(shot.c_str())};
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_NEAR(static_cast<double>(picture->h) / picture->w, 1280.0 / 720.0, 0.01);

    EXPECT_EQ(RunGame(program, environment, "--screenshot " + (folder / "no/such/folder.png").string()).exitCode, 1);
}

TEST(SdlBackend, AnUnreachableDisplayEndsWithOneLineNamingHeadlessAndWritesNothing) {
    if (std::filesystem::exists("/tmp/.X11-unix/X4242")) GTEST_SKIP() << "display :4242 exists here";
    const testing_support::GameProgram program;
    const auto run = RunGame(program, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4242", "");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(program.DataFolder()));
}

TEST_F(SdlWindowTest, WithoutASystemMessageBoxTheWindowShowsTheLineUntilTheyAnswer) {
    auto backend = OpenWindow();
    ASSERT_NE(backend, nullptr);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = backend->WindowId();
    SDL_PushEvent(&key);
    backend->ShowMessageInWindow(
        "The save /home/player/.local/share/kelmar2/prefs.sqlite cannot be used: it is in use by another running "
        "copy of the game");
    const auto file = folder / "message.png";
    ASSERT_TRUE(backend->SaveFrame(file.string()));
    // Kept where a maintainer can look at it after the run.
    const auto kept = std::filesystem::path(KELMAR2_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(file, kept / "message.png", std::filesystem::copy_options::overwrite_existing);

    SurfaceHandle shot{IMG_Load(file.c_str())};
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const Letterbox box = backend->CurrentLetterbox();
    const WindowPoint from = box.ToWindow({90.0f, 450.0f});
    const WindowPoint to = box.ToWindow({630.0f, 830.0f});
    int ink = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const Pixel p = PixelAt(shot.get(), x, y);
            ink += p.r < 100 && p.g < 100 && p.b < 100;
        }
    }
    EXPECT_GT(ink, 500); // several lines of dark letters on the light card
}
