/*
 * Drives the real SDL backend in a window on an X server that the fixture holds, and runs the game
 * program as a process of its own. Tests push SDL events, let PollEvents or a RunLoop frame hand
 * them to Input and the world, and then look at the input state or at the pixels of a saved frame.
 * The window's size depends on the display, so positions are given in design pixels and go through
 * the backend's Letterbox. The environment must be set before a window opens, which the fixture's
 * SetUp takes care of.
 */
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/input/Input.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/backend/sdl/XvfbDisplay.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/GameProgram.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// In design pixels from the top left. The scene draws this rect, the handler tests hits against it
// and the tests aim at it, so the three cannot drift apart.
const DesignRect button{160.0f, 900.0f, 400.0f, 120.0f};
const DesignRect picture{100.0f, 200.0f, 240.0f, 120.0f};

// Counts releases of the pointer over the button, as the interface's click would.
class ButtonHandler : public Behaviour {
public:
    // Keeps a reference, so it reads the same Input the backend writes to.
    explicit ButtonHandler(const Input& input) : input(input) {}
    int clicks = 0;
    // In the y-up screen space, and set for hits alone.
    std::optional<ScreenPoint> clickedAt;

protected:
    void Update() override {
        if (!input.PointerUp()) return;
        // The pointer is in the interface's screen space: y up from the bottom.
        const ScreenPoint at = input.PointerPosition();
        // Turned back to y down to compare with the rect: the button's centre, at design y 960,
        // arrives as 320.
        const float top = 1280.0f - at.y;
        if (at.x < button.x || at.x > button.x + button.width || top < button.y || top > button.y + button.height)
            return;
        ++clicks;
        clickedAt = at;
    }

private:
    const Input& input;
};

// A plain red picture of 32 x 16, the same 2:1 shape as the rect it is shown in. Returns the full
// path, which the scene hands on unchanged.
std::string WritePicture(const std::filesystem::path& file) {
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGB(surface->format, 230, 20, 20));
    IMG_SavePNG(surface.get(), file.c_str());
    return file.string();
}

// Lists the primitives from back to front: the background fills the design area and the label
// comes after the button it is written on.
PrimitiveList TestScene(const std::string& pictureFile) {
    TextBlock title;
    title.rect = {0.0f, 400.0f, 720.0f, 200.0f};
    title.runs = {{"开始", {1.0f, 0.85f, 0.2f, 1.0f}}, {"游戏", {0.3f, 1.0f, 0.4f, 1.0f}}};
    title.fontSize = 72.0f;
    title.horizontal = HorizontalAlign::Center;
    title.vertical = VerticalAlign::Middle;
    // Copied to keep the title's centring; rect, runs and size are then replaced.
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

// A 64-pixel panel: rounded corners (clear outside), a 5-pixel brown frame, a cream middle; 16-pixel borders.
std::string WritePanelPicture(const std::filesystem::path& file) {
    // Four bytes a pixel, which the cast to Uint32 below depends on.
    SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    // Smaller than the 16-pixel border, so the whole curve stays within the corner pieces when the
    // picture is sliced.
    const float radius = 14.0f;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Distance inside the rounded outline.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, radius, 64.0f - radius);
            // Clamping to 14..50 gives the nearest point of an inner square, and the outline runs
            // 14 away from it. Pixel (0, 0) is 19.1 from that point, so it is 5.1 outside; pixel
            // (0, 32) is 13.5 away, so 0.5 inside; in the middle the distance is 0 and the value
            // stays at 14.
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, radius, 64.0f - radius);
            const float inside =
                radius - std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            // Adding a half and clamping fades the curve over about one pixel instead of leaving
            // steps.
            const Uint8 alpha = static_cast<Uint8>(std::clamp(inside + 0.5f, 0.0f, 1.0f) * 255.0f);
            // Along a straight side the pixels measure 0.5, 1.5 and so on, so the first five, up
            // to 4.5, belong to the frame.
            const bool frame = inside < 5.0f;
            // The pitch is in bytes and may include padding, so rows are stepped by it and not by
            // the width.
            pixels[y * surface->pitch / 4 + x] = frame ? SDL_MapRGBA(surface->format, 120, 70, 30, alpha)
                                                       : SDL_MapRGBA(surface->format, 250, 240, 215, alpha);
        }
    }
    IMG_SavePNG(surface.get(), file.c_str());
    // Just the file name, as the painter that uses it is given the folder as its root.
    return file.filename().string();
}

