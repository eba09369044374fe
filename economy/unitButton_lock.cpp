/*
 * Runs the lock's pulse as two endless tweens on one picture, a scale and a fade, which are
 * started and ended together.
 */
#include "economy/unitButton_lock.h"

#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ui/UiTweens.h"

void unitButton_lock::Describe(engine::ComponentFields<unitButton_lock>& fields) {
    fields.Bind("img_effect", &unitButton_lock::img_effect);
}

void unitButton_lock::PlayEffect() {
    // Callers may ask again while the pulse runs, as UnitLogic does on coin changes; without this,
    // tweens would pile up.
    StopEffect();
    if (!img_effect) return;
    playing = true;
    engine::DOScale(img_effect->GetTransform(), PulseScale, PulseSeconds)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetUpdate(true);
    // The same duration as the scale keeps both loops in step.
    DOFade(*img_effect, 0, PulseSeconds).SetLoops(-1, engine::LoopType::Restart).SetUpdate(true);
}

void unitButton_lock::StopEffect() {
    playing = false;
    if (!img_effect) return;
    // The scale is keyed by the transform and the fade by the image, so each needs its own kill.
    engine::Tweens().KillTarget(engine::TweenKey(img_effect->GetTransform()));
    engine::Tweens().KillTarget(engine::TweenKey(*img_effect));
    img_effect->GetTransform().SetLocalScale({1, 1, 1});
    img_effect->SetColor({1, 1, 1, 1});
}
