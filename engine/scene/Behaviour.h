#pragma once
// Behaviour: a component with an enabled flag, lifecycle hooks and coroutines.
// - Awake: once, when the behaviour first exists on an active object (a whole instantiated tree is built
//   first). OnEnable / OnDisable: each time it becomes active-and-enabled / stops being so.
// - Start: once, before its first FixedUpdate or Update, at the next start point of a frame.
// - Update, LateUpdate, FixedUpdate: only after Start and while active-and-enabled. A class that does not
//   override one of them costs nothing in that pass once the hook was first called on any behaviour of it.
// - A resting behaviour (SetResting) is left out of the per-frame passes until it stops resting; nothing else
//   about it changes. What has nothing to do until something wakes it rests, so it costs no frame. Anyone may
//   Wake it.
// - OnDestroy: once, at destruction, if Awake ran.
// - OnApplicationFocus / OnApplicationQuit: to every awake behaviour not yet destroyed.
// - Every call goes in creation order; an exception escaping a hook is logged and the frame goes on.
// - Coroutines run only while the object is active: deactivating or destroying it stops them; disabling
//   the behaviour alone does not.
#include "engine/coro/Coroutine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <cstdint>

namespace engine {

class World;

class Behaviour : public Component {
public:
    Behaviour() = default;
    explicit Behaviour(ComponentKind kind) : Component(kind) {}
    Behaviour(const Behaviour& other);

    bool Enabled() const;
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return enabled && GetGameObject().ActiveInHierarchy(); }
    World& GetWorld() const;

    // Runs it at once up to its first wait. On an inactive object it does nothing (logged) and returns
    // an id that names no coroutine.
    CoroutineId StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();
    // Ends a rest, if any.
    void Wake();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    void SetResting(bool resting);

private:
    friend class Lifecycle;
    friend class BehaviourList;

    // The per-frame hooks. The base versions tell the lifecycle that the class has none, so that its pass drops
    // the behaviour; being private, they cannot be called from an override and taken for that.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    bool enabled = true;
    struct State {
        bool awake = false;
        bool started = false;
        bool enableDelivered = false; // OnEnable ran and OnDisable has not
        bool destroyed = false;
        bool resting = false;
        std::uint64_t order = 0; // creation order
        // Per-frame hooks its class turned out not to override, shared by every behaviour of the class.
        std::uint8_t* classMissingHooks = nullptr;
        // Where it was last found on each of the lifecycle's lists: the three per-frame passes, the live, the starting.
        std::array<std::uint32_t, 5> places{};
    } state;
};

} // namespace engine
