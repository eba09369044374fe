/*
 * Both components hand their object to the shared endless spin, and only the first can be stopped
 * or restarted.
 */
#include "ui/decorators/RotateEffect.h"

#include "engine/res/ComponentFields.h"
#include "ui/decorators/LoopingMotion.h"

void RotateEffect::Describe(engine::ComponentFields<RotateEffect>& fields) {
    fields.Setting("speed", &RotateEffect::speed).Setting("shun", &RotateEffect::shun);
}

void RotateEffect::Play() {
    // Spin does not end an earlier spin, so without this a second Play would leave two tweens
    // turning the object.
    LoopingMotion::Stop(GetTransform());
    LoopingMotion::Spin(GetTransform(), speed, shun);
}

void RotateEffect::Stop() {
    LoopingMotion::Stop(GetTransform());
}

void LocalRotateEffect::Describe(engine::ComponentFields<LocalRotateEffect>& fields) {
    fields.Setting("shun", &LocalRotateEffect::shun);
}

void LocalRotateEffect::Start() {
    LoopingMotion::Spin(GetTransform(), SecondsPerTurn, shun);
}
