#pragma once
// Transform: where an object sits, and its place among its siblings.
// - Local position (z is depth), rotation around z in degrees, and scale, relative to the parent.
// - World values compose the parents' 2D affine transforms; a negative x scale mirrors (facing).
// - SetParent keeps the world position, rotation and scale by default, or keeps the local ones.
//   Parenting an object under itself or its own descendant is refused (logged).
// - Children are ordered; the sibling index is the order of drawing and of every search.
// - Every object has exactly one Transform, created with it and never removed.
// - The world map is kept and rebuilt on demand: a change of local values or of parent marks the
//   object and everything below it stale (an already stale object's subtree is stale too).
// - A resting behaviour may ask to be woken when the world place may have changed: the next time the fresh
//   map goes stale, it is woken once and forgotten. Only a fresh map can notice, so it asks while fresh.
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;

class alignas(64) Transform final : public Component {
public:
    // The map from local to world space: x' = a·x + c·y + tx, y' = b·x + d·y + ty; z' = sz·z + tz.
    struct Affine {
        double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;
    };

    // Local values.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    float LocalRotationZ() const;
    void SetLocalRotationZ(float degrees);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);

    // World values.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // True while the world map is kept (no change since it was last worked out).
    bool WorldFresh() const { return !worldStale; }
    // One watcher at a time; false (and nothing changes) when another is waiting or the map is stale.
    bool WakeOnMove(Behaviour& watcher);
    // Forgets `watcher` if it is the one waiting.
    void ForgetWatcher(const Behaviour& watcher);

    // Hierarchy.
    Transform* Parent() const { return parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const;
    Transform& GetChild(std::size_t index) const;
    // A child by name, or a path of names separated by '/'; null when absent. Inactive children count.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const; // true for itself too
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // Changes whenever any object anywhere gets a new parent: what caches a walk up the tree checks it.
    static std::uint64_t ParentingVersion();

private:
    friend class GameObject;

    const Affine& WorldMap() const;
    void MarkWorldStale();
    // Its object leaves its parent (Reparented follows when it joins the next one).
    void Detached();
    void Reparented();

    // The walks read the flags and the watcher, the readers the map: each kept on a cache line of its own
    // (the flags share the first with the component's own fields).
    mutable bool worldStale = true;
    // Set when a child works out its map, cleared when the stale walk has passed the children: while it is
    // clear every child is stale, so the walk need not look at them.
    mutable bool childMapped = false;
    Behaviour* watcher = nullptr;
    alignas(64) mutable Affine worldMap;
    Transform* parent = nullptr;
    // The children's transforms, in no particular order: the stale walk goes through them without their objects.
    std::vector<Transform*> childTransforms;
    Vector3 localPosition;
    float localRotationZ = 0.0f;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
};

} // namespace engine