// Sets no position or size: a layout group gives the text its place, or the caller does.
engine::Text& AddText(World& world, GameObject& parent, const std::string& name, std::string shown, int size,
                      Color color) {
    auto& text = uitest::MakeRect(world, parent, name).GetGameObject().AddComponent<engine::Text>();
    text.SetText(std::move(shown));
    text.SetFontSize(size);
    text.SetColor(color);
    return text;
}

// Bottom colour to top colour over the text's glyph cells.
void Gradient(engine::Mesh& mesh, Color bottom, Color top) {
    // Needed before vertices[0] is read; a text without glyphs has nothing to colour.
    if (mesh.vertices.empty()) return;
    // The range is measured over the whole mesh first, so all glyphs share one gradient.
    float low = mesh.vertices[0].position.y, high = low;
    for (const auto& vertex : mesh.vertices) {
        low = std::min(low, vertex.position.y);
        high = std::max(high, vertex.position.y);
    }
    for (auto& vertex : mesh.vertices) {
        // Vertices of equal height would divide by zero; they take the bottom colour instead.
        const float t = high > low ? (vertex.position.y - low) / (high - low) : 0.0f;
        vertex.color = engine::Lerp(bottom, top, t);
    }
}

// A thick line through the points, a quad per segment, from one colour to another along it.
void Polyline(engine::Mesh& mesh, const std::vector<Vector2>& points, float halfWidth, Color from, Color to) {
    // Written as i + 1 < size because size - 1 on an empty unsigned size would wrap round. Fewer
    // than two points add nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 a = points[i], b = points[i + 1], d = b - a;
        const float length = std::hypot(d.x, d.y);
        // The direction turned by 90 degrees and cut to half the thickness: d = (100, 100) with a
        // half width of 4 gives about (-2.83, 2.83). Neighbouring points must differ, as the
        // length is the divisor.
        const Vector2 n = Vector2{-d.y, d.x} * (halfWidth / length);
        // The colour advances by the count of points, not by distance: with six points each
        // segment covers a fifth of the way. Its end colour is the next one's start colour, so the
        // line shows no jumps.
        const Color ca = engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(points.size() - 1));
        const Color cb = engine::Lerp(from, to, static_cast<float>(i + 1) / static_cast<float>(points.size() - 1));
        mesh.AddQuad({{a - n, ca, {}}, {a + n, ca, {}}, {b + n, cb, {}}, {b - n, cb, {}}});
    }
}

const Color cream{0.98f, 0.94f, 0.84f, 1.0f};
// About (89, 51, 26) in bytes, which the interface test's isInk is set to find.
const Color ink{0.35f, 0.2f, 0.1f, 1.0f};

