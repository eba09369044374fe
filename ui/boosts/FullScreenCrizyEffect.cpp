/*
 * Runs a showcase as a small state machine: PlayEffect enters Ribbons, Update moves on to Fading,
 * and Finish returns to Idle. One clock, time, serves both timed phases and restarts at zero
 * between them.
 */
#include "ui/boosts/FullScreenCrizyEffect.h"

#include "core/GeneralUtils.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/effects/EffectManager.h"

#include <algorithm>
#include <utility>

void FullScreenCrizyEffect::Describe(engine::ComponentFields<FullScreenCrizyEffect>& fields) {
    fields.Bind("canvasGroup", &FullScreenCrizyEffect::canvasGroup)
        .Bind("caidaiPos1", &FullScreenCrizyEffect::caidaiPos1)
        .Bind("caidaiPos2", &FullScreenCrizyEffect::caidaiPos2)
        .Bind("caidaiPos3", &FullScreenCrizyEffect::caidaiPos3);
}

void FullScreenCrizyEffect::PlayEffect(std::function<void()> completeCallback) {
    complete = std::move(completeCallback);
    phase = Phase::Ribbons;
    time = 0;
    if (canvasGroup) canvasGroup->SetAlpha(1);
    EffectManager* effects = EffectManager::Instance();
    // Without effects the ribbon phase still runs, and the time limit ends it.
    if (!effects) return;
    engine::Ref<FullScreenCrizyEffect> self(this);
    bool first = true;
    for (const auto* anchor : {&caidaiPos1, &caidaiPos2, &caidaiPos3}) {
        if (!*anchor) continue;
        std::function<void()> ended;
        // Only the first anchor present reports its end; if caidaiPos1 is unset, that is
        // caidaiPos2.
        if (first)
            ended = [self] {
                // Jumps the clock to the limit so the next Update starts the fade. The phase test
                // matters: once fading, a time of 3 would end the fade at once.
                if (self && self->phase == Phase::Ribbons) self->time = MaxRibbonSeconds;
            };
        first = false;
        effects->PlayCaidai(**anchor, std::move(ended));
    }
}

void FullScreenCrizyEffect::Update() {
    if (phase == Phase::Idle) return;
    time += GetWorld().GetTime().UnscaledDeltaTime();
    if (phase == Phase::Ribbons) {
        if (time < MaxRibbonSeconds) return;
        phase = Phase::Fading;
        time = 0;
    }
    // After 0.2 of the 0.5 seconds alpha is 0.6; max stops it at 0 when a frame overshoots.
    if (canvasGroup) canvasGroup->SetAlpha(static_cast<float>(std::max(0.0, 1 - time / FadeSeconds)));
    if (time >= FadeSeconds) Finish();
}

void FullScreenCrizyEffect::Finish() {
    phase = Phase::Idle;
    // Emptied before the call, so it cannot run twice; recycling waits until the callback has
    // returned.
    std::function<void()> callback = std::exchange(complete, nullptr);
    if (callback) callback();
    GeneralUtils::RecylseToPool(GetGameObject(), true);
}
