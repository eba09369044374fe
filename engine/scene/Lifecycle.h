#pragma once
// Lifecycle: delivers the Behaviour hooks of one world, in creation order.
// - A batch (Instantiate, a scene build) holds back Awake and OnEnable until the whole tree exists.
// - Start runs at start points: every behaviour awake, active and enabled and not yet started gets it, and
//   behaviours created by a Start get theirs in the same start point.
// - Update passes visit the behaviours that existed when the pass began.
#include "engine/scene/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;
class CoroutineScheduler;
class GameObject;

class Lifecycle {
public:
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
    template <class Hook> void Call(Behaviour& behaviour, const char* name, Hook hook);
    template <class Hook> void Pass(const char* name, bool (*eligible)(const Behaviour&), Hook hook);
    static bool Updating(const Behaviour& behaviour);
    static bool Live(const Behaviour& behaviour);
    std::vector<Ref<Behaviour>> BehavioursIn(GameObject& root, bool includeInactive) const;

    CoroutineScheduler& coroutines;
    std::vector<Behaviour*> behaviours; // creation order; null where destroyed
    std::vector<Ref<Behaviour>> heldBack;
    int batchDepth = 0;
};

} // namespace engine
