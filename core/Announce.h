#pragma once
// Announce: a broadcast on the running game's bus; nothing when there is no bus (a tool, or a test without one).
#include "core/ObserverManager.h"

template <typename... Args>
void Announce(const ObserverEvent<Args...>& event, const std::type_identity_t<Args>&... args) {
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(event, args...);
}
