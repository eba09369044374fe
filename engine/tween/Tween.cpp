/*
 * Carries a tween through its delay, loops and end. Advance plays time forward with callbacks,
 * Finish runs out the remaining loops, and SeekSilently rebuilds the state for a given time; all
 * of them show values through Render, which handles direction and ease before calling the
 * subclass's Apply. Each step notes `version` first and passes it to its helpers, whose false
 * result means a callback touched or killed the tween and the step must stop.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr int kEndlessLastLoop = INT_MAX;
// A loop far shorter than a frame would otherwise run thousands of times per step.
constexpr int kMaxLoopsPerStep = 100;

int LastLoopOf(int loops) {
    // Gives an index, not a count: 3 loops end at index 2, and 0 loops are treated as 1.
    return loops < 0 ? kEndlessLastLoop : std::max(loops, 1) - 1;
}

} // namespace

float Tween::TotalDuration() const {
    // Infinity keeps the `time >= TotalDuration()` tests false for any finite time.
    if (settings.loops < 0) return std::numeric_limits<float>::infinity();
    return settings.delay + settings.duration * static_cast<float>(std::max(settings.loops, 1));
}

bool Tween::PlaysForward(int loopIndex) const {
    return settings.loopType != LoopType::Yoyo || loopIndex % 2 == 0;
}

bool Tween::Endless() const {
    return state.lastLoop == kEndlessLastLoop;
}

bool Tween::Fire(const std::function<void()>& callback, std::uint32_t atVersion) {
    if (callback) {
        // A copy: the callback may replace itself on this tween while it runs.
        auto run = callback;
        run();
    }
    return Alive(atVersion);
}

bool Tween::FireWaypoint(int index, std::uint32_t atVersion) {
    if (callbacks.onWaypoint) {
        auto run = callbacks.onWaypoint;
        run(index);
    }
    return Alive(atVersion);
}

void Tween::Advance(float dt) {
    if (killed || state.complete) return;
    const std::uint32_t v = version;
    dt = std::max(dt, 0.0f);
    state.position += dt;
    if (!state.started) {
        const float wait = settings.delay - state.delayElapsed;
        if (dt < wait) {
            state.delayElapsed += dt;
            return;
        }
        // Time left over from the delay goes into the first loop: with 0.1 left to wait and a step
        // of 0.3, the loop starts at 0.2.
        dt -= wait;
        if (!StartRun(v)) return;
    }
    const float d = settings.duration;
    // Handled apart because the loop below would never end with a zero duration, and the Render
    // call would divide by zero.
    if (d <= 0) {
        FinishRun(v);
        return;
    }
    state.loopTime += dt;
    int crossed = 0;
    while (state.loopTime >= d) {
        if (OnLastLoop()) {
            FinishRun(v);
            return;
        }
        if (++crossed > kMaxLoopsPerStep) {
            // Past the cap the remaining whole loops are skipped without callbacks, and only the
            // part within a loop is kept.
            state.loopTime = std::fmod(state.loopTime, d);
            break;
        }
        state.loopTime -= d;
        if (!EndLoop(v)) return;
    }
    Render(state.loopTime / d, true);
    if (Alive(v)) Fire(callbacks.onUpdate, v);
}

void Tween::GoTo(float time) {
    if (time >= TotalDuration()) {
        Finish();
    } else if (time >= state.position) {
        Advance(time - state.position);
    } else {
        SeekSilently(time);
    }
    // Finish leaves `position` alone, yet the next GoTo compares against it to choose between
    // advancing and seeking back.
    state.position = time;
}

void Tween::Complete() {
    // Raised before Finish reads it, so a step that is already running stops when its callback
    // returns, while this one goes on with the new version.
    ++version;
    Finish();
}

void Tween::Finish() {
    if (killed || state.complete) return;
    const std::uint32_t v = version;
    if (!state.started && !StartRun(v)) return;
    // Makes the current loop the last one. Endless() is false from here on, so FinishRun treats
    // the tween like any finite one.
    if (Endless()) state.lastLoop = state.loopIndex;
    int crossed = 0;
    while (settings.duration > 0 && !OnLastLoop()) {
        if (++crossed > kMaxLoopsPerStep) {
            state.loopIndex = state.lastLoop;
            // The skipped loops never called this, and a sequence needs it to rewind its children
            // before the last loop is shown.
            BeginLoop(state.loopIndex);
            break;
        }
        if (!EndLoop(v)) return;
    }
    FinishRun(v);
}

void Tween::Restart() {
    ++version;
    paused = false;
    ResetToStart();
}

void Tween::ResetToStart() {
    ResetState();
    // Before the first capture there is no start value to show, so the target is left alone.
    if (state.captured) Render(0, false);
}

void Tween::Kill() {
    if (killed) return;
    // Set before any callback runs, so a Kill called from OnKill returns at once. Children are
    // killed before this tween's own OnKill fires.
    killed = true;
    ++version;
    AskForSweep();
    for (Tween* child : Children())
        child->Kill();
    if (callbacks.onKill) {
        auto run = callbacks.onKill;
        run();
    }
}

void Tween::ResetState() {
    const bool captured = state.captured;
    state = State{};
    // Keeping this flag means a restart reuses the first start value and does not capture one the
    // tween itself has moved.
    state.captured = captured;
    state.lastLoop = LastLoopOf(settings.loops);
}

bool Tween::StartRun(std::uint32_t atVersion) {
    state.started = true;
    state.delayElapsed = settings.delay;
    state.lastLoop = LastLoopOf(settings.loops);
    if (!state.captured) {
        Capture();
        state.captured = true;
    }
    BeginLoop(state.loopIndex);
    return Fire(callbacks.onStart, atVersion);
}

bool Tween::EndLoop(std::uint32_t atVersion) {
    Render(1, true);
    if (!Alive(atVersion) || !Fire(callbacks.onStepComplete, atVersion)) return false;
    // Moves on only after Render, which uses the index to tell a yoyo loop's direction.
    ++state.loopIndex;
    BeginLoop(state.loopIndex);
    return Alive(atVersion);
}

void Tween::FinishRun(std::uint32_t atVersion) {
    // Matters for zero-length runs, which jump straight here: with 2 yoyo loops the last index is
    // 1, a backward loop, so the start value is shown.
    if (!Endless()) state.loopIndex = state.lastLoop;
    state.loopTime = settings.duration;
    Render(1, true);
    if (!Alive(atVersion) || !Fire(callbacks.onUpdate, atVersion) || !Fire(callbacks.onStepComplete, atVersion)) return;
    // Set before OnComplete, so that callback already sees the tween as complete. Afterwards only
    // a tween without a parent kills itself; a sequence may still need its children for another
    // loop.
    state.complete = true;
    if (!Fire(callbacks.onComplete, atVersion)) return;
    if (parent == nullptr && settings.autoKill) Kill();
}

void Tween::SeekSilently(float time) {
    // Showing the end again would overwrite what later tweens on the same value show.
    if (state.complete && time >= TotalDuration()) return;
    ResetState();
    state.position = time;
    if (time <= settings.delay) {
        state.delayElapsed = time;
        if (state.captured) Render(0, false);
        return;
    }
    // A seek can be the first thing to reach this tween. It is then marked started without OnStart
    // or BeginLoop.
    if (!state.captured) {
        Capture();
        state.captured = true;
    }
    state.started = true;
    state.delayElapsed = settings.delay;
    const float d = settings.duration;
    const float runTime = time - settings.delay;
    if (d <= 0 || time >= TotalDuration()) {
        state.loopIndex = state.lastLoop;
        state.loopTime = d;
        state.complete = true;
        Render(1, false);
        return;
    }
    // Delay 0.5, duration 2, 3 loops, time 5.5: runTime is 5, so the loop index is 2, loopTime is
    // 1 and the shown fraction is 0.5. The cap and the clamp below absorb float rounding at the
    // edges.
    state.loopIndex = std::min(static_cast<int>(runTime / d), state.lastLoop);
    state.loopTime = runTime - static_cast<float>(state.loopIndex) * d;
    Render(std::clamp(state.loopTime / d, 0.0f, 1.0f), false);
}

void Tween::Render(float loopFraction, bool notify) {
    // Turned round before easing, so a backward loop retraces the same curve: fraction 0.25 shows
    // what 0.75 showed going forward.
    const float progress = PlaysForward(state.loopIndex) ? loopFraction : 1.0f - loopFraction;
    Apply(EaseValue(settings.ease, progress), state.loopIndex, notify);
}

} // namespace engine
