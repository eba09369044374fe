#pragma once
// World: one running game: clocks, scenes, objects, coroutines and the frame.
// - World::Current() is the most recently created live world; game code reaches the engine through it.
// - Destroy takes effect at the end of the frame; until then the object works and its Refs hold.
// - FindObjectOfType / FindByName search the active scene, then the kept scene, depth first in sibling
//   order, and only active objects. A kind found missing is not searched for again until a component is
//   attached, an object is moved or turns active or inactive somewhere, the only changes that could bring one in.
// - Instantiate clones an object tree or builds one from a Template, then runs Awake and OnEnable over it.
// - The focus is an input: while the game has no focus, frames do not run and no frame time passes.
// - Frame(realSeconds) is one frame, in this order:
//     1. Input systems
//     2. work posted to the MainThreadQueue
//     3. Start (behaviours due), then the fixed steps: FixedUpdate, FixedStep systems
//     4. Start (behaviours due), Update
//     5. AfterUpdate systems
//     6. coroutines
//     7. AfterCoroutines systems
//     8. LateUpdate
//     9. AfterLateUpdate systems
//    10. end of frame: EndOfFrame waits, deferred destroys, pending scene loads
#include "engine/base/Signal.h"
#include "engine/coro/CoroutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/System.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Vector.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Builds an object tree into a fresh root object.
using Template = std::function<void(GameObject& root)>;

// Where an instantiated object is put, in world space.
struct Placement {
    Vector3 position;
    float rotationZ = 0.0f;
};

class World {
public:
    explicit World(const WallClock& clock);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // Clocks.
    Time& GetTime();
    const Time& GetTime() const;
    const WallClock& Clock() const;

    // Scenes.
    SceneManager& Scenes();
    Scene& ActiveScene() const;
    Scene& KeptScene() const;

    // Objects.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr,
                            std::optional<Placement> at = std::nullopt);
    GameObject& Instantiate(const Template& build, Transform* parent = nullptr,
                            std::optional<Placement> at = std::nullopt);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Keeps the object's root across scene loads.
    void DontDestroyOnLoad(GameObject& object);
    template <class T> T* FindObjectOfType() const;
    GameObject* FindByName(std::string_view name) const;
    // Called for each object and component just before it goes, after its OnDestroy.
    Connection OnObjectDestroyed(std::function<void(Object&)> listener);

    // Systems.
    template <class T, class... Args> T& AddSystem(SystemPhase phase, Args&&... args);
    // The first system that is a T, or null. Behaviours ask every frame, so each type's answer is kept
    // until a system is added.
    template <class T> T* FindSystem() const;

    // Coroutines.
    CoroutineScheduler& Coroutines();

    // The application.
    bool HasFocus() const;
    void SetFocus(bool hasFocus);
    void Quit();

    // The frame.
    void Frame(double realSeconds);

private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class SceneManager;

    struct PhasedSystem {
        SystemPhase phase;
        std::unique_ptr<System> system;
    };
    // A kept answer of FindSystem, by the asked type's slot.
    struct FoundSystem {
        bool known = false;
        void* system = nullptr; // already a pointer to the asked type
    };
    static std::size_t NextSystemSlot() {
        static std::size_t next = 0;
        return next++;
    }
    template <class T> static std::size_t SystemSlot() {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    void Tick(SystemPhase phase);
    void EndOfFrame();
    void FlushDestroys();
    void DestroyTree(GameObject& object);
    void DestroyComponent(Component& component);
    GameObject& CloneTree(const GameObject& original, Transform* parent, CloneMap& map);
    void Place(GameObject& object, const std::optional<Placement>& at);
    GameObject* FindObject(const std::function<bool(const GameObject&)>& match) const;
    // Called on every component attached, every move of an object and every change of its activity.
    void Reshaped() { ++shape; }
    bool KnownMissing(std::type_index kind) const;
    void NoteMissing(std::type_index kind) const;
    void ReplaceActiveScene(std::string name);

    const WallClock& clock;
    Time time;
    CoroutineScheduler coroutines;
    Lifecycle lifecycle;
    std::uint64_t shape = 0;
    mutable std::unordered_map<std::type_index, std::uint64_t> missingAtShape;
    SceneManager scenes;
    std::unique_ptr<Scene> activeScene;
    std::unique_ptr<Scene> keptScene;
    std::vector<PhasedSystem> systems;
    mutable std::vector<FoundSystem> foundSystems;
    std::vector<Ref<GameObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    Signal<Object&> destroyed;
    bool hasFocus = true;
    World* previous;
};

template <class T> T* World::FindObjectOfType() const {
    const std::type_index kind(typeid(T));
    if (KnownMissing(kind)) return nullptr;
    T* found = nullptr;
    FindObject([&](const GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    if (!found) NoteMissing(kind);
    return found;
}

template <class T, class... Args> T& World::AddSystem(SystemPhase phase, Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systems.push_back(PhasedSystem{phase, std::move(system)});
    foundSystems.clear();
    return added;
}

template <class T> T* World::FindSystem() const {
    const std::size_t slot = SystemSlot<T>();
    if (slot >= foundSystems.size()) foundSystems.resize(slot + 1);
    FoundSystem& kept = foundSystems[slot];
    if (!kept.known) {
        kept = {true, nullptr};
        for (const auto& entry : systems) {
            if (auto* found = dynamic_cast<T*>(entry.system.get())) {
                kept.system = found;
                break;
            }
        }
    }
    return static_cast<T*>(kept.system);
}

} // namespace engine
