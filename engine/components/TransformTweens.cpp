/*
 * Turns calls on a Transform into tweens on its world's TweenManager. Each function wraps one
 * aspect of the transform as a Property, made of a key, a getter and a setter, and hands it to the
 * manager with the caller's settings. The manager reaches the transform through those two lambdas,
 * so nothing is kept here between calls.
 */
#include "engine/components/TransformTweens.h"

#include "engine/components/TweenSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// The transform's own world is used, not the current one that Tweens() picks, so the tween ticks
// in the world its target lives in.
TweenManager& ManagerOf(const Transform& transform) {
    return TweenSystem::Of(transform.GetGameObject().GetWorld()).Manager();
}

// The transform outlives its tweens: its destruction kills them.
Property<Vector3> WorldPosition(Transform& t) {
    return {TweenKey(t), [&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); }};
}

Property<Vector3> LocalPosition(Transform& t) {
    return {TweenKey(t), [&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }};
}

// Each write reads the whole position afresh and replaces one coordinate, so the other two keep
// changes made meanwhile. With the position at (1, 2, 3), writing 5 to x gives (5, 2, 3), so a
// DOMoveX and a DOMoveY do not overwrite each other's coordinate.
Property<float> WorldAxis(Transform& t, float Vector3::*axis) {
    return {TweenKey(t), [&t, axis] { return t.Position().*axis; },
            [&t, axis](const float& value) {
                Vector3 position = t.Position();
                position.*axis = value;
                t.SetPosition(position);
            }};
}

} // namespace

TweenHandle DOMove(Transform& transform, Vector3 end, float duration) {
    return ManagerOf(transform).To(WorldPosition(transform), end, duration);
}

TweenHandle DOLocalMove(Transform& transform, Vector3 end, float duration) {
    return ManagerOf(transform).To(LocalPosition(transform), end, duration);
}

TweenHandle DOMoveX(Transform& transform, float x, float duration) {
    return ManagerOf(transform).To(WorldAxis(transform, &Vector3::x), x, duration);
}

TweenHandle DOMoveY(Transform& transform, float y, float duration) {
    return ManagerOf(transform).To(WorldAxis(transform, &Vector3::y), y, duration);
}

TweenHandle DOScale(Transform& transform, Vector3 end, float duration) {
    // The lambdas capture the caller's transform through this reference, not a local, so they stay
    // valid after the function returns for as long as the transform lives.
    Transform& t = transform;
    Property<Vector3> scale{TweenKey(t), [&t] { return t.LocalScale(); },
                            [&t](const Vector3& v) { t.SetLocalScale(v); }};
    return ManagerOf(transform).To(scale, end, duration);
}

// An end of 2 becomes (2, 2, 2), the same scale on every axis.
TweenHandle DOScale(Transform& transform, float end, float duration) {
    return DOScale(transform, Vector3{end, end, end}, duration);
}

TweenHandle DORotateZ(Transform& transform, float degrees, float duration) {
    Transform& t = transform;
    Property<float> angle{TweenKey(t), [&t] { return t.RotationZ(); },
                          [&t](const float& value) { t.SetRotationZ(value); }};
    return ManagerOf(transform).To(angle, degrees, duration);
}

TweenHandle DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                   int resolution) {
    return ManagerOf(transform).Path(WorldPosition(transform), std::move(waypoints), duration, type, resolution);
}

TweenHandle DOJump(Transform& transform, Vector3 end, float power, int count, float duration) {
    return ManagerOf(transform).Jump(WorldPosition(transform), end, power, count, duration);
}

TweenHandle DOShakePosition(Transform& transform, float duration, const ShakeSettings& shake) {
    return ManagerOf(transform).Shake(WorldPosition(transform), duration, shake);
}

} // namespace engine
