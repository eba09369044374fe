/*
 * Starts the shared bob once; m_time is read at that moment, so changing it later has no effect.
 */
#include "ui/decorators/PingPongEffect.h"

#include "engine/res/ComponentFields.h"
#include "ui/decorators/LoopingMotion.h"

void PingPongEffect::Describe(engine::ComponentFields<PingPongEffect>& fields) {
    fields.Setting("m_time", &PingPongEffect::m_time);
}

void PingPongEffect::Start() {
    LoopingMotion::Bob(GetTransform(), Rise, m_time);
}
