#pragma once
// GameObject: a named node of the scene tree holding a Transform and components.
// - Created through World (CreateGameObject, Instantiate); owned by its parent, or by its scene at the root.
// - Active in hierarchy = active itself and every ancestor active. Becoming inactive disables its behaviours
//   and stops their coroutines; becoming active again re-enables them. The answer is kept until a flag or a
//   parent above changes, so asking every frame costs no walk to the root.
// - Component searches go in component order, children in sibling order, depth first; they skip inactive
//   objects unless asked to include them.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
class Scene;
class Transform;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& Name() const;
    void SetName(std::string name);
    const std::string& Tag() const;
    void SetTag(std::string tag);

    bool ActiveSelf() const;
    bool ActiveInHierarchy() const { return activeKnown ? activeInHierarchy : WorkOutActive(); }
    void SetActive(bool active);

    Transform& GetTransform() const { return *transform; }
    World& GetWorld() const;
    Scene& GetScene() const;

    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const;

    // Visits this object and its descendants depth first until `visit` returns true; returns that object.
    GameObject* FindInTree(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    const GameObject* FindInTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

private:
    friend class World;
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;

    GameObject(World& world, std::string name);
    void AttachComponent(std::unique_ptr<Component> component);
    // The tree walk below an object already known to be visited: children need only their own flag.
    GameObject* FindInTreeBelow(bool includeInactive, const std::function<bool(GameObject&)>& visit);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* newParent, Scene& newScene, std::unique_ptr<GameObject> self, std::size_t index);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    // Forgets the kept activity of this object and everything below it.
    void ActivityStale();
    bool WorkOutActive() const;

    // A behaviour is told by its mark, a type found by kind by its kind, any other type by a cast.
    template <class T> static T* As(Component* component) {
        if constexpr (std::is_same_v<T, Behaviour>) {
            return component->behaviour ? static_cast<T*>(component) : nullptr;
        } else if constexpr (FoundByKind<T>) {
            return component->kind == T::kOwnKind ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    }
    template <class T> static std::unique_ptr<Component> CloneAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    World& world;
    Transform* transform = nullptr; // the first component, for ever
    std::string name;
    std::string tag = "Untagged";
    bool activeSelf = true;
    mutable bool activeKnown = false;
    mutable bool activeInHierarchy = false;
    bool destroyQueued = false;
    bool destroying = false;
    GameObject* parent = nullptr;
    Scene* scene = nullptr; // roots only; children ask their root
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
};

template <class T, class... Args> T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its Transform");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_copy_constructible_v<T>) component->cloner = &CloneAs<T>;
    AttachComponent(std::move(component));
    return added;
}

template <class T> T* GameObject::GetComponent() const {
    for (const auto& component : components) {
        if (auto* found = As<T>(component.get())) return found;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components) {
        if (auto* match = As<T>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (!includeInactive && !object->ActiveInHierarchy()) continue;
        if (T* found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    FindInTree(includeInactive, [&](const GameObject& object) {
        found = object.GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    FindInTree(includeInactive, [&](const GameObject& object) {
        for (T* match : object.GetComponents<T>())
            found.push_back(match);
        return false;
    });
    return found;
}

template <class T> T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

} // namespace engine
