#include "engine/scene/Lifecycle.h"

#include "engine/coro/CoroutineScheduler.h"
#include "engine/platform/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace {
// The root and every descendant whose own active flag is set: the objects whose state follows the root.
void CollectFollowing(GameObject& object, bool isRoot, std::vector<GameObject*>& out) {
    if (!isRoot && !object.ActiveSelf()) return;
    out.push_back(&object);
    for (std::size_t i = 0; i < object.GetTransform().ChildCount(); ++i) {
        CollectFollowing(object.GetTransform().GetChild(i).GetGameObject(), false, out);
    }
}
} // namespace

Lifecycle::Lifecycle(CoroutineScheduler& coroutines) : coroutines(coroutines) {}

Lifecycle::Batch::Batch(Lifecycle& lifecycle) : lifecycle(lifecycle) {
    ++lifecycle.batchDepth;
}

Lifecycle::Batch::~Batch() {
    if (--lifecycle.batchDepth > 0) return;
    for (const Ref<Behaviour>& held : std::exchange(lifecycle.heldBack, {})) {
        if (held) lifecycle.Wake(*held.Get());
    }
}

template <class Hook> void Lifecycle::Call(Behaviour& behaviour, const char* name, Hook hook) {
    try {
        hook(behaviour);
    } catch (const std::exception& error) {
        Log::Error("{} of '{}' failed: {}", name, behaviour.GetGameObject().Name(), error.what());
    } catch (...) {
        Log::Error("{} of '{}' failed", name, behaviour.GetGameObject().Name());
    }
}

bool Lifecycle::Updating(const Behaviour& behaviour) {
    return behaviour.state.started && behaviour.IsActiveAndEnabled();
}

bool Lifecycle::Live(const Behaviour& behaviour) {
    return behaviour.state.awake && !behaviour.state.destroyed;
}

template <class Hook> void Lifecycle::Pass(const char* name, bool (*eligible)(const Behaviour&), Hook hook) {
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = behaviours[i];
        if (behaviour && eligible(*behaviour)) Call(*behaviour, name, hook);
    }
}

void Lifecycle::Added(Behaviour& behaviour) {
    behaviour.state.slot = behaviours.size();
    behaviours.push_back(&behaviour);
    if (batchDepth > 0) {
        heldBack.emplace_back(behaviour);
        return;
    }
    Wake(behaviour);
}

void Lifecycle::Wake(Behaviour& behaviour) {
    if (behaviour.state.destroyed || !behaviour.GetGameObject().ActiveInHierarchy()) return;
    if (!behaviour.state.awake) {
        behaviour.state.awake = true;
        Call(behaviour, "Awake", [](Behaviour& b) { b.Awake(); });
    }
    Refresh(behaviour);
}

void Lifecycle::Refresh(Behaviour& behaviour) {
    auto& state = behaviour.state;
    const bool wanted = state.awake && !state.destroyed && behaviour.IsActiveAndEnabled();
    if (wanted == state.enableDelivered) return;
    state.enableDelivered = wanted;
    if (wanted) {
        Call(behaviour, "OnEnable", [](Behaviour& b) { b.OnEnable(); });
    } else {
        Call(behaviour, "OnDisable", [](Behaviour& b) { b.OnDisable(); });
    }
}

void Lifecycle::Disable(Behaviour& behaviour) {
    Refresh(behaviour);
    coroutines.StopAll(behaviour);
}

void Lifecycle::EnabledChanged(Behaviour& behaviour) {
    if (behaviour.state.awake) Refresh(behaviour);
}

std::vector<Ref<Behaviour>> Lifecycle::BehavioursIn(GameObject& root, bool includeInactive) const {
    std::vector<GameObject*> objects;
    if (includeInactive) {
        root.FindInTree(true, [&](GameObject& object) {
            objects.push_back(&object);
            return false;
        });
    } else {
        CollectFollowing(root, true, objects);
    }
    std::vector<Ref<Behaviour>> found;
    for (GameObject* object : objects) {
        for (Behaviour* behaviour : object->GetComponents<Behaviour>())
            found.emplace_back(behaviour);
    }
    return found;
}

void Lifecycle::ActivityChanged(GameObject& root) {
    const bool active = root.ActiveInHierarchy();
    for (const Ref<Behaviour>& ref : BehavioursIn(root, false)) {
        Behaviour* behaviour = ref.Get();
        if (!behaviour) continue;
        if (!active) {
            Disable(*behaviour);
        } else if (batchDepth > 0) {
            heldBack.push_back(ref);
        } else {
            Wake(*behaviour);
        }
    }
}

void Lifecycle::Destroying(Behaviour& behaviour) {
    if (behaviour.state.destroyed) return;
    behaviour.state.destroyed = true;
    Disable(behaviour);
    if (behaviour.state.awake) Call(behaviour, "OnDestroy", [](Behaviour& b) { b.OnDestroy(); });
    coroutines.StopAll(behaviour);
    behaviours[behaviour.state.slot] = nullptr;
}

void Lifecycle::Destroying(GameObject& root) {
    const auto doomed = BehavioursIn(root, true);
    for (const Ref<Behaviour>& ref : doomed) {
        if (ref && !ref->state.destroyed) {
            ref->state.destroyed = true;
            Disable(*ref.Get());
        }
    }
    for (const Ref<Behaviour>& ref : doomed) {
        if (ref && ref->state.awake) Call(*ref.Get(), "OnDestroy", [](Behaviour& b) { b.OnDestroy(); });
    }
    // Behaviours added while the tree was going go with it.
    for (const Ref<Behaviour>& ref : BehavioursIn(root, true)) {
        ref->state.destroyed = true;
        coroutines.StopAll(*ref.Get());
        behaviours[ref->state.slot] = nullptr;
    }
}

void Lifecycle::RunStarts() {
    // Behaviours created by a Start are started in this same point.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour* behaviour = behaviours[i];
        if (!behaviour || behaviour->state.started || !behaviour->state.awake) continue;
        if (behaviour->state.destroyed || !behaviour->IsActiveAndEnabled()) continue;
        behaviour->state.started = true;
        Call(*behaviour, "Start", [](Behaviour& b) { b.Start(); });
    }
}

void Lifecycle::RunFixedUpdate() {
    Pass("FixedUpdate", &Updating, [](Behaviour& b) { b.FixedUpdate(); });
}

void Lifecycle::RunUpdate() {
    Pass("Update", &Updating, [](Behaviour& b) { b.Update(); });
}

void Lifecycle::RunLateUpdate() {
    Pass("LateUpdate", &Updating, [](Behaviour& b) { b.LateUpdate(); });
}

void Lifecycle::DeliverFocus(bool hasFocus) {
    Pass("OnApplicationFocus", &Live, [hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Lifecycle::DeliverQuit() {
    Pass("OnApplicationQuit", &Live, [](Behaviour& b) { b.OnApplicationQuit(); });
}

void Lifecycle::Compact() {
    // Most frames destroy nothing: only the slots from the first gap on move.
    const auto firstGap = std::find(behaviours.begin(), behaviours.end(), nullptr);
    if (firstGap == behaviours.end()) return;
    const auto from = static_cast<std::size_t>(firstGap - behaviours.begin());
    behaviours.erase(std::remove(firstGap, behaviours.end(), nullptr), behaviours.end());
    for (std::size_t i = from; i < behaviours.size(); ++i)
        behaviours[i]->state.slot = i;
}

} // namespace engine
