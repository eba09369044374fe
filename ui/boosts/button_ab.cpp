/*
 * Keeps an advert button's look in step with whether it can be pressed, checked on every update.
 * The button and the grey effect are looked up on the same object when not yet set, and the grey
 * effect and the animation are switched only on a mismatch.
 */
#include "ui/boosts/button_ab.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "services/AdVideoManager.h"
#include "ui/boosts/PageControls.h"
#include "ui/decorators/ImageGrayEffect.h"

void button_ab::Describe(engine::ComponentFields<button_ab>& fields) {
    fields.Bind("tv", &button_ab::tv)
        .Bind("grayEffect", &button_ab::grayEffect)
        .Bind("layer_loading", &button_ab::layer_loading);
}

void button_ab::Update() {
    if (!button) button = GetGameObject().GetComponent<engine::Button>();
    const bool pressable = button && button->IsInteractable();
    if (!grayEffect) grayEffect = GetGameObject().GetComponent<ImageGrayEffect>();
    if (grayEffect && grayEffect->IsGrey() == pressable) grayEffect->SetIsGrey(!pressable);
    if (tv && tv->IsPlaying() != pressable) {
        if (pressable)
            tv->Play();
        else
            tv->Stop();
    }
    // The loading layer shows just while the button can be pressed and no reward video is ready.
    PageControls::Show(layer_loading, pressable && !AdVideoManager::RewardVideoIsLoaded());
}
