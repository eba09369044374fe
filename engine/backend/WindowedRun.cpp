/*
 * Builds a windowed game step by step and then runs it frame by frame. Open makes the backend
 * first, since without a window there is nothing to run, then the world on its clock, the sound,
 * the game's own content and last the loop, which holds references to the world and the backend.
 * Frame and ExitCode need a run that Open has returned.
 */
#include "engine/backend/WindowedRun.h"

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/backend/QuitSignals.h"
#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/components/AudioSystem.h"
#include "engine/platform/ProgramExit.h"

#include <filesystem>

namespace engine {

namespace {

std::unique_ptr<AudioBackend> WindowAudio(const std::filesystem::path& root) {
    ClipLengths lengths;
    lengths.LoadFile(root / "sound" / "lengths.json");
    return OpenWindowAudio(root, std::move(lengths));
}

} // namespace

WindowedRun::WindowedRun(std::unique_ptr<ManualWallClock> manualClock) : manualClock(std::move(manualClock)) {}

WindowedRun::~WindowedRun() {
    // The world is still empty when Open gave up because no window opened.
    if (world) world->Quit();
}

std::unique_ptr<WindowedRun> WindowedRun::Open(const LaunchOptions& options, const GameSetup& setUp,
                                               const WindowExtras& extras) {
    std::unique_ptr<WindowedRun> run(new WindowedRun(ManualClockFor(options)));
    run->takesScreenshot = !options.screenshot.empty();
    // Before SDL starts, so that its own handlers of SIGINT and SIGTERM stay out and SIGHUP quits as they do.
    QuitSignals::Watch();
    SdlBackendConfig config;
    config.fontFile = extras.fontFile;
    config.painter = DrawListFramePainter(options.resourcesDir);
    config.screenshotFile = options.screenshot;
    config.screenshotFrame = options.screenshotFrames;
    config.advertCard = extras.advertCard;
    config.showMessage = extras.showMessage;
    // The backend and setUp are given the same Input, the run's own member.
    run->backend = SdlBackend::Open(run->input, std::move(config));
    if (!run->backend) return nullptr;

    // The cast gives both branches one type, so the reference binds to the member clock itself.
    const WallClock& clock = run->manualClock ? static_cast<const WallClock&>(*run->manualClock) : run->systemClock;
    run->world.emplace(clock);
    AudioSystem::Install(*run->world, WindowAudio(options.resourcesDir));
    setUp(*run->world, options, run->input);
    run->loop.emplace(*run->world, *run->backend, run->manualClock.get());
    return run;
}

bool WindowedRun::Frame() {
    if (loop->Frame(backend->FrameSeconds())) return true;
    // A screenshot run has nobody to read the line and close its card: it ends at once.
    if (const auto refusal = ProgramExit::Refusal(); refusal && !refusalShown && !takesScreenshot) {
        // Set before showing, so further calls to Frame do not bring the card up again.
        refusalShown = true;
        backend->ShowMessage(*refusal);
    }
    return false;
}

int WindowedRun::ExitCode() const {
    // A quit the game asked for decides the code, even when the screenshot failed too.
    if (ProgramExit::Requested()) return ProgramExit::ExitCode();
    return backend->ScreenshotFailed() ? 1 : 0;
}

} // namespace engine
