#pragma once
// WindowedRun: the game in its window, run a frame at a time by whoever holds it (Launch, until the window closes).
// - Open makes the SdlBackend as the options and extras ask (the font, the draw list of the resources folder, the
//   screenshot, the advert card, the way to show a refusal), then the world on the system clock or the manual one
//   `clock` asks for, with the window's sound, and lets `setUp` fill it. Nothing (logged) when no window opens.
// - Frame runs one frame as long as the last one really took; false once the window or the game asked to quit.
//   When the game refused to go on, the window shows the refusal's line first, once (a screenshot run, with
//   nobody to read it, ends at once).
// - Going away tells the world to quit.
#include "engine/backend/Launch.h"
#include "engine/backend/RunLoop.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <memory>
#include <optional>

namespace engine {

class WindowedRun {
public:
    static std::unique_ptr<WindowedRun> Open(const LaunchOptions& options, const GameSetup& setUp,
                                             const WindowExtras& extras = {});
    ~WindowedRun();
    WindowedRun(const WindowedRun&) = delete;
    WindowedRun& operator=(const WindowedRun&) = delete;

    bool Frame();
    // The process exit code: the game's own (ProgramExit) when it ended the run, else 1 when the screenshot asked
    // for could not be saved, else 0.
    int ExitCode() const;

    World& GetWorld() { return *world; }
    SdlBackend& Window() { return *backend; }

private:
    explicit WindowedRun(std::unique_ptr<ManualWallClock> manualClock);

    Input input;
    std::unique_ptr<ManualWallClock> manualClock;
    SystemWallClock systemClock;
    std::unique_ptr<SdlBackend> backend;
    std::optional<World> world;
    std::optional<RunLoop> loop;
    bool refusalShown = false;
    bool takesScreenshot = false;
};

} // namespace engine
