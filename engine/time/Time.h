#pragma once
// Time: the clocks of the frame loop.
// - RunSpeed() is the launch's fast-forward: every clock here runs that many times as fast as the frames' real
//   length, so a run at X plays as a plain run X times as long. Game time advances by the (sped-up) frame length
//   times TimeScale(), the game's own (a double-speed boost sets and resets it); unscaled time by that length.
// - A real frame longer than MaximumDeltaTime() counts as that much for game time and fixed steps, so a stall
//   never makes the game jump; unscaled time still takes the whole frame.
// - Fixed steps slice game time into FixedDeltaTime() slices; what is left carries into the next frame.
//   Inside a fixed step, DeltaTime() is the fixed step.
// - Real time since start-up also counts time while the game is paused (away); unscaled time does not.
// - Times are kept in whole nanoseconds, so N frames of 1/N s add up to at least one second.
#include <cstdint>

namespace engine {

class Time {
public:
    // Reading, for game code. The clocks every update reads are defined here, so that reading one costs no call.
    double DeltaTime() const { return Seconds(inFixedStep ? nanos.fixedStep : nanos.delta); }
    double UnscaledDeltaTime() const { return Seconds(nanos.unscaledDelta); }
    double GameTime() const { return Seconds(nanos.game); }
    double UnscaledTime() const { return Seconds(nanos.unscaled); }
    double RealtimeSinceStartup() const;
    double TimeScale() const;
    double RunSpeed() const;
    // TimeScale() times RunSpeed(): how much faster than the frames' real length game time runs.
    double GameSpeed() const;
    double FixedDeltaTime() const;
    double MaximumDeltaTime() const;
    std::int64_t FrameCount() const;
    bool InFixedStep() const;
    std::int64_t GameNanos() const;
    std::int64_t UnscaledNanos() const;

    // Settings. A negative scale is treated as 0; a non-positive step keeps the old one (both logged).
    void SetTimeScale(double scale);
    void SetRunSpeed(double speed); // as SetTimeScale: a negative speed is treated as 0
    void SetFixedDeltaTime(double seconds);
    void SetMaximumDeltaTime(double seconds);

    // Driven by the frame loop.
    void BeginFrame(double realSeconds);
    bool BeginFixedStep(); // false once this frame's fixed steps are done
    void PassRealTime(double realSeconds);

private:
    static double Seconds(std::int64_t nanos) { return static_cast<double>(nanos) * 1e-9; }

    struct Nanos {
        std::int64_t delta = 0;
        std::int64_t unscaledDelta = 0;
        std::int64_t game = 0;
        std::int64_t unscaled = 0;
        std::int64_t real = 0;
        std::int64_t fixedStep = 20'000'000;
        std::int64_t maximumDelta = 333'333'333;
        std::int64_t fixedAccumulator = 0;
    } nanos;
    double timeScale = 1.0;
    double runSpeed = 1.0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

} // namespace engine
