/*
 * Starts and stops an endless rocking through the shared motions.
 */
#include "ui/decorators/ShakeEffect.h"

#include "engine/scene/Transform.h"

void ShakeEffect::PlayEffect() {
    LoopingMotion::Stop(GetTransform());
    LoopingMotion::Shake(GetTransform(), Motion);
}

void ShakeEffect::StopEffect() {
    LoopingMotion::Stop(GetTransform());
    // The kill leaves the object at whatever angle it had reached.
    GetTransform().SetLocalRotationZ(0);
}
