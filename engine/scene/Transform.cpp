/*
 * Places objects in the tree and maps between local and world space. Setters change local values
 * and mark the world map stale; WorldMap works it out again on demand, asking the parent first. A
 * fresh map therefore has fresh maps all the way up, which lets MarkWorldStale stop early. Moves
 * in the tree go through DetachFromOwner and AttachTo on the game object, while childTransforms
 * mirrors the links for the stale walk.
 */
#include "engine/scene/Transform.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

namespace {

using Affine = Transform::Affine;

// One count for all transforms, raised by each Reparented; an unchanged number means no transform
// was attached since it was read.
std::uint64_t parentingVersion = 0;

// (a, b) is where the local x axis lands and (c, d) the y axis. Turned 90 degrees with scale (2,
// 3), they are about (0, 2) and (-3, 0).
Affine Local(Vector3 position, float rotationZ, Vector3 scale) {
    const double radians = rotationZ * std::numbers::pi / 180.0;
    // Most objects never turn: at ±0 the sine is the angle itself and the cosine 1, exactly as the library gives.
    const bool turned = rotationZ != 0.0f;
    const double cos = turned ? std::cos(radians) : 1.0, sin = turned ? std::sin(radians) : radians;
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y, scale.z, position.z};
}

// Applies `local` first, then `outer`. With outer scaled by 2 at x 10 and local at x 3, tx is 2 *
// 3 + 10 = 16.
Affine Then(const Affine& outer, const Affine& local) {
    return {outer.a * local.a + outer.c * local.b,
            outer.b * local.a + outer.d * local.b,
            outer.a * local.c + outer.c * local.d,
            outer.b * local.c + outer.d * local.d,
            outer.a * local.tx + outer.c * local.ty + outer.tx,
            outer.b * local.tx + outer.d * local.ty + outer.ty,
            outer.sz * local.sz,
            outer.sz * local.tz + outer.tz};
}

Vector3 Apply(const Affine& m, Vector3 p) {
    return {static_cast<float>(m.a * p.x + m.c * p.y + m.tx), static_cast<float>(m.b * p.x + m.d * p.y + m.ty),
            static_cast<float>(m.sz * p.z + m.tz)};
}

// A singular transform (a zero scale) maps everything to its origin; the inverse then gives 0.
Vector3 Invert(const Affine& m, Vector3 p) {
    const double det = m.a * m.d - m.b * m.c;
    const double x = p.x - m.tx, y = p.y - m.ty;
    if (det == 0.0 || m.sz == 0.0) return {};
    return {static_cast<float>((m.d * x - m.c * y) / det), static_cast<float>((m.a * y - m.b * x) / det),
            static_cast<float>((p.z - m.tz) / m.sz)};
}

// No local scale can make up for a parent scale of zero, so the wanted value is kept as it is.
float Divided(float value, float by) {
    return by == 0.0f ? value : value / by;
}

} // namespace

Vector3 Transform::LocalPosition() const {
    return localPosition;
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position == localPosition) return; // layout passes set the same place every frame
    localPosition = position;
    MarkWorldStale();
}

float Transform::LocalRotationZ() const {
    return localRotationZ;
}

void Transform::SetLocalRotationZ(float degrees) {
    if (degrees == localRotationZ) return;
    localRotationZ = degrees;
    MarkWorldStale();
}

Vector3 Transform::LocalScale() const {
    return localScale;
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    MarkWorldStale();
}

Vector3 Transform::Position() const {
    return Apply(WorldMap(), {});
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent ? Invert(parent->WorldMap(), position) : position);
}

float Transform::RotationZ() const {
    // Angles add up without wrapping: 270 under 180 reads 450.
    return parent ? parent->RotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float degrees) {
    SetLocalRotationZ(parent ? degrees - parent->RotationZ() : degrees);
}

