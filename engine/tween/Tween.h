#pragma once
// Tween: the timing every tween kind shares (internal to the tween module; game code uses TweenHandle).
// - A run is: the delay, OnStart, then `loops` loops of `duration`; OnStepComplete ends each loop, OnComplete the run.
// - A zero-length run completes on its first step and fires each callback once; it never spins.
// - Callbacks may kill, restart or complete this tween or others: after each one the step stops if this tween
//   was touched (the version changes) or killed.
// - Killed tweens never write to their target again.
#include "engine/tween/Ease.h"
#include "engine/tween/Property.h"
#include "engine/tween/TweenOptions.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct TweenSettings {
    float duration = 0;
    float delay = 0;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::string id;
    TargetKey target = nullptr;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
};

struct TweenCallbacks {
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void(int)> onWaypoint;
    std::function<void()> onComplete;
    std::function<void()> onKill;
};

class Tween {
public:
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    TweenSettings settings;
    Tween* parent = nullptr; // the sequence that plays this tween, if any
    bool paused = false;
    std::uint32_t slot = 0; // where the manager keeps it
    // The manager's flag that a sweep is due: raised when this tween is killed or goes into a sequence.
    bool* sweepDue = nullptr;

    // ---- playing
    void Advance(float dt);        // forward by dt, firing what it passes
    void GoTo(float time);         // to a time of the whole run: forward fires, backward is silent
    void Complete();               // to the end of the run (an endless run ends with its current loop)
    void Restart();                // back before the delay, start values shown, playing
    void Kill();                   // marks killed (freed later by the manager) and fires OnKill
    void ResetToStart();           // silently back before the delay, start values shown
    void SeekSilently(float time); // to a time of the whole run, showing it without callbacks

    // ---- state
    bool IsKilled() const { return killed; }
    bool IsComplete() const { return state.complete; }
    bool HasStarted() const { return state.started; }
    bool Touched() const { return state.started || state.complete || state.position > 0; }
    void AskForSweep() const {
        if (sweepDue != nullptr) *sweepDue = true;
    }
    float TotalDuration() const;
    virtual std::vector<Tween*> Children() const { return {}; }

protected:
    // Reads the target's start values; called once, at the first start.
    virtual void Capture() {}
    // Shows eased progress of one loop; `notify` false means a silent seek (no callbacks).
    virtual void Apply(float eased, int loopIndex, bool notify) = 0;
    // A loop is about to play.
    virtual void BeginLoop(int /*loopIndex*/) {}

    bool PlaysForward(int loopIndex) const;
    bool Alive(std::uint32_t atVersion) const { return !killed && version == atVersion; }
    std::uint32_t Version() const { return version; }
    bool Fire(const std::function<void()>& callback, std::uint32_t atVersion);
    bool FireWaypoint(int index, std::uint32_t atVersion);

private:
    struct State {
        bool started = false;
        bool complete = false;
        bool captured = false;
        float delayElapsed = 0;
        int loopIndex = 0;
        int lastLoop = 0;
        float loopTime = 0;
        float position = 0; // time into the whole run, delay included
    };
    State state;
    bool killed = false;
    std::uint32_t version = 0;

    void Finish();
    bool StartRun(std::uint32_t atVersion);
    bool EndLoop(std::uint32_t atVersion);
    void FinishRun(std::uint32_t atVersion);
    void Render(float loopFraction, bool notify);
    void ResetState();
    bool Endless() const;
    bool OnLastLoop() const { return state.loopIndex >= state.lastLoop; }

public:
    // Last: a step reads the timing above and the kind's own data below, seldom these.
    TweenCallbacks callbacks;
};

} // namespace engine
