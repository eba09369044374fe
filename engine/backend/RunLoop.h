#pragma once
// RunLoop: drives a World from a Backend, one frame at a time.
// - A frame: poll the backend, pass its focus to the world, advance the manual wall clock (if any) by the
//   frame's real length (times the run speed), run the world's frame, present. While away the clock still advances
//   (real time passes) but the world's frame does not run.
// - No frame runs once the backend or the game (ProgramExit) asked to quit.
// - RunHeadless runs frames as fast as possible until the given seconds of the run's own have passed or a quit is
//   asked, then logs one closing line (none after a refusal) and tells the world to quit. The world's clocks (and
//   the manual wall clock) run Time::RunSpeed() times as fast as the run's seconds, game time Time::GameSpeed()
//   times: a run at X plays as a plain run X times as long. A frame is 1/60 s, shorter where the speed would make
//   its game step longer than MaxHeadlessGameStep, a plain frame's, so a fast-forwarded run plays the game in the
//   same steps as a plain one; the last frame ends exactly at the time asked.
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
    std::int64_t runNanos = 0; // the headless run's own seconds, before the fast-forward
};

} // namespace engine
