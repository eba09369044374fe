/*
 * Moves a dropped object with two tweens and ends its life on a timer. PlayEffect resets the clock
 * and starts the tweens; Update adds the frame time and, at the limit, stops them, reports the
 * loss and pools the object. The tweens are found again by their transforms, so no handles are
 * kept.
 */
#include "ui/effects/DropPropEffect.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr float kHopAside = 0.3f;
constexpr float kHopUp = 0.5f;
constexpr float kHopSeconds = 0.8f;
constexpr float kTurnSeconds = 20;

} // namespace

void DropPropEffect::Describe(engine::ComponentFields<DropPropEffect>& fields) {
    fields.Bind("star", &DropPropEffect::star).Setting("time_span", &DropPropEffect::time_span);
}

void DropPropEffect::PlayEffect() {
    time = 0;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.Position();
    const float aside = engine::Random::Global().Range(-kHopAside, kHopAside);
    engine::DOJump(transform, {at.x + aside, at.y + kHopUp, 0}, kHopUp, 1, kHopSeconds).SetUpdate(true);
    transform.SetLocalRotationZ(0);
    if (!star) return;
    const float turn = engine::Random::Global().Range(0, 10) < 5 ? 360.0f : -360.0f;
    // With -1 the loops never end by themselves, so StopEffect has to kill this tween. 360 degrees
    // in 20 s at linear ease is a steady 18 degrees per second.
    engine::DORotateZ(*star, star->RotationZ() + turn, kTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental)
        .SetUpdate(true);
}

void DropPropEffect::StopEffect() {
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    if (star) engine::Tweens().KillTarget(engine::TweenKey(*star));
}

void DropPropEffect::Update() {
    // Returning before the addition freezes the clock, so the time already counted is kept, not
    // reset.
    if (GlobalData::GuideStage() == TapDroppedStarStep) return;
    time += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (time < time_span) return;
    StopEffect();
    if (RecylseCallback) RecylseCallback(GetGameObject());
    GeneralUtils::RecylseToPool(GetGameObject(), true);
}
