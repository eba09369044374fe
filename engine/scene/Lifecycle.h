#pragma once
// Lifecycle: delivers the Behaviour hooks of one world, in creation order.
// - A batch (Instantiate, a scene build) holds back Awake and OnEnable until the whole tree exists.
// - Start runs at start points: every behaviour awake, active and enabled and not yet started gets it, and
//   behaviours created by a Start get theirs in the same start point.
// - Update passes visit the behaviours that existed when the pass began.
// - Each pass and start point walks only the behaviours it may call: a list per pass of the started, enabled and
//   not resting behaviours whose class has that hook, and a list of the enabled ones awaiting Start. A resting
//   behaviour leaves the pass lists, and waking puts it back in its creation-order place. A hook found missing on one
//   behaviour is missing on every behaviour of its class: each leaves that list at its next rest, wake or change.
#include "engine/scene/BehaviourList.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
class CoroutineScheduler;
class GameObject;

class Lifecycle {
public:
    enum class Hook : std::uint8_t { FixedUpdate, Update, LateUpdate };

    explicit Lifecycle(CoroutineScheduler& coroutines);

    class Batch {
    public:
        explicit Batch(Lifecycle& lifecycle);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Lifecycle& lifecycle;
    };

    void Added(Behaviour& behaviour);
    void EnabledChanged(Behaviour& behaviour);
    // `root` turned active or inactive in the hierarchy; so did every descendant active itself.
    void ActivityChanged(GameObject& root);
    // OnDisable, coroutine stop and OnDestroy for a tree or one behaviour about to go.
    void Destroying(GameObject& root);
    void Destroying(Behaviour& behaviour);
    // The behaviour's class does not override `hook`: its pass leaves the behaviour out from now on.
    void HookMissing(Behaviour& behaviour, Hook hook);
    // A resting behaviour is on no pass's list; waking puts it back in its creation-order place.
    void SetResting(Behaviour& behaviour, bool resting);

    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void DeliverFocus(bool hasFocus);
    void DeliverQuit();
    void Compact();

private:
    void Wake(Behaviour& behaviour);
    void Refresh(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    // Puts the behaviour on the lists its state calls for, and off the others.
    void Sync(Behaviour& behaviour);
    // Lists it (or not) on the pass lists of the hooks its class has, and takes it off the others.
    void KeepUpdating(Behaviour& behaviour, bool listed);
    template <class Run> void Call(Behaviour& behaviour, const char* name, Run run);
    void RunPass(Hook hook, const char* name, void (Behaviour::*run)());
    template <class Run> void DeliverToLive(const char* name, Run run);
    static bool Live(const Behaviour& behaviour);
    std::vector<Ref<Behaviour>> BehavioursIn(GameObject& root, bool includeInactive) const;

    static constexpr std::size_t kHooks = 3;
    static constexpr std::size_t kLivePlace = kHooks; // in Behaviour::State::places, after the hooks'
    static constexpr std::size_t kStartingPlace = kHooks + 1;

    CoroutineScheduler& coroutines;
    std::uint64_t nextOrder = 0;
    BehaviourList live;                         // awake and not destroyed
    BehaviourList starting;                     // enabled, awaiting Start
    std::array<BehaviourList, kHooks> updating; // started and enabled, one list per hook the class has
    std::unordered_map<std::type_index, std::uint8_t> missingHooksByClass; // values stay put: behaviours point at them
    std::vector<Ref<Behaviour>> heldBack;
    int batchDepth = 0;
};

} // namespace engine
