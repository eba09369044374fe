/*
 * Owns a TweenManager, ticks it with the frame's deltas and listens for destroyed objects so that
 * their tweens are killed.
 */
#include "engine/components/TweenSystem.h"

#include "engine/components/WorldSystems.h"
#include "engine/scene/World.h"

namespace engine {

TweenSystem::TweenSystem(World& world)
    : destroyedHook(world.OnObjectDestroyed([this](Object& gone) { manager.KillTarget(TweenKey(gone)); })) {}

TweenSystem& TweenSystem::Of(World& world) {
    return FindOrAddSystem<TweenSystem>(world, kPhase, world);
}

void TweenSystem::Tick(const Time& time) {
    manager.Tick(static_cast<float>(time.DeltaTime()), static_cast<float>(time.UnscaledDeltaTime()));
}

// The key is the address as an Object, so the destruction hook and the callers arrive at the same
// value for one thing.
TargetKey TweenKey(const Object& thing) {
    return &thing;
}

TweenManager& Tweens() {
    return TweenSystem::Of(World::Current()).Manager();
}

} // namespace engine
