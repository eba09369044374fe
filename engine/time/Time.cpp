/*
 * Advances the frame loop's clocks in whole nanoseconds and deals out fixed steps from an
 * accumulator. BeginFrame comes first in a frame, then BeginFixedStep is called until it returns
 * false; that last call also switches DeltaTime() back to the frame's own. PassRealTime moves the
 * real clock alone.
 */
#include "engine/time/Time.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::int64_t ToNanos(double seconds) {
    return std::llround(seconds * 1e9);
}

double NotNegative(const char* what, double factor) {
    // NaN fails this comparison too and so becomes 0.
    if (factor >= 0.0) return factor;
    Log::Warn("{} {} is not allowed; using 0", what, factor);
    return 0.0;
}

} // namespace

double Time::RealtimeSinceStartup() const {
    return Seconds(nanos.real);
}

double Time::TimeScale() const {
    return timeScale;
}

double Time::RunSpeed() const {
    return runSpeed;
}

double Time::GameSpeed() const {
    return timeScale * runSpeed;
}

double Time::FixedDeltaTime() const {
    return Seconds(nanos.fixedStep);
}

double Time::MaximumDeltaTime() const {
    return Seconds(nanos.maximumDelta);
}

std::int64_t Time::FrameCount() const {
    return frameCount;
}

bool Time::InFixedStep() const {
    return inFixedStep;
}

std::int64_t Time::GameNanos() const {
    return nanos.game;
}

std::int64_t Time::UnscaledNanos() const {
    return nanos.unscaled;
}

void Time::SetTimeScale(double scale) {
    timeScale = NotNegative("time scale", scale);
}

void Time::SetRunSpeed(double speed) {
    runSpeed = NotNegative("run speed", speed);
}

void Time::SetFixedDeltaTime(double seconds) {
    // Tested after rounding, so a positive step that rounds to 0 ns is refused as well; with a
    // zero step BeginFixedStep would never return false.
    if (ToNanos(seconds) <= 0) {
        Log::Warn("fixed time step {} is not allowed; keeping {}", seconds, FixedDeltaTime());
        return;
    }
    nanos.fixedStep = ToNanos(seconds);
}

void Time::SetMaximumDeltaTime(double seconds) {
    if (ToNanos(seconds) <= 0) {
        Log::Warn("maximum frame time {} is not allowed; keeping {}", seconds, MaximumDeltaTime());
        return;
    }
    nanos.maximumDelta = ToNanos(seconds);
}

void Time::BeginFrame(double realSeconds) {
    const std::int64_t real = std::max<std::int64_t>(0, ToNanos(realSeconds * runSpeed));
    ++frameCount;
    nanos.real += real;
    nanos.unscaledDelta = real;
    nanos.unscaled += real;
    // The cap comes before the scale: a 0.5 s frame at scale 2 adds 666,666,666 ns of game time,
    // while unscaled time takes 500,000,000.
    nanos.delta = std::llround(static_cast<double>(std::min(real, nanos.maximumDelta)) * timeScale);
    nanos.game += nanos.delta;
    nanos.fixedAccumulator += nanos.delta;
}

bool Time::BeginFixedStep() {
    inFixedStep = nanos.fixedAccumulator >= nanos.fixedStep;
    // With 50 ms gathered and a 20 ms step, two calls return true and 10 ms stay for the next
    // frame.
    if (inFixedStep) nanos.fixedAccumulator -= nanos.fixedStep;
    return inFixedStep;
}

void Time::PassRealTime(double realSeconds) {
    nanos.real += std::max<std::int64_t>(0, ToNanos(realSeconds));
}

} // namespace engine
