#include "engine/backend/RunLoop.h"

#include "engine/backend/Backend.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"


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
    // Progress lines are the game's to write: it knows what is worth showing.
    while (!gameSeconds || time.GameTime() < *gameSeconds) {
        if (!Frame(frameSeconds)) break;
    }
    Log::Info("headless run ended after {:.1f} s of game time in {} frames", time.GameTime(), framesRun);
    world.Quit();
}

std::int64_t RunLoop::FramesRun() const {
    return framesRun;
}

} // namespace engine
