/*
 * Decides when behaviour hooks run and keeps the lists the passes walk. Added numbers a behaviour
 * and wakes it, or holds it for the outermost Batch. Wake delivers Awake, Refresh then OnEnable or
 * OnDisable, RunStarts delivers Start, and Destroying ends it. State flags are set first, Sync
 * re-lists the behaviour, and only then does the hook run, so a hook that calls back in here finds
 * flags and lists in agreement.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/coro/CoroutineScheduler.h"
#include "engine/platform/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <exception>
#include <functional>
#include <typeinfo>
#include <utility>

namespace engine {

namespace {
// An order bound that leaves nobody out: start points use it to reach behaviours created during
// the walk, while update passes give nextOrder.
constexpr std::uint64_t kEveryone = UINT64_MAX;

// Hooks 0, 1 and 2 give 1, 2 and 4, so a missing mask of 5 means no FixedUpdate and no LateUpdate.
std::uint8_t Bit(std::size_t hook) {
    return static_cast<std::uint8_t>(1u << hook);
}

// The root and every descendant whose own active flag is set: the objects whose state follows the root.
void CollectFollowing(GameObject& object, bool isRoot, std::vector<GameObject*>& out) {
    // The root is taken whatever its flag, since it may just have been switched off. A child that
    // is off itself cuts off its subtree, whose activity did not change.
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
    // Batches nest, and only the outermost wakes anyone. The list is emptied before the loop, so a
    // batch opened inside an Awake fills a fresh one instead of changing the one being walked.
    if (--lifecycle.batchDepth > 0) return;
    for (const Ref<Behaviour>& held : std::exchange(lifecycle.heldBack, {})) {
        if (held) lifecycle.Wake(*held.Get());
    }
}

// An exception ends only this hook, and the pass goes on to the next behaviour. The flags set
// before the call stand, so a Start that throws is not tried again.
template <class Run> void Lifecycle::Call(Behaviour& behaviour, const char* name, Run run) {
    try {
        run(behaviour);
    } catch (const std::exception& error) {
        Log::Error("{} of '{}' failed: {}", name, behaviour.GetGameObject().Name(), error.what());
    } catch (...) {
        Log::Error("{} of '{}' failed", name, behaviour.GetGameObject().Name());
    }
}

bool Lifecycle::Live(const Behaviour& behaviour) {
    return behaviour.state.awake && !behaviour.state.destroyed;
}

// Example: awake and enabled but not started puts it on `live` and `starting`; once started it
// leaves `starting` for the pass lists, unless it is resting.
void Lifecycle::Sync(Behaviour& behaviour) {
    auto& state = behaviour.state;
    const bool isLive = Live(behaviour);
    const bool enabled = isLive && state.enableDelivered;
    const bool updates = enabled && state.started;
    live.Keep(behaviour, isLive, state.places[kLivePlace]);
    starting.Keep(behaviour, enabled && !state.started, state.places[kStartingPlace]);
    KeepUpdating(behaviour, updates && !state.resting);
}

void Lifecycle::KeepUpdating(Behaviour& behaviour, bool listed) {
    auto& state = behaviour.state;
    // Places 0 to 2 belong to the hooks, 3 to `live` and 4 to `starting`; a new hook needs a
    // larger array in the behaviour's state.
    static_assert(std::tuple_size_v<decltype(state.places)> == kStartingPlace + 1);
    const std::uint8_t missing = *state.classMissingHooks;
    for (std::size_t hook = 0; hook < kHooks; ++hook) {
        const bool has = (missing & Bit(hook)) == 0;
        updating[hook].Keep(behaviour, has && listed, state.places[hook]);
    }
}

void Lifecycle::Added(Behaviour& behaviour) {
    behaviour.state.order = nextOrder++;
    behaviour.state.places.fill(BehaviourList::kUnlisted);
    // typeid gives the most derived class, so the behaviour must be fully constructed by now. A
    // class seen for the first time gets mask 0: no hook is known to be missing.
    behaviour.state.classMissingHooks = &missingHooksByClass[std::type_index(typeid(behaviour))];
    if (batchDepth > 0) {
        heldBack.emplace_back(behaviour);
        return;
    }
    Wake(behaviour);
}

void Lifecycle::Wake(Behaviour& behaviour) {
    // On an inactive object even Awake waits; ActivityChanged brings the behaviour back here. A
    // disabled behaviour on an active object does get Awake, but no OnEnable.
    if (behaviour.state.destroyed || !behaviour.GetGameObject().ActiveInHierarchy()) return;
    if (!behaviour.state.awake) {
        behaviour.state.awake = true;
        Sync(behaviour);
        Call(behaviour, "Awake", [](Behaviour& b) { b.Awake(); });
    }
    // Asks afresh, because Awake may have disabled or destroyed the behaviour or switched its
    // object off.
    Refresh(behaviour);
}

void Lifecycle::Refresh(Behaviour& behaviour) {
    auto& state = behaviour.state;
    const bool wanted = state.awake && !state.destroyed && behaviour.IsActiveAndEnabled();
    // enableDelivered is what the behaviour was last told, so OnEnable and OnDisable strictly
    // alternate, and one that never had OnEnable gets no OnDisable.
    if (wanted == state.enableDelivered) return;
    state.enableDelivered = wanted;
    Sync(behaviour);
    if (wanted) {
        Call(behaviour, "OnEnable", [](Behaviour& b) { b.OnEnable(); });
    } else {
        Call(behaviour, "OnDisable", [](Behaviour& b) { b.OnDisable(); });
    }
}
void Lifecycle::Disable(Behaviour& behaviour) {
    // OnDisable comes first, so coroutines it starts are stopped as well.
    Refresh(behaviour);
    coroutines.StopAll(behaviour);
}

void Lifecycle::EnabledChanged(Behaviour& behaviour) {
    // Before Awake there is nothing to deliver: Wake reads the enabled state later. Unlike
    // Disable, this path does not stop coroutines.
    if (behaviour.state.awake) Refresh(behaviour);
}

// Returns a snapshot of handles, so hooks may add, move or destroy objects while the caller walks
// it.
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
            // Switching off is delivered at once even inside a batch; only waking is held back.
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
    // Set before Disable, so that Refresh finds the behaviour unwanted and delivers the OnDisable
    // it is owed.
    behaviour.state.destroyed = true;
    Sync(behaviour);
    Disable(behaviour);
    if (behaviour.state.awake) Call(behaviour, "OnDestroy", [](Behaviour& b) { b.OnDestroy(); });
    // Stops what OnDestroy itself may have started.
    coroutines.StopAll(behaviour);
}

// The mask belongs to the class, so behaviours of that class added later never enter this hook's
// list.
void Lifecycle::HookMissing(Behaviour& behaviour, Hook hook) {
    *behaviour.state.classMissingHooks |= Bit(static_cast<std::size_t>(hook));
    Sync(behaviour);
}

void Lifecycle::SetResting(Behaviour& behaviour, bool resting) {
    // The flag is kept for a behaviour that is disabled or not yet started, and takes effect when
    // it begins updating.
    if (behaviour.state.resting == resting) return;
    behaviour.state.resting = resting;
    // One not updating is on no pass list; a Sync when it starts updating reads the flag. For one updating, only
    // the pass lists change: what Sync would do, at a fraction.
    const auto& state = behaviour.state;
    if (!Live(behaviour) || !state.enableDelivered || !state.started) return;
    KeepUpdating(behaviour, !resting);
}

void Lifecycle::Destroying(GameObject& root) {
    // Two rounds: the behaviours gathered here are all marked, unlisted and given their OnDisable
    // before the first OnDestroy runs.
    const auto doomed = BehavioursIn(root, true);
    for (const Ref<Behaviour>& ref : doomed) {
        if (ref && !ref->state.destroyed) {
            ref->state.destroyed = true;
            Sync(*ref.Get());
            Disable(*ref.Get());
        }
    }
    for (const Ref<Behaviour>& ref : doomed) {
        if (ref && ref->state.awake) Call(*ref.Get(), "OnDestroy", [](Behaviour& b) { b.OnDestroy(); });
    }
    // Behaviours added while the tree was going go with it.
    for (const Ref<Behaviour>& ref : BehavioursIn(root, true)) {
        ref->state.destroyed = true;
        Sync(*ref.Get());
        coroutines.StopAll(*ref.Get());
    }
}

void Lifecycle::RunStarts() {
    // Behaviours created by a Start are started in this same point.
    starting.ForEach(kEveryone, [this](Behaviour& behaviour) {
        // Asked again at the moment of the call, since an earlier Start in this walk may have
        // changed this behaviour.
        if (behaviour.state.started || !Live(behaviour) || !behaviour.IsActiveAndEnabled()) return;
        behaviour.state.started = true;
        Sync(behaviour);
        Call(behaviour, "Start", [](Behaviour& b) { b.Start(); });
    });
}

// The bound is nextOrder as the pass begins: at 12, orders 0 to 11 are visited, and one created
// mid-pass as 12 waits for the next pass.
void Lifecycle::RunPass(Hook hook, const char* name, void (Behaviour::*run)()) {
    // The list holds exactly the started, enabled, not resting behaviours with the hook (Sync keeps it so, also
    // mid-pass), so nothing else of the behaviour or its object need be read.
    updating[static_cast<std::size_t>(hook)].ForEach(
        nextOrder, [&](Behaviour& behaviour) { Call(behaviour, name, [run](Behaviour& b) { (b.*run)(); }); });
}

void Lifecycle::RunFixedUpdate() {
    RunPass(Hook::FixedUpdate, "FixedUpdate", &Behaviour::FixedUpdate);
}

void Lifecycle::RunUpdate() {
    RunPass(Hook::Update, "Update", &Behaviour::Update);
}

void Lifecycle::RunLateUpdate() {
    RunPass(Hook::LateUpdate, "LateUpdate", &Behaviour::LateUpdate);
}

// Walks `live`, so disabled behaviours and those on inactive objects hear of focus and quit too,
// provided they have had Awake.
template <class Run> void Lifecycle::DeliverToLive(const char* name, Run run) {
    live.ForEach(nextOrder, [&](Behaviour& behaviour) {
        if (Live(behaviour)) Call(behaviour, name, run);
    });
}

void Lifecycle::DeliverFocus(bool hasFocus) {
    DeliverToLive("OnApplicationFocus", [hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
}

void Lifecycle::DeliverQuit() {
    DeliverToLive("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

void Lifecycle::Compact() {
    live.Compact();
    starting.Compact();
    for (BehaviourList& list : updating)
        list.Compact();
}

} // namespace engine
