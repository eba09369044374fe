#pragma once
// Component: a part attached to one GameObject.
// - Added only through GameObject::AddComponent<T>; the object owns it.
// - A copyable component type is cloned by its copy constructor when its object is instantiated; the copy
//   keeps the original's settings but none of its engine state. References into the original's own tree
//   are fixed in OnCloned through the CloneMap.
// - A component that cannot be copied is left out of clones (logged).
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace engine {

class GameObject;
class Transform;
class Component;

// Original → clone, for every object and component of one Instantiate.
class CloneMap {
public:
    void Add(const Object& original, Object& clone);
    Object* Find(const Object& original) const;

    // The clone of what `ref` names when it lies inside the cloned tree, otherwise `ref` itself.
    template <class T> Ref<T> Remap(const Ref<T>& ref) const {
        if (!ref) return ref;
        Object* clone = Find(*ref.Get());
        return clone ? Ref<T>(static_cast<T*>(clone)) : ref;
    }

private:
    std::unordered_map<const Object*, Object*> clones;
};

// The kinds the per-frame passes (drawing, layout) look for. A component names its kind once, when made,
// so that a pass sorts an object's components with one look at each instead of a failed cast per type.
enum class ComponentKind : std::uint8_t {
    Other,
    Interface,
    Sprite,
    Particles,
    SpriteParts,
    SortingGroup,
    RectTransform
};

// A final type whose instances alone carry the kind it names as kOwnKind: its searches need no cast.
template <class T>
concept FoundByKind = std::is_final_v<T> && requires {
    { T::kOwnKind } -> std::convertible_to<ComponentKind>;
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject& GetGameObject() const { return *owner; }
    Transform& GetTransform() const { return *transform; }

    template <class T> T* GetComponent() const;
    ComponentKind Kind() const { return kind; }

    // After a whole tree is cloned and before its Awake: retarget references into the original tree.
    virtual void OnCloned(const CloneMap& map);

protected:
    explicit Component(ComponentKind kind) : kind(kind) {}

private:
    friend class GameObject;
    friend class World;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    GameObject* owner = nullptr;
    Transform* transform = nullptr; // the owner's, kept here to spare a hop on every look
    Cloner cloner = nullptr;
    ComponentKind kind = ComponentKind::Other;
    bool behaviour = false; // marked when attached: the lifecycle's searches for behaviours then need no cast
};

} // namespace engine
