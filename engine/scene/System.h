#pragma once
// System: a per-frame service of another module (tweens, behaviour trees, the UI event system...).
// - Each system ticks once a frame in its phase (FixedStep: once per fixed step), in the order added.
// - The phases sit in the frame as World::Frame lists them.
namespace engine {

class Time;

enum class SystemPhase {
    Input,           // after the backend's input, before queued work and any behaviour
    FixedStep,       // after the behaviours' FixedUpdate, in every fixed step
    AfterUpdate,     // after Update, before coroutines (behaviour trees)
    AfterCoroutines, // after coroutines, before LateUpdate (tweens, animation)
    AfterLateUpdate, // after LateUpdate, before the end of the frame (layout, drawing state)
};

class System {
public:
    virtual ~System() = default;
    virtual void Tick(const Time& time) = 0;
};

} // namespace engine
