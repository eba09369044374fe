#pragma once
// Property: how a tween reads and writes one value of a target.
// - `key` names the target (usually the object's address); KillTarget(key) stops every tween on it.
// - A tween reads `get` once, when it starts, and from then on only calls `set`.
#include <functional>

namespace engine {

using TargetKey = const void*;

template <typename T> struct Property {
    TargetKey key = nullptr;
    std::function<T()> get;
    std::function<void(const T&)> set;
};

} // namespace engine
