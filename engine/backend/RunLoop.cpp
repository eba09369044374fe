/*
 * Drives the world one frame at a time, and for headless runs also chooses the length of the
 * frames. RunHeadless waits for due answers, asks NextHeadlessFrame for a length, runs Frame with
 * it and adds it to runNanos, until the end time or a quit.
 */
#include "engine/backend/RunLoop.h"

#include "engine/backend/Backend.h"
#include "engine/platform/Log.h"
#include "engine/platform/ProgramExit.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace engine {

namespace {
constexpr auto kAnswerPoll = std::chrono::milliseconds(1);
} // namespace

RunLoop::RunLoop(World& world, Backend& backend, ManualWallClock* manualClock)
    : world(world), backend(backend), manualClock(manualClock) {}

bool RunLoop::Frame(double realSeconds) {
    backend.PollEvents();
    // Checked before the world moves, so the call that sees a quit neither runs, presents nor
    // counts a frame.
    if (backend.QuitRequested() || ProgramExit::Requested()) return false;
    world.SetFocus(backend.HasFocus());
    // The clock moves before the world, so the frame already sees the new time. At run speed 3, a
    // frame of 0.02 s moves it 0.06 s.
    if (manualClock) manualClock->Advance(realSeconds * world.GetTime().RunSpeed());
    world.Frame(realSeconds);
    backend.Present(world);
    ++framesRun;
    return true;
}

void RunLoop::RunHeadless(std::optional<double> seconds, const std::function<bool()>& answersDue) {
    const Time& time = world.GetTime();
    // Time is summed in whole nanoseconds, so rounding errors of doubles do not pile up over many
    // frames; 1.5 s becomes 1500000000.
    const std::optional<std::int64_t> end = seconds ? std::optional(std::llround(*seconds * 1e9)) : std::nullopt;
    // Progress lines are the game's to write: it knows what is worth showing.
    while (!end || runNanos < *end) {
        AwaitAnswers(answersDue);
        const double frame = NextHeadlessFrame(end);
        if (!Frame(frame)) break;
        runNanos += std::llround(frame * 1e9);
    }
    if (!ProgramExit::Refusal())
        Log::Info("headless run ended after {:.1f} s ({:.1f} s of game time) in {} frames",
                  static_cast<double>(runNanos) * 1e-9, time.GameTime(), framesRun);
    world.Quit();
}

double RunLoop::NextHeadlessFrame(std::optional<std::int64_t> endNanos) const {
    const Time& time = world.GetTime();
    const double speed = time.GameSpeed();
    // Fast game speed shortens the frame so that one frame's game time stays within
    // MaxHeadlessGameStep: at speed 10 a frame is at most a tenth of it. At speed 0 there is
    // nothing to divide by.
    double seconds = speed > 0 ? std::min(HeadlessFrameSeconds, MaxHeadlessGameStep / speed) : HeadlessFrameSeconds;
    // The last frame ends exactly at the time asked.
    if (endNanos) seconds = std::min(seconds, static_cast<double>(*endNanos - runNanos) * 1e-9);
    return seconds;
}

// Neither the world nor runNanos moves during the wait, so a slow answer costs no game time. An
// empty function means no wait.
void RunLoop::AwaitAnswers(const std::function<bool()>& answersDue) {
    while (answersDue && answersDue()) {
        // Polling goes on so that a quit can end the wait; the Frame call that follows then sees
        // it and stops the run.
        backend.PollEvents();
        if (backend.QuitRequested()) return;
        std::this_thread::sleep_for(kAnswerPoll);
    }
}

std::int64_t RunLoop::FramesRun() const {
    return framesRun;
}

} // namespace engine
