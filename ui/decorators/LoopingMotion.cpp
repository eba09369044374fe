#include "ui/decorators/LoopingMotion.h"

#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/scene/Transform.h"

namespace LoopingMotion {

engine::TweenHandle Spin(engine::Transform& transform, float secondsPerTurn, bool positive) {
    transform.SetLocalRotationZ(0);
    return engine::DORotateZ(transform, positive ? 360.0f : -360.0f, secondsPerTurn)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetUpdate(true);
}

engine::TweenHandle Breathe(engine::Transform& transform, float peak, float secondsPerHalf) {
    return engine::DOScale(transform, peak, secondsPerHalf)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

void Stop(engine::Transform& transform) {
    engine::Tweens().KillTarget(engine::TweenKey(transform));
}

} // namespace LoopingMotion
