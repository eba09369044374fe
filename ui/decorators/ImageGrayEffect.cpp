/*
 * Keeps the grey flag and passes it to the images found at that moment; none are remembered
 * between calls.
 */
#include "ui/decorators/ImageGrayEffect.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void ImageGrayEffect::Describe(engine::ComponentFields<ImageGrayEffect>& fields) {
    // Loaded through the setter, because writing the field alone would not reach the images.
    fields.SettingBy<bool>("isGrey", [](ImageGrayEffect& effect, bool grey) { effect.SetIsGrey(grey); });
}

void ImageGrayEffect::SetIsGrey(bool grey) {
    isGrey = grey;
    for (engine::Image* image : GetGameObject().GetComponentsInChildren<engine::Image>())
        image->SetGray(grey);
}