// The interface the pages are made of, on a dark screen: a sliced panel holding an outlined title and
// wrapped Chinese and English texts in a column that fits them, a gradient number and a polyline below.
// Returns the panel.
RectTransform& BuildInterfaceScene(World& world) {
    GameObject& canvas = uitest::MakeCanvas(world, "Canvas").GetGameObject();
    // Created first so that it lies behind the rest.
    auto& back = uitest::MakeImage(world, canvas, "back");
    back.Rect().Stretch();
    back.SetColor({0.1f, 0.15f, 0.3f, 1.0f});

    // The height of 100 is merely a start: the fitter below replaces it with what the column
    // needs, around a centre that stays 280 above the middle of the screen.
    auto& panel = uitest::MakeImage(world, canvas, "panel", {0, 280}, {560, 100});
    panel.SetSprite("panel");
    panel.SetType(engine::ImageType::Sliced);
    auto& column = panel.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {36, 36, 28, 36};
    column.spacing = 18;
    // The group sets its children's sizes, so the wrapped texts get the column's width and break
    // their lines to it.
    column.childControlWidth = column.childControlHeight = column.childForceExpandWidth = true;
    panel.GetGameObject().AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::Preferred;

    GameObject& body = panel.GetGameObject();
    auto& title = AddText(world, body, "title", "每日任务", 44, {1.0f, 1.0f, 1.0f, 1.0f});
    title.SetAlignment(engine::TextAnchor::UpperCenter);
    auto& outline = title.GetGameObject().AddComponent<engine::Shadow>();
    // Dark brown copies around white glyphs; the interface test counts both colours.
    outline.style = engine::ShadowStyle::Outline8;
    outline.effectColor = {0.45f, 0.2f, 0.05f, 1.0f};
    outline.effectDistance = {2, 2};
    AddText(world, body, "chinese", "完成全部每日任务就可以领取丰厚的奖励，记得每天都来看看哦！任务会在每天零点刷新。",
            30, ink)
        .SetWrap(true);
    AddText(world, body, "english",
            "Finish every daily task to earn a <color=#d04010>generous reward</color>. Tasks refresh at midnight, "
            "so come back tomorrow for more.",
            28, ink)
        .SetWrap(true);

    // A child of the canvas, outside the column, so it sets its own size and place. Its rect
    // covers design y 745..835.
    auto& coins = AddText(world, canvas, "coins", "金币 +12,345", 64, {1, 1, 1, 1});
    coins.Rect().SetSizeDelta({560, 90});
    coins.Rect().SetAnchoredPosition({0, -150});
    coins.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text is white, but the modifier gives each vertex of its mesh a new colour, yellow at
    // the bottom and red at the top.
    coins.SetVertexModifier([](engine::Mesh& mesh) {
        Gradient(mesh, {1.0f, 0.85f, 0.1f, 1.0f}, {0.9f, 0.1f, 0.05f, 1.0f});
    });

    auto& chart = uitest::MakeImage(world, canvas, "chart", {0, -400}, {560, 200});
    // The hook fills the image's mesh with the line. Points count from the middle of the rect with
    // y up, so the first, (-260, -80), lands at design (100, 1120).
    chart.SetPopulateHook([](const engine::Graphic&, engine::Mesh& mesh) {
        Polyline(mesh, {{-260, -80}, {-160, 20}, {-60, -30}, {40, 70}, {140, 0}, {260, 90}}, 4.0f,
                 {0.2f, 0.9f, 0.4f, 1.0f}, {0.2f, 0.8f, 1.0f, 1.0f});
    });
    // Handed back because the panel's height is known only after the layout has run.
    return panel.Rect();
}

// A game that wrongly opens its window anyway is stopped rather than left to hang the test.
testing_support::ProgramRun RunGame(const testing_support::GameProgram& program, const std::string& environment,
                                    const std::string& arguments) {
    // The environment is an env command of its own, so the chain reads timeout, env, program.
    // After 60 seconds timeout ends the program, and the exit code tells the test that it failed.
    return program.Run(arguments, "timeout 60 " + environment);
}

