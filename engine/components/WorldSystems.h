#pragma once
// The world's one system of a kind, added in its phase on first use.
#include "engine/scene/World.h"

#include <utility>

namespace engine {

template <class T, class... Args> T& FindOrAddSystem(World& world, SystemPhase phase, Args&&... args) {
    if (T* found = world.FindSystem<T>()) return *found;
    return world.AddSystem<T>(phase, std::forward<Args>(args)...);
}

} // namespace engine
