#pragma once
// TweenSystem: the world's one TweenManager, in the frame.
// - Ticks after the coroutines, before LateUpdate, with this frame's scaled and unscaled deltas.
// - When an object or a component goes, every tween keyed on it is killed without completing, so no tween
//   writes to a destroyed target. Tweens on scene things are keyed by TweenKey(thing).
// - Added to a world on first use (Of, Tweens).
#include "engine/base/Signal.h"
#include "engine/scene/System.h"
#include "engine/tween/TweenManager.h"

namespace engine {

class Object;
class World;

class TweenSystem final : public System {
public:
    static constexpr SystemPhase kPhase = SystemPhase::AfterCoroutines;

    explicit TweenSystem(World& world);
    static TweenSystem& Of(World& world);

    TweenManager& Manager() { return manager; }
    void Tick(const Time& time) override;

private:
    TweenManager manager;
    Connection destroyedHook;
};

// The key of the tweens acting on an object or a component.
TargetKey TweenKey(const Object& thing);
// The tween engine of the current world.
TweenManager& Tweens();

} // namespace engine
