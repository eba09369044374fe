#include "engine/backend/WindowedRun.h"

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/components/AudioSystem.h"
#include "engine/platform/Settings.h"
#include "engine/res/TextResources.h"

#include <filesystem>

namespace engine {

namespace {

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

} // namespace

WindowedRun::WindowedRun(std::unique_ptr<ManualWallClock> manualClock) : manualClock(std::move(manualClock)) {}

WindowedRun::~WindowedRun() {
    if (world) world->Quit();
}

std::unique_ptr<WindowedRun> WindowedRun::Open(const LaunchOptions& options, const GameSetup& setUp,
                                               const WindowExtras& extras) {
    auto manualClock = ManualClockFor(options);
    if (!manualClock) return nullptr;
    std::unique_ptr<WindowedRun> run(new WindowedRun(std::move(*manualClock)));
    SdlBackendConfig config;
    config.fontFile = ConfiguredFont(options);
    config.painter = DrawListFramePainter(ResourcesRoot(options));
    config.screenshotFile = options.screenshot;
    config.screenshotFrame = options.screenshotFrames;
    config.advertSecondsLeft = extras.advertSecondsLeft;
    run->backend = SdlBackend::Open(run->input, std::move(config));
    if (!run->backend) return nullptr;

    const WallClock& clock = run->manualClock ? static_cast<const WallClock&>(*run->manualClock) : run->systemClock;
    run->world.emplace(clock);
    AudioSystem::Install(*run->world, WindowAudio(ResourcesRoot(options)));
    setUp(*run->world, options, run->input);
    run->loop.emplace(*run->world, *run->backend, run->manualClock.get());
    return run;
}

bool WindowedRun::Frame() {
    return loop->Frame(backend->FrameSeconds());
}

} // namespace engine
