#include "engine/backend/Launch.h"

#include "engine/audio/SdlMixerAudioBackend.h"

#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/components/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/res/TextResources.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

namespace {

constexpr int cannotRun = 2;

// Nothing when --clock is not a valid time (logged); a null clock when none was asked for.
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

std::filesystem::path ConfiguredFont(const LaunchOptions& options) {
    const std::filesystem::path root = ResourcesRoot(options);
    const Settings settings = Settings::Load(root / "settings.json", Settings::UserFile(options.settingsFile));
    return settings.GetString("fonts.cjk");
}

std::unique_ptr<AudioBackend> WindowAudio(const std::filesystem::path& root) {
    ClipLengths lengths;
    lengths.LoadFile(root / "sound" / "lengths.json");
    return OpenWindowAudio(root, std::move(lengths));
}

int RunWindowed(const LaunchOptions& options, const GameSetup& setUp, const WindowExtras& extras) {
    auto manualClock = ManualClockFor(options);
    if (!manualClock) return cannotRun;
    Input input;
    SdlBackendConfig config;
    config.fontFile = ConfiguredFont(options);
    config.painter = DrawListFramePainter(ResourcesRoot(options));
    config.screenshotFile = options.screenshot;
    config.screenshotFrame = options.screenshotFrames;
    config.advertSecondsLeft = extras.advertSecondsLeft;
    auto backend = SdlBackend::Open(input, std::move(config));
    if (!backend) return cannotRun;

    const SystemWallClock systemClock;
    World world(*manualClock ? static_cast<const WallClock&>(**manualClock) : systemClock);
    AudioSystem::Install(world, WindowAudio(ResourcesRoot(options)));
    setUp(world, options, input);
    RunLoop loop(world, *backend, manualClock->get());
    while (loop.Frame(backend->FrameSeconds())) {
    }
    world.Quit();
    return backend->ScreenshotFailed() ? 1 : 0;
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