// Multiplies axis by axis and ignores rotation. A child turned 90 degrees under scale (2, 1, 1)
// reads (2, 1, 1), though the map really stretches its local y.
Vector3 Transform::LossyScale() const {
    if (!parent) return localScale;
    const Vector3 above = parent->LossyScale();
    return {above.x * localScale.x, above.y * localScale.y, above.z * localScale.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Apply(WorldMap(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Invert(WorldMap(), world);
}

const Transform::Affine& Transform::WorldMap() const {
    if (worldStale) {
        const Affine local = Local(localPosition, localRotationZ, localScale);
        if (parent) {
            worldMap = Then(parent->WorldMap(), local);
            // Tells the parent that a child now relies on its map, so its next MarkWorldStale
            // walks down. Without it this child would keep an outdated map.
            parent->childMapped = true;
        } else {
            worldMap = local;
        }
        worldStale = false;
    }
    return worldMap;
}

// A stale object's descendants are all stale already, so the walk stops there; so it does at children none
// of which has worked out its map since the last walk. Only fresh maps have watchers, so none is missed.
void Transform::MarkWorldStale() {
    if (worldStale) return;
    worldStale = true;
    // One wake per registration: the watcher is cleared before it is woken and must call
    // WakeOnMove again to rest again.
    if (watcher) GetGameObject().world.lifecycle.SetResting(*std::exchange(watcher, nullptr), false);
    if (!std::exchange(childMapped, false)) return;
    for (Transform* child : childTransforms)
        child->MarkWorldStale();
}

bool Transform::WakeOnMove(Behaviour& waiting) {
    // A stale transform is refused because MarkWorldStale returns early on it and the wake would
    // never come; read the world map first. There is room for one watcher only.
    if (worldStale || (watcher && watcher != &waiting)) return false;
    watcher = &waiting;
    return true;
}

void Transform::ForgetWatcher(const Behaviour& waiting) {
    if (watcher == &waiting) watcher = nullptr;
}

void Transform::Detached() {
    if (!parent) return;
    // The last entry fills the gap, so childTransforms is not in sibling order; that order lives
    // in the game object's children.
    auto& siblings = parent->childTransforms;
    *std::find(siblings.begin(), siblings.end(), this) = siblings.back();
    siblings.pop_back();
    parent = nullptr;
}

// Takes the parent from the game object, which must be set by then. Detached must have run before,
// or the old parent would still list this transform.
void Transform::Reparented() {
    GameObject* above = GetGameObject().parent;
    parent = above ? &above->GetTransform() : nullptr;
    if (parent) parent->childTransforms.push_back(this);
    ++parentingVersion;
    MarkWorldStale();
}

std::uint64_t Transform::ParentingVersion() {
    return parentingVersion;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (parent == Parent()) return;
    // IsChildOf counts the transform itself, so making it its own parent is refused here too.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("cannot put '{}' under its own descendant '{}'", self.Name(), parent->GetGameObject().Name());
        return;
    }
    // World values, activity and scene are read while still attached: all of them depend on the
    // ancestors about to change.
    const Vector3 position = Position();
    const float rotation = RotationZ();
    const Vector3 scale = LossyScale();
    const bool wasActive = self.ActiveInHierarchy();
    Scene& scene = self.GetScene();

    GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
    auto owned = self.DetachFromOwner();
    self.AttachTo(newParent, scene, std::move(owned), static_cast<std::size_t>(-1));

    if (worldPositionStays) {
        // Each setter converts against the new parent. World x 16 under a parent at x 10 with
        // scale 2 becomes local 3, and world scale 6 becomes 3.
        SetPosition(position);
        SetRotationZ(rotation);
        const Vector3 above = parent ? parent->LossyScale() : Vector3{1.0f, 1.0f, 1.0f};
        SetLocalScale({Divided(scale.x, above.x), Divided(scale.y, above.y), Divided(scale.z, above.z)});
    }
    self.world.Reshaped();
    // Comes last, so OnEnable and OnDisable see the final place. Moving between two active parents
    // delivers nothing.
    if (self.ActiveInHierarchy() != wasActive) self.world.lifecycle.ActivityChanged(self);
}

std::size_t Transform::ChildCount() const {
    return GetGameObject().children.size();
}

Transform& Transform::GetChild(std::size_t index) const {
    return GetGameObject().children.at(index)->GetTransform();
}

// Follows the path one name at a time, taking the first child in sibling order that matches, with
// no backtracking: for "A/B" with two children named A, only the first is searched for B. An empty
// path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (std::size_t i = 0; i < at->ChildCount() && !next; ++i) {
            if (at->GetChild(i).GetGameObject().Name() == name) next = &at->GetChild(i);
        }
        at = next;
    }
    return const_cast<Transform*>(at == this ? nullptr : at);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so each one counts as a child of itself.
    for (const Transform* at = this; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

std::size_t Transform::GetSiblingIndex() const {
    const auto& siblings = GetGameObject().Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &GetGameObject()) return i;
    }
    return 0;
}

void Transform::SetSiblingIndex(std::size_t index) {
    GameObject& self = GetGameObject();
    GameObject* parent = self.parent;
    Scene& scene = self.GetScene();
    // The index applies to the list without this object: moving A to 1 in A, B, C starts from B, C
    // and gives B, A, C.
    auto owned = self.DetachFromOwner();
    self.AttachTo(parent, scene, std::move(owned), index);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    // -1 becomes the largest size_t, past any real index, which stands for the end.
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

} // namespace engine
