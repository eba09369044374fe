#pragma once
// RunLoop: drives a World from a Backend, one frame at a time.
// - A frame: poll the backend, pass its focus to the world, advance the manual wall clock (if any) by the
//   frame's real length, run the world's frame, present. While away the clock still advances (real time
//   passes) but the world's frame does not run.
// - RunHeadless runs frames of a fixed real length as fast as possible until the given game time has
//   passed or the backend asks to quit, then logs one closing line and tells the world to quit.
#include <cstdint>
#include <optional>

namespace engine {

class Backend;
class ManualWallClock;
class World;

class RunLoop {
public:
    RunLoop(World& world, Backend& backend, ManualWallClock* manualClock = nullptr);

    // False once the backend asked to quit (the frame did not run).
    bool Frame(double realSeconds);
    void RunHeadless(std::optional<double> gameSeconds, double frameSeconds = 1.0 / 60.0);
    std::int64_t FramesRun() const;

private:
    World& world;
    Backend& backend;
    ManualWallClock* manualClock;
    std::int64_t framesRun = 0;
};

} // namespace engine