// Gives each test a display, a folder, a world and an Input of its own. A test's backend is a
// local variable, so it goes before these members do.
class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running at all.
        if (!display.Started()) GTEST_SKIP() << "no X server could start here (" << display.Failure() << ")";
        // SDL reads these when it starts up, so they must be in place before a window is opened.
        // The dummy audio driver spares the tests a sound device.
        displayName.emplace("DISPLAY", display.Name().c_str());
        driver.emplace("SDL_VIDEODRIVER", "x11");
        audio.emplace("SDL_AUDIODRIVER", "dummy");
        wayland.emplace("WAYLAND_DISPLAY", nullptr);
    }

    std::unique_ptr<SdlBackend> OpenWindow(SdlBackendConfig config = {}) {
        // Overrides a painter in the config passed in. The picture is written once, when the
        // lambda is made, and its path is kept inside; the scene is then built anew for each call.
        config.painter = [file = WritePicture(folder / "logo.png")](World&, PrimitiveList& primitives) {
            primitives = TestScene(file);
        };
        return SdlBackend::Open(input, std::move(config));
    }

    // Runs frames until the backend asks to quit, at most `limit`.
    int RunUntilQuit(SdlBackend& backend, int limit) {
        RunLoop loop(world, backend);
        int frames = 0;
        // The call that returns false is not counted, so a result equal to the limit means that
        // the backend did not ask to quit.
        while (frames < limit && loop.Frame(backend.FrameSeconds()))
            ++frames;
        return frames;
    }

    void Push(Uint32 type, ScreenPoint designAt, const SdlBackend& backend) {
        // The event carries window coordinates, as a real mouse would, so the backend's mapping
        // back to design pixels is tested too.
        const WindowPoint at = backend.CurrentLetterbox().ToWindow(designAt);
        testing_support::PushLeftButton(type, backend.WindowId(), at.x, at.y);
    }

    // Press and release go into separate frames, so the world sees the button held before it sees
    // it let go. A handler that waits for PointerUp answers in the second frame.
    void Click(ScreenPoint designAt, SdlBackend& backend, RunLoop& loop) {
        Push(SDL_MOUSEBUTTONDOWN, designAt, backend);
        loop.Frame(backend.FrameSeconds());
        Push(SDL_MOUSEBUTTONUP, designAt, backend);
        loop.Frame(backend.FrameSeconds());
    }

    // Queues the event; it takes effect with the next PollEvents or frame.
    static void PushWindowEvent(Uint8 what, const SdlBackend& backend) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = backend.WindowId();
        event.window.event = what;
        SDL_PushEvent(&event);
    }

    // Declared first and so destroyed last: the variables that point at the display are put back
    // before it goes.
    testing_support::XvfbDisplay display;
    // Optional because the values exist only once the display has started; SetUp fills them in.
    std::optional<ScopedEnv> displayName, driver, audio, wayland;
    TempFolder folder;
    // A fixed time, so that nothing the world shows depends on the day of the run. It stands
    // before the world, which is built with it.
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
    // The limit of 50 ends the run if the screenshot never asks to quit.
    EXPECT_EQ(RunUntilQuit(*backend, 50), 3);
    EXPECT_FALSE(backend->ScreenshotFailed());

    SurfaceHandle shot{IMG_Load(config.screenshotFile.c_str())};
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const Letterbox box = backend->CurrentLetterbox();
    // The picture covers the whole window, the design area and both bars.
    EXPECT_EQ(static_cast<float>(shot->w), box.Area().width + 2 * box.Area().x);

    // A blank or half-painted frame would not reach eight colours.
    EXPECT_GE(DistinctColours(shot.get()), 8u);

    const WindowPoint logo = box.ToWindow({picture.x + picture.width / 2, picture.y + picture.height / 2});
    // The centre of the picture, far from its edges, where scaling cannot mix in the background.
    const Pixel red = PixelAt(shot.get(), static_cast<int>(logo.x), static_cast<int>(logo.y));
    EXPECT_GT(red.r, 200);
    EXPECT_LT(red.g, 60);

    // The label's white glyphs on the orange button.
    int textPixels = 0;
    // The button's corners in window pixels bound the search, which leaves out the rest of the
    // scene.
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

    // Left of the button's edge at 160 and below its end at 1020.
    Click({100.0f, 1100.0f}, *backend, loop); // beside the button
    EXPECT_EQ(handler.clicks, 0);

    const ScreenPoint centre{button.x + button.width / 2, button.y + button.height / 2};
    Click(centre, *backend, loop);
    EXPECT_EQ(handler.clicks, 1);
    ASSERT_TRUE(handler.clickedAt);
    // The size of one window pixel in design units, for instance 2 at a scale of 0.5. A click
    // falls on a whole window pixel, so its design position can be off by that much.
    const float windowPixel = 1.0f / backend->CurrentLetterbox().Scale();
    EXPECT_NEAR(handler.clickedAt->x, centre.x, windowPixel);
    // Reported with y up: 1280 - 960 = 320.
    EXPECT_NEAR(handler.clickedAt->y, 1280.0f - centre.y, windowPixel);
}

// A desktop window that only lost the keyboard to another plays on; minimised or hidden, the player has left.
TEST_F(SdlWindowTest, MinimisingOrHidingIsAwayLosingTheKeyboardIsNotAndClosingIsQuit) {
    auto backend = OpenWindow();
    ASSERT_NE(backend, nullptr);
    // Takes in the events that opening the window caused, so they cannot mix with the steps.
    backend->PollEvents();
    struct Step {
        Uint8 event;
        bool focus;
    };
    // The steps build on each other. Losing the keyboard while minimised changes nothing, and
    // gaining it while hidden does not bring the player back: RESTORED or SHOWN has to come.
    const Step steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, true},    {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_MINIMIZED, false},
        {SDL_WINDOWEVENT_FOCUS_LOST, false},   {SDL_WINDOWEVENT_RESTORED, true},     {SDL_WINDOWEVENT_HIDDEN, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false}, {SDL_WINDOWEVENT_SHOWN, true},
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
    // Reported as a release in the same poll, so whatever followed the press sees its end.
    EXPECT_TRUE(input.PointerUp());
    EXPECT_FALSE(input.PointerHeld());

    // Checked before the close event, to show that none of the steps above counted as quitting.
    EXPECT_FALSE(backend->QuitRequested());
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE, *backend);
    backend->PollEvents();
    EXPECT_TRUE(backend->QuitRequested());
}

