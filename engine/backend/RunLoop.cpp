#include "engine/backend/RunLoop.h"

#include "engine/backend/Backend.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

RunLoop::RunLoop(World& world, Backend& backend, ManualWallClock* manualClock)
    : world(world), backend(backend), manualClock(manualClock) {}

bool RunLoop::Frame(double realSeconds) {
    backend.PollEvents();
    if (backend.QuitRequested()) return false;
    world.SetFocus(backend.HasFocus());
    if (manualClock) manualClock->Advance(realSeconds);
    world.Frame(realSeconds);
    backend.Present(world);
    ++framesRun;
    return true;
}

void RunLoop::RunHeadless(std::optional<double> gameSeconds, double frameSeconds) {
    const Time& time = world.GetTime();
    // About ten progress lines over a run, at most one a game second.
    const double interval = gameSeconds ? std::max(1.0, *gameSeconds / 10.0) : 60.0;
    double nextReport = interval;
    while (!gameSeconds || time.GameTime() < *gameSeconds) {
        if (!Frame(frameSeconds)) break;
        if (time.GameTime() >= nextReport) {
            Log::Info("headless: {:.1f} s of game time, frame {}", time.GameTime(), time.FrameCount());
            nextReport = std::floor(time.GameTime() / interval) * interval + interval;
        }
    }
    Log::Info("headless run ended after {:.1f} s of game time in {} frames", time.GameTime(), framesRun);
    world.Quit();
}

std::int64_t RunLoop::FramesRun() const {
    return framesRun;
}

} // namespace engine
