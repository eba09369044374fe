#include "engine/backend/Launch.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <cstdlib>
#include <memory>

namespace engine {

namespace {

constexpr int cannotRun = 2;

int RunHeadless(const LaunchOptions& options, const GameSetup& setUp) {
    std::unique_ptr<ManualWallClock> manualClock;
    if (!options.clock.empty()) {
        const auto start = LocalDateTime::Parse(options.clock);
        if (!start) {
            Log::Error("--clock \"{}\" is not a \"yyyy/MM/dd HH:mm:ss\" time", options.clock);
            return cannotRun;
        }
        manualClock = std::make_unique<ManualWallClock>(*start);
    }
    const SystemWallClock systemClock;
    World world(manualClock ? static_cast<const WallClock&>(*manualClock) : systemClock);
    world.GetTime().SetTimeScale(options.timeScale);
    setUp(world, options);

    HeadlessBackend backend;
    HeadlessBackend::WatchSignals();
    RunLoop loop(world, backend, manualClock.get());
    loop.RunHeadless(options.seconds);
    return 0;
}

} // namespace

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int Launch(const LaunchOptions& options, const GameSetup& setUp) {
    if (options.headless && !options.screenshot.empty()) {
        Log::Error("--screenshot needs the window; run without --headless");
        return cannotRun;
    }
    if (options.headless) return RunHeadless(options, setUp);
    if (!DisplayAvailable()) {
        Log::Error("No display found; run with --headless for the game without a window.");
        return cannotRun;
    }
    Log::Error("The window is not available in this build; run with --headless.");
    return cannotRun;
}

} // namespace engine
