#include "engine/scene/Transform.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// x' = a·x + c·y + tx, y' = b·x + d·y + ty; z' = sz·z + tz.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, sz = 1, tz = 0;

    static Affine Of(Vector3 position, float rotationZ, Vector3 scale) {
        const double radians = rotationZ * std::numbers::pi / 180.0;
        const double cos = std::cos(radians), sin = std::sin(radians);
        return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y,
                position.x,    position.y,    scale.z,        position.z};
    }

    Affine Then(const Affine& local) const {
        return {a * local.a + c * local.b,
                b * local.a + d * local.b,
                a * local.c + c * local.d,
                b * local.c + d * local.d,
                a * local.tx + c * local.ty + tx,
                b * local.tx + d * local.ty + ty,
                sz * local.sz,
                sz * local.tz + tz};
    }

    Vector3 Apply(Vector3 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty),
                static_cast<float>(sz * p.z + tz)};
    }

    // A singular transform (a zero scale) maps everything to its origin; the inverse then gives 0.
    Vector3 Invert(Vector3 p) const {
        const double det = a * d - b * c;
        const double x = p.x - tx, y = p.y - ty;
        if (det == 0.0 || sz == 0.0) return {};
        return {static_cast<float>((d * x - c * y) / det), static_cast<float>((a * y - b * x) / det),
                static_cast<float>((p.z - tz) / sz)};
    }
};

Affine WorldOf(const Transform& transform) {
    const Affine local = Affine::Of(transform.LocalPosition(), transform.LocalRotationZ(), transform.LocalScale());
    const Transform* parent = transform.Parent();
    return parent ? WorldOf(*parent).Then(local) : local;
}

float Divided(float value, float by) {
    return by == 0.0f ? value : value / by;
}

} // namespace

Vector3 Transform::LocalPosition() const {
    return localPosition;
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition = position;
}

float Transform::LocalRotationZ() const {
    return localRotationZ;
}

void Transform::SetLocalRotationZ(float degrees) {
    localRotationZ = degrees;
}

Vector3 Transform::LocalScale() const {
    return localScale;
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale = scale;
}

Vector3 Transform::Position() const {
    return WorldOf(*this).Apply({});
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    localPosition = parent ? WorldOf(*parent).Invert(position) : position;
}

float Transform::RotationZ() const {
    const Transform* parent = Parent();
    return parent ? parent->RotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float degrees) {
    const Transform* parent = Parent();
    localRotationZ = parent ? degrees - parent->RotationZ() : degrees;
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (!parent) return localScale;
    const Vector3 above = parent->LossyScale();
    return {above.x * localScale.x, above.y * localScale.y, above.z * localScale.z};
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return WorldOf(*this).Apply(local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return WorldOf(*this).Invert(world);
}

Transform* Transform::Parent() const {
    GameObject* parent = GetGameObject().parent;
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (parent == Parent()) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("cannot put '{}' under its own descendant '{}'", self.Name(), parent->GetGameObject().Name());
        return;
    }
    const Vector3 position = Position();
    const float rotation = RotationZ();
    const Vector3 scale = LossyScale();
    const bool wasActive = self.ActiveInHierarchy();
    Scene& scene = self.GetScene();

    GameObject* newParent = parent ? &parent->GetGameObject() : nullptr;
    auto owned = self.DetachFromOwner();
    self.AttachTo(newParent, scene, std::move(owned), static_cast<std::size_t>(-1));

    if (worldPositionStays) {
        SetPosition(position);
        SetRotationZ(rotation);
        const Vector3 above = parent ? parent->LossyScale() : Vector3{1.0f, 1.0f, 1.0f};
        localScale = {Divided(scale.x, above.x), Divided(scale.y, above.y), Divided(scale.z, above.z)};
    }
    if (self.ActiveInHierarchy() != wasActive) self.world.lifecycle.ActivityChanged(self);
}

std::size_t Transform::ChildCount() const {
    return GetGameObject().children.size();
}

Transform& Transform::GetChild(std::size_t index) const {
    return GetGameObject().children.at(index)->GetTransform();
}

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
    auto owned = self.DetachFromOwner();
    self.AttachTo(parent, scene, std::move(owned), index);
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<std::size_t>(-1));
}

} // namespace engine
