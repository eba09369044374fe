/*
 * Picks a headless or a windowed run from the options and returns its exit code. The headless
 * route builds clock, world, audio and loop here, while the windowed route leaves that to
 * WindowedRun and steps it until Frame returns false.
 */
#include "engine/backend/Launch.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/backend/WindowedRun.h"
#include "engine/components/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Log.h"
#include "engine/platform/ProgramExit.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <cstdlib>
#include <memory>

namespace engine {

std::unique_ptr<ManualWallClock> ManualClockFor(const LaunchOptions& options) {
    return options.clock ? std::make_unique<ManualWallClock>(*options.clock) : nullptr;
}

namespace {

int RunHeadless(const LaunchOptions& options, const GameSetup& setUp) {
    // Both clocks are declared before the world, which is given a reference to one of them, so
    // they are destroyed after it.
    const auto manualClock = ManualClockFor(options);
    const SystemWallClock systemClock;
    Input input; // nothing feeds it without a window; it outlives the world, whose fields let it go as they go
    World world(manualClock ? static_cast<const WallClock&>(*manualClock) : systemClock);
    world.GetTime().SetRunSpeed(options.timeScale);
    // Run speed and audio are in place before setUp, which loads the first scene.
    AudioSystem::Install(world, MakeHeadlessAudio(options.resourcesDir));
    setUp(world, options, input);

    HeadlessBackend backend;
    HeadlessBackend::WatchSignals();
    RunLoop loop(world, backend, manualClock.get());
    // Without seconds the run lasts until something asks it to quit. The function passed in holds
    // the loop while web requests are in flight.
    loop.RunHeadless(options.seconds, [] { return DefaultHttpClient().InFlight() > 0; });
    return ProgramExit::ExitCode();
}

int RunWindowed(const LaunchOptions& options, const GameSetup& setUp, const WindowExtras& extras) {
    const auto run = WindowedRun::Open(options, setUp, extras);
    if (!run) return ProgramExit::Refused;
    while (run->Frame()) {
    }
    return run->ExitCode();
}

} // namespace

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
}

int Launch(const LaunchOptions& options, const GameSetup& setUp, const WindowExtras& extras) {
    ProgramExit::Clear();
    // Tested before the display, since a headless run needs none.
    if (options.headless) return RunHeadless(options, setUp);
    if (!DisplayAvailable()) {
        Log::Error("No display found; run with --headless for the game without a window.");
        return ProgramExit::Refused;
    }
    return RunWindowed(options, setUp, extras);
}

} // namespace engine
