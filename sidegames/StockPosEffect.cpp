/*
 * Pulses a ring with two endless tweens, one for scale and one for fade. They start together and
 * last equally long, so they stay in step. PlayEffect and StopEffect share the same reset.
 */
#include "sidegames/StockPosEffect.h"

#include "engine/components/TransformTweens.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/UiTweens.h"

void StockPosEffect::Describe(engine::ComponentFields<StockPosEffect>& fields) {
    fields.Bind("img_effect", &StockPosEffect::img_effect).Setting("color_effect", &StockPosEffect::color_effect);
}

void StockPosEffect::Awake() {
    // An image bound in the template wins; otherwise the one on this object is used.
    if (!img_effect) img_effect = GetComponent<engine::Image>();
    if (!img_effect)
        engine::Log::Warn("StockPosEffect on {}: no ring image, nothing will pulse", GetGameObject().Name());
}

void StockPosEffect::Start() {
    if (img_effect) img_effect->SetColor(color_effect);
}

void StockPosEffect::PlayEffect() {
    // Without this reset, a replay halfway through would loop from the scale and alpha reached by
    // then.
    StopEffect();
    if (!img_effect) return;
    scaleLoop = engine::DOScale(img_effect->GetTransform(), PulseScale, PulseSeconds)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetUpdate(true);
    fadeLoop = DOFade(*img_effect, 0, PulseSeconds).SetLoops(-1, engine::LoopType::Restart).SetUpdate(true);
}

void StockPosEffect::StopEffect() {
    // Both loops end before the reset, or they would overwrite it.
    scaleLoop.Kill();
    fadeLoop.Kill();
    if (!img_effect) return;
    img_effect->GetTransform().SetLocalScale({1, 1, 1});
    img_effect->SetColor(color_effect);
}
