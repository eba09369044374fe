#pragma once
// RunLoop: drives a World from a Backend, one frame at a time.
// - A frame: poll the backend, pass its focus to the world, advance the manual wall clock (if any) by the
//   frame's real length, run the world's frame, present. While away the clock still advances (real time
//   passes) but the world's frame does not run.
// - No frame runs once the backend or the game (ProgramExit) asked to quit.
// - RunHeadless runs frames as fast as possible until the given seconds of unscaled time (the interface's, the
//   countdowns' and the wall clock's) have passed or a quit is asked, then logs one closing line (none after a
//   refusal) and tells the world to quit; game time passes Time::GameSpeed() times as much. A frame is 1/60 s of
//   real time, shorter where the game speed would make its game step longer than MaxHeadlessGameStep, and the
//   last one ends exactly at the time asked. The bound is a plain frame: a fast-forwarded run plays the game in
//   the same steps as a plain one (walks, waits and sales keep their pace), only its unscaled clocks go slower.
// - While `answersDue` says an outside answer (a web reply or its deadline) is still to come, RunHeadless waits for
//   it in real time before the next frame: game time never passes a request, so the answer reaches the game in
//   the frame after it asked, on any machine and from any server.
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Backend;
class ManualWallClock;
class World;

class RunLoop {
public:
    static constexpr double HeadlessFrameSeconds = 1.0 / 60.0;
    static constexpr double MaxHeadlessGameStep = HeadlessFrameSeconds;

    RunLoop(World& world, Backend& backend, ManualWallClock* manualClock = nullptr);

    // False once a quit was asked (the frame did not run).
    bool Frame(double realSeconds);
    void RunHeadless(std::optional<double> seconds, const std::function<bool()>& answersDue = {});
    std::int64_t FramesRun() const;

private:
    double NextHeadlessFrame(std::optional<std::int64_t> endNanos) const;
    void AwaitAnswers(const std::function<bool()>& answersDue);

    World& world;
    Backend& backend;
    ManualWallClock* manualClock;
    std::int64_t framesRun = 0;
};

} // namespace engine
