#pragma once
// Small helpers the floor's figures share.
// - SiblingOnce: a component on the same object, looked up on first use and cached.
// - Announce: broadcasts on the game's bus when there is one (a lone test world may have none).
#include "core/ObserverManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

template <class T> T* SiblingOnce(engine::Ref<T>& cache, const engine::Component& self) {
    if (!cache) cache = self.GetGameObject().GetComponent<T>();
    return cache.Get();
}

template <class... Args> void Announce(const ObserverEvent<Args...>& event, const std::type_identity_t<Args>&... args) {
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(event, args...);
}
