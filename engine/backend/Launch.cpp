#include "engine/backend/Launch.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/backend/WindowedRun.h"
#include "engine/components/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/res/TextResources.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <cstdlib>
#include <memory>
#include <optional>

namespace engine {

std::optional<std::unique_ptr<ManualWallClock>> ManualClockFor(const LaunchOptions& options) {
    if (options.clock.empty()) return std::unique_ptr<ManualWallClock>();
    const auto start = LocalDateTime::Parse(options.clock);
    if (!start) {
        Log::Error("--clock \"{}\" is not a \"yyyy/MM/dd HH:mm:ss\" time", options.clock);
        return std::nullopt;
    }
    return std::make_unique<ManualWallClock>(*start);
}

std::filesystem::path ResourcesRoot(const LaunchOptions& options) {
    return options.resourcesDir.empty() ? TextResources::FindDefaultRoot()
                                        : std::filesystem::path(options.resourcesDir);
}

namespace {

constexpr int cannotRun = 2;

int RunHeadless(const LaunchOptions& options, const GameSetup& setUp) {
    auto manualClock = ManualClockFor(options);
    if (!manualClock) return cannotRun;
    const SystemWallClock systemClock;
    World world(*manualClock ? static_cast<const WallClock&>(**manualClock) : systemClock);
    world.GetTime().SetTimeScale(options.timeScale);
    Input input; // nothing feeds it without a window
    AudioSystem::Install(world, MakeHeadlessAudio(ResourcesRoot(options)));
    setUp(world, options, input);

    HeadlessBackend backend;
    HeadlessBackend::WatchSignals();
    RunLoop loop(world, backend, manualClock->get());
    loop.RunHeadless(options.seconds);
    return 0;
}

int RunWindowed(const LaunchOptions& options, const GameSetup& setUp, const WindowExtras& extras) {
    const auto run = WindowedRun::Open(options, setUp, extras);
    if (!run) return cannotRun;
    while (run->Frame()) {
    }
    return run->ExitCode();
}

} // namespace

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int Launch(const LaunchOptions& options, const GameSetup& setUp, const WindowExtras& extras) {
    if (options.headless && !options.screenshot.empty()) {
        Log::Error("--screenshot needs the window; run without --headless");
        return cannotRun;
    }
    if (options.headless) return RunHeadless(options, setUp);
    if (!DisplayAvailable()) {
        Log::Error("No display found; run with --headless for the game without a window.");
        return cannotRun;
    }
    return RunWindowed(options, setUp, extras);
}

} // namespace engine
