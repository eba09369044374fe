/*
 * Starts the tweens the decorators share and returns their handles, so a caller can adjust them
 * further, for instance with a delay. The starters do not end what already runs on the transform,
 * so a caller that may start twice calls Stop first. Stop kills by the transform's key, which also
 * ends tweens that other code started under it.
 */
#include "ui/decorators/LoopingMotion.h"

#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace LoopingMotion {

namespace {

// The local angle about z, as the z of a vector so that the vector shake can drive it.
engine::Property<engine::Vector3> LocalAngles(engine::Transform& t) {
    // The setter drops x and y, so a shake with a strength of 10 on all three axes still turns the
    // object about z alone.
    return {engine::TweenKey(t),
            [&t] {
                return engine::Vector3{0, 0, t.LocalRotationZ()};
            },
            [&t](const engine::Vector3& angles) { t.SetLocalRotationZ(angles.z); }};
}

} // namespace

engine::TweenHandle Spin(engine::Transform& transform, float secondsPerTurn, bool positive) {
    transform.SetLocalRotationZ(0);
    // Relative with incremental loops, each turn begins where the last ended: 0 to 360, then 360
    // to 720. Linear easing keeps the speed even across the joins.
    return engine::DORotateZ(transform, positive ? 360.0f : -360.0f, secondsPerTurn)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetUpdate(true);
}

engine::TweenHandle Breathe(engine::Transform& transform, float peak, float secondsPerHalf) {
    // The tween swings between the scale it finds at its start and the peak, so it returns to 1
    // only if the transform was at 1.
    return engine::DOScale(transform, peak, secondsPerHalf)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

engine::TweenHandle Bob(engine::Transform& transform, float rise, float secondsPerLeg) {
    // The top is fixed at the call. A second call in mid-bob, at 0.05 above rest with a rise of
    // 0.1, would aim for 0.15.
    engine::Vector3 top = transform.LocalPosition();
    top.y += rise;
    return engine::DOLocalMove(transform, top, secondsPerLeg)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

engine::TweenHandle Shake(engine::Transform& transform, const ShakeMotion& motion) {
    engine::TweenHandle shake = motion.rotation ? engine::TweenSystem::Of(transform.GetGameObject().GetWorld())
                                                      .Manager()
                                                      .Shake(LocalAngles(transform), motion.duration, motion.settings)
                                                : engine::DOShakePosition(transform, motion.duration, motion.settings);
    shake.SetUpdate(true);
    if (motion.forever) shake.SetLoops(-1, engine::LoopType::Yoyo);
    return shake;
}

void Stop(engine::Transform& transform) {
    engine::Tweens().KillTarget(engine::TweenKey(transform));
}

} // namespace LoopingMotion
