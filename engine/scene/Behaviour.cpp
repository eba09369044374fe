/*
 * Passes a behaviour's requests on to its world: the lifecycle hears of enabling, resting and
 * missing hooks, the coroutine store starts and stops coroutines. The world is reached through the
 * owning object, so these calls need an attached behaviour.
 */
#include "engine/scene/Behaviour.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

// The state member keeps its defaults, so a clone of a started behaviour counts as neither awake
// nor started.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled(other.enabled) {}

bool Behaviour::Enabled() const {
    return enabled;
}

void Behaviour::SetEnabled(bool value) {
    if (value == enabled) return;
    // Set before the call, so IsActiveAndEnabled already gives the new answer while the lifecycle
    // reacts.
    enabled = value;
    GetWorld().lifecycle.EnabledChanged(*this);
}

World& Behaviour::GetWorld() const {
    return GetGameObject().GetWorld();
}

CoroutineId Behaviour::StartCoroutine(Coroutine coroutine) {
    if (!GetGameObject().ActiveInHierarchy() || state.destroyed) {
        Log::Warn("coroutine not started: object '{}' is inactive", GetGameObject().Name());
        return 0;
    }
    return GetWorld().coroutines.Start(*this, std::move(coroutine));
}

void Behaviour::StopCoroutine(CoroutineId id) {
    GetWorld().coroutines.Stop(*this, id);
}

void Behaviour::StopAllCoroutines() {
    GetWorld().coroutines.StopAll(*this);
}

void Behaviour::SetResting(bool resting) {
    GetWorld().lifecycle.SetResting(*this, resting);
}

void Behaviour::Wake() {
    SetResting(false);
}

void Behaviour::FixedUpdate() {
    GetWorld().lifecycle.HookMissing(*this, Lifecycle::Hook::FixedUpdate);
}

void Behaviour::Update() {
    GetWorld().lifecycle.HookMissing(*this, Lifecycle::Hook::Update);
}

void Behaviour::LateUpdate() {
    GetWorld().lifecycle.HookMissing(*this, Lifecycle::Hook::LateUpdate);
}

} // namespace engine
