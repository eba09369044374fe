/*
 * Ties the shared breathing tween to the enabled state: enabling starts it with the configured
 * peak and speed, disabling kills it and resets the scale.
 */
#include "ui/decorators/BreatheEffec.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "ui/decorators/LoopingMotion.h"

void BreatheEffec::Describe(engine::ComponentFields<BreatheEffec>& fields) {
    fields.Setting("isIntervalPlay", &BreatheEffec::isIntervalPlay)
        .Setting("invervalTime", &BreatheEffec::invervalTime)
        .Setting("fudu", &BreatheEffec::fudu)
        .Setting("speed", &BreatheEffec::speed);
}

void BreatheEffec::OnEnable() {
    engine::TweenHandle breath = LoopingMotion::Breathe(GetTransform(), fudu, speed);
    if (isIntervalPlay) breath.SetDelay(invervalTime);
}

void BreatheEffec::OnDisable() {
    LoopingMotion::Stop(GetTransform());
    // The kill leaves the scale wherever the swell had got to, and the next Breathe starts from
    // the scale it finds.
    GetTransform().SetLocalScale({1, 1, 1});
}
