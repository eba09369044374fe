#pragma once
// WindowTest: a test fixture for the game in a real window on a private X server (skipped where none starts):
// the shipped settings pinned to no configuration server and a host that clears the gate, a save and settings of
// its own, the process state reset around it.
// - OpenDesktopGame opens the desktop game in the window as `game` and `run`; both go before the process state
//   is reset.
// - RunUntil runs frames until `done` (at most 600); ClickOn presses and releases the left button on the centre
//   of a graphic as the window draws it; ClickOnDrawn on the centre of all an object draws (a figure, a bubble, a
//   star); ClickAt on a point of the design screen (lower-left origin, y up). DrawnArea is where, in window
//   pixels, the window draws a graphic.
// - Frames runs a number of frames; Wait runs about `seconds` of real frames.
// - EnterMainScene starts the game from its loading screen as a player does; EnterWithTheHeadlessPlayer lets the
//   headless player start it, as the game's own --headless run does, and settles 90 frames in the main scene.
// - Show opens a page by name and runs until its opening animation has ended.
// - Screenshot saves what the window shows, keeps a copy in <build>/screenshots/ and reads it back.
// - StorePastTheTutorial writes a save past the tutorial with today's sign-in claimed: no lesson or page covers
//   the floor when the game starts.
#include "app/DesktopGame.h"
#include "engine/backend/Launch.h"
#include "engine/backend/WindowedRun.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/math/Vector.h"
#include "tests/engine/backend/sdl/XvfbDisplay.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include "ui/pages/PageArgs.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Graphic;
} // namespace engine
class PageBase;

class WindowTest : public testing::Test {
protected:
    static constexpr int MaxFrames = 600;

    void SetUp() override;
    void TearDown() override;

    // False when the window does not open.
    bool OpenDesktopGame();
    bool RunUntil(engine::WindowedRun& run, const std::function<bool()>& done);
    bool Frames(engine::WindowedRun& run, int count);
    void Wait(engine::WindowedRun& run, double seconds);
    // False when the graphic is not drawn.
    bool ClickOn(engine::WindowedRun& run, const engine::Graphic& graphic);
    std::optional<engine::WindowArea> DrawnArea(engine::WindowedRun& run, const engine::Graphic& graphic);
    bool ClickOnDrawn(engine::WindowedRun& run, const engine::GameObject& object);
    bool ClickAt(engine::WindowedRun& run, engine::Vector2 at);
    // Presses the loading screen's start button and runs until the main scene has faded in.
    bool EnterMainScene(engine::WindowedRun& run);
    bool EnterWithTheHeadlessPlayer(engine::WindowedRun& run);
    PageBase* Show(engine::WindowedRun& run, std::string_view name, PageArgs args = {});
    engine::SurfaceHandle Screenshot(engine::WindowedRun& run, const std::string& name);
    void StorePastTheTutorial();

    testing_support::XvfbDisplay display;
    std::optional<testing_support::ScopedEnv> displayName, driver, audio, wayland;
    testing_support::TempFolder folder;
    engine::LaunchOptions options;
    std::optional<DesktopGame> game;
    std::unique_ptr<engine::WindowedRun> run; // declared after the game: it goes first
};
