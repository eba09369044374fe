/*
 * Pulses the outline with one endless tween from 0 to 1 and back, whose setter, Show, turns the
 * value into both a distance and a colour. Start clears the graphic's look first and then flashes
 * if asked to; PlayFlash goes through StopFlash, so a new flash replaces the old one. The Shadow
 * is looked up at each use, so without one the tween runs but draws nothing.
 */
#include "ui/decorators/FlashLightEffect.h"

#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/Shadow.h"

namespace {

constexpr engine::Color kNoLight{0, 0, 0, 0};

} // namespace

void FlashLightEffect::Describe(engine::ComponentFields<FlashLightEffect>& fields) {
    fields.Setting("flashColor", &FlashLightEffect::flashColor)
        .Setting("minEffectDistance", &FlashLightEffect::minEffectDistance)
        .Setting("maxEffectDistance", &FlashLightEffect::maxEffectDistance)
        .Setting("flashSpeed", &FlashLightEffect::flashSpeed)
        .Setting("startIsFlash", &FlashLightEffect::startIsFlash)
        .Setting("tweenID", &FlashLightEffect::tweenID);
}

void FlashLightEffect::Start() {
    if (auto* effect = GetGameObject().GetComponent<engine::ImageEffect>()) {
        effect->colorFactor = 0;
        effect->blurFactor = 0;
    }
    if (engine::Shadow* outline = Outline()) {
        outline->style = engine::ShadowStyle::Outline8;
        outline->blurFactor = 0;
        outline->effectColor = kNoLight;
    }
    if (startIsFlash) PlayFlash();
}

void FlashLightEffect::PlayFlash() {
    if (flashColor.a == 0) return;
    // A second flash would fight the first for the outline.
    StopFlash();
    engine::Ref<FlashLightEffect> self(this);
    // The getter gives 0 whatever the outline shows, so a flash begins at its faint end. The key
    // is this component, not its transform, so killing the transform's tweens leaves the flash
    // running.
    const engine::Property<float> light{engine::TweenKey(*this), [] { return 0.0f; },
                                        [self](const float& x) {
                                            if (self) self->Show(x);
                                        }};
    engine::TweenHandle flash = engine::TweenSystem::Of(GetWorld())
                                    .Manager()
                                    .To(light, 1.0f, flashSpeed)
                                    .SetEase(engine::Ease::Linear)
                                    .SetLoops(-1, engine::LoopType::Yoyo)
                                    .SetUpdate(true);
    if (!tweenID.empty()) flash.SetId(tweenID);
}

void FlashLightEffect::StopFlash() {
    engine::TweenManager& tweens = engine::TweenSystem::Of(GetWorld()).Manager();
    // The kill by id also reaches tweens of other components that carry the same tweenID. The kill
    // by key covers a flash that was started without an id.
    if (!tweenID.empty()) tweens.KillById(tweenID);
    tweens.KillTarget(engine::TweenKey(*this));
    if (engine::Shadow* outline = Outline()) {
        outline->effectDistance = {0, 0};
        outline->effectColor = kNoLight;
    }
}

void FlashLightEffect::Show(float x) {
    engine::Shadow* outline = Outline();
    if (!outline) return;
    // With distances 2 and 6, x = 0.5 gives a distance of 4 and an alpha of 0.5. The alpha is x
    // itself; flashColor.a only decides whether PlayFlash starts at all. The colour is read on
    // each step, so SetFlashColor shows in a flash that is already running.
    const float distance = minEffectDistance + (maxEffectDistance - minEffectDistance) * x;
    outline->effectDistance = {distance, distance};
    outline->effectColor = {flashColor.r, flashColor.g, flashColor.b, x};
}

engine::Shadow* FlashLightEffect::Outline() const {
    return GetGameObject().GetComponent<engine::Shadow>();
}