TEST_F(SdlWindowTest, TheMouseLeavingTheWindowTakesThePointerOffScreen) {
    auto backend = OpenWindow();
    ASSERT_NE(backend, nullptr);
    backend->PollEvents();
    // Without this the pointer would rest at its last place and keep whatever lies there hovered.
    PushWindowEvent(SDL_WINDOWEVENT_LEAVE, *backend);
    backend->PollEvents();
    EXPECT_LT(input.PointerPosition().x, 0.0f);
    EXPECT_LT(input.PointerPosition().y, 0.0f);
    EXPECT_FALSE(input.PointerHeld());
}

TEST_F(SdlWindowTest, AnInterfaceSceneShowsSlicedPanelsWrappedTextsAndMeshes) {
    SpriteAtlas atlas;
    // The size matches the written picture, and the file is a bare name below the folder the
    // painter gets.
    Sprite panel{"panel", {64, 64}, {}, WritePanelPicture(folder / "panel.png")};
    // Wider than the 14-pixel curve and the 5-pixel frame, so both stay unstretched.
    panel.border = {16, 16, 16, 16};
    atlas.Add(panel);
    SdlBackendConfig config;
    // Paints the world's own draw items, so the backend is opened here directly: OpenWindow would
    // put the fixed scene in their place.
    config.painter = DrawListFramePainter(folder.Path());
    auto backend = SdlBackend::Open(input, std::move(config));
    ASSERT_NE(backend, nullptr);
    // Installed before the scene is built and run.
    InstallUi(world, nullptr);
    const RectTransform& panelRect = BuildInterfaceScene(world);
    RunLoop loop(world, *backend);
    // By the third frame the panel has the height its texts ask for, which is read below.
    for (int frame = 0; frame < 3; ++frame)
        loop.Frame(backend->FrameSeconds());

    const auto file = folder / "interface.png";
    ASSERT_TRUE(backend->SaveFrame(file.string()));
    const std::filesystem::path kept = std::filesystem::path(KELMAR2_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(kept);
    // The temporary folder goes with the test, so a copy is kept in the build folder. Overwriting
    // lets the test run again without an exception.
    std::filesystem::copy_file(file, kept / "engine-interface.png", std::filesystem::copy_options::overwrite_existing);
    SurfaceHandle shot{IMG_Load(file.c_str())};
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    const Letterbox box = backend->CurrentLetterbox();
    // Takes design pixels, so the checks below hold for any window size.
    const auto at = [&](float x, float y) {
        const WindowPoint p = box.ToWindow({x, y});
        return PixelAt(shot.get(), static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Samples once per design pixel, not per window pixel. In a smaller window some pixels are
    // read twice, but the counts keep about the same size.
    const auto count = [&](DesignRect area, auto matches) {
        int found = 0;
        for (float y = area.y; y < area.y + area.height; y += 1.0f) {
            for (float x = area.x; x < area.x + area.width; x += 1.0f)
                found += matches(at(x, y));
        }
        return found;
    };

    // The panel (design x 80..640) grew down from its top to hold its column.
    const float panelHeight = panelRect.Size().y;
    EXPECT_GT(panelHeight, 300.0f) << "title, four or more wrapped lines and padding";
    // The panel's centre lies at design y 640 - 280 = 360; a height of 400 would give 160..560.
    const float top = 640.0f - 280.0f - panelHeight / 2.0f, bottom = top + panelHeight;
    const auto isBack = [](Pixel p) { return p.b > p.r + 40; };
    const auto isCream = [](Pixel p) { return p.r > 230 && p.g > 220 && p.b > 190; };
    const auto isFrame = [](Pixel p) { return p.r > 90 && p.r < 150 && p.g < 100 && p.b < 60; };
    EXPECT_TRUE(isBack(at(81.0f, top + 1.0f))) << "a rounded corner is clear";
    // Two pixels in from the panel's left edge at 80, within the 5-pixel frame.
    EXPECT_TRUE(isFrame(at(82.0f, (top + bottom) / 2.0f))) << "the frame on the left edge";
    // Sixteen pixels in. Stretched whole, 64 pixels across 560 would widen the frame to 5 * 8.75,
    // about 44, and this spot would be brown.
    EXPECT_TRUE(isCream(at(96.0f, (top + bottom) / 2.0f))) << "a 5-pixel frame, not one stretched to 44";
    EXPECT_TRUE(isCream(at(360.0f, bottom - 20.0f)));

    // Wrapped texts stay inside the panel's padded column.
    const auto isInk = [](Pixel p) { return p.r < 140 && p.r > 50 && p.g < 90 && p.b < 60; };
    // The strip is x 86..114. It starts past the frame, whose brown would pass for ink as well,
    // and ends before the padding does; starting 90 below the top keeps the title out.
    EXPECT_EQ(count({80.0f + 6.0f, top + 90.0f, 28.0f, panelHeight - 130.0f}, isInk), 0)
        << "nothing in the left padding";
    // The same strip mirrored, x 606..634, ending just before the frame on the right.
    EXPECT_EQ(count({640.0f - 34.0f, top + 90.0f, 28.0f, panelHeight - 130.0f}, isInk), 0) << "nor the right";

    // The title's outline: dark brown around white glyphs.
    const auto isWhite = [](Pixel p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    const auto isOutline = [](Pixel p) { return p.r > 90 && p.r < 140 && p.g > 30 && p.g < 70 && p.b < 30; };
    // The band 24..84 below the panel's top holds the title.
    EXPECT_GT(count({200.0f, top + 24.0f, 320.0f, 60.0f}, isWhite), 200);
    EXPECT_GT(count({200.0f, top + 24.0f, 320.0f, 60.0f}, isOutline), 200);

    // The number's gradient: red at the top of its glyphs, yellow at the bottom.
    const float coinsTop = 640.0f + 150.0f - 45.0f;
    const auto isRed = [](Pixel p) { return p.r > 180 && p.g < 90; };
    const auto isYellow = [](Pixel p) { return p.r > 200 && p.g > 170 && p.b < 90; };
    // The rect is 90 high: red is looked for in its upper 40 and yellow in its lower 40. The mixed
    // colours between them are left unchecked.
    EXPECT_GT(count({80.0f, coinsTop, 560.0f, 40.0f}, isRed), 100);
    EXPECT_EQ(count({80.0f, coinsTop, 560.0f, 30.0f}, isYellow), 0);
    EXPECT_GT(count({80.0f, coinsTop + 50.0f, 560.0f, 40.0f}, isYellow), 100);

    // The polyline's body, green at its start and blue at its end.
    const auto isGreen = [](Pixel p) { return p.g > 180 && p.r < 100 && p.b < 150; };
    const auto isBlue = [](Pixel p) { return p.b > 200 && p.g > 150 && p.r < 100; };
    // Halfway along the second and last points' ends the line is easy to name: this one is (-210,
    // -30) from the chart's centre, midway between its first two points.
    EXPECT_TRUE(isGreen(at(360.0f - 210.0f, 640.0f + 400.0f + 30.0f)));
    // (200, 45) from the chart's centre, midway along the last segment and nine tenths of the way
    // to blue.
    EXPECT_TRUE(isBlue(at(360.0f + 200.0f, 640.0f + 400.0f - 45.0f)));
}

TEST_F(SdlWindowTest, TheProgramSavesAScreenshotAndExits) {
    // Passed on the command line, so the program is told which display and drivers to use whatever
    // it inherits.
    const std::string environment = "env DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy";
    const auto shot = folder / "program.png";
    const testing_support::GameProgram program;
    const auto run = RunGame(program, environment, "--screenshot " + shot.string() + " --frames 2");
    // Fatal, with the program's output, since there is no picture to load after a failed run.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SurfaceHandle picture{IMG_Load(shot.c_str())};
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    // The window opens in the design's shape, give or take the rounding to whole pixels.
    EXPECT_NEAR(static_cast<double>(picture->h) / picture->w, 1280.0 / 720.0, 0.01);

    // The folder does not exist, so the picture cannot be written, and the exit code has to say
    // so.
    EXPECT_EQ(RunGame(program, environment, "--screenshot " + (folder / "no/such/folder.png").string()).exitCode, 1);
}

// Stands outside the fixture, as it needs a display that is not there.
TEST(SdlBackend, AnUnreachableDisplayEndsWithOneLineNamingHeadlessAndWritesNothing) {
    // An X server listens on a socket of this name; if there is one, the display could be reached
    // and the test would mean nothing.
    if (std::filesystem::exists("/tmp/.X11-unix/X4242")) GTEST_SKIP() << "display :4242 exists here";
    const testing_support::GameProgram program;
    // Both variables are removed so that SDL cannot turn to another display or driver named there.
    const auto run = RunGame(program, "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:4242", "");
    // Differs from the 1 of a failed screenshot, so a caller can tell the two apart.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    // The display is tried before anything is stored: a failed start leaves no data folder behind.
    EXPECT_FALSE(std::filesystem::exists(program.DataFolder()));
}

TEST_F(SdlWindowTest, TheWindowShowsWhyTheGameCannotGoOnUntilTheyAnswer) {
    auto backend = OpenWindow();
    ASSERT_NE(backend, nullptr);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = backend->WindowId();
    // Queued before the message is shown. That call waits for an answer, and the key already lying
    // there lets it return.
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
    // An area well inside the card, in design pixels 90..630 by 450..830, so that the dark
    // surroundings do not count as letters.
    const WindowPoint from = box.ToWindow({90.0f, 450.0f});
    const WindowPoint to = box.ToWindow({630.0f, 830.0f});
    int ink = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) {
            const Pixel p = PixelAt(shot.get(), x, y);
            // Adds one for each pixel that is dark in all three channels.
            ink += p.r < 100 && p.g < 100 && p.b < 100;
        }
    }
    EXPECT_GT(ink, 500); // several lines of dark letters on the light card
}

TEST_F(SdlWindowTest, TypingReachesTheTextOnlyWhileAskedForAndThenTakesTheWindowsKeys) {
    auto backend = OpenWindow();
    ASSERT_NE(backend, nullptr);
    // SDL's own handle for the window, needed to read its flags.
    SDL_Window* window = SDL_GetWindowFromID(backend->WindowId());
    // The desktop flag is made of more than one bit, and any of them set counts as full screen.
    const auto fullScreen = [window] { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; };
    backend->PollEvents();
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no input method until a field asks";
    // Text that arrives while no field has asked for it must be dropped, not saved up for the next
    // one.
    testing_support::PushText(backend->WindowId(), "x");
    backend->PollEvents();
    EXPECT_TRUE(input.Text().Edits().empty());

    input.Text().Start();
    // Start records the wish; the next poll passes it on to SDL.
    backend->PollEvents();
    EXPECT_TRUE(SDL_IsTextInputActive());
    testing_support::PushText(backend->WindowId(), "李");
    testing_support::PushKey(backend->WindowId(), SDLK_BACKSPACE);
    testing_support::PushKey(backend->WindowId(), SDLK_F11);
    testing_support::PushKey(backend->WindowId(), SDLK_RETURN);
    testing_support::PushComposition(backend->WindowId(), "ni");
    // Five events in one poll. The text, Backspace and Enter become edits in the order they came,
    // the unfinished composition is kept apart from them, and F11 gives neither an edit nor a
    // change of window.
    backend->PollEvents();
    const auto& edits = input.Text().Edits();
    ASSERT_EQ(edits.size(), 3u);
    EXPECT_EQ(edits[0].text, "李");
    EXPECT_EQ(edits[1].key, TextKey::Backspace);
    EXPECT_EQ(edits[2].key, TextKey::Enter);
    EXPECT_EQ(input.Text().Composition(), "ni");
    EXPECT_FALSE(fullScreen()) << "F11 is the field's while it takes typing";

    input.Text().Stop();
    // As with Start, Stop reaches SDL with the next poll, and only after it is F11 pressed again.
    backend->PollEvents();
    EXPECT_FALSE(SDL_IsTextInputActive());
    testing_support::PushKey(backend->WindowId(), SDLK_F11);
    backend->PollEvents();
    EXPECT_TRUE(fullScreen()) << "the window's key again";
}
