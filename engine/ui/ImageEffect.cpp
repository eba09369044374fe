/*
 * Hands the effect's colour and strength to a draw item as its overlay; the item is changed only
 * when the strength, held to 0..1, is above zero.
 */
#include "engine/ui/ImageEffect.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/DrawList.h"

#include <algorithm>

namespace engine {

void ImageEffect::Apply(DrawItem& item) const {
    const float factor = std::clamp(colorFactor, 0.0f, 1.0f);
    // At zero the item keeps whatever overlay it came with.
    if (factor <= 0) return;
    item.overlayColor = effectColor;
    item.overlayStrength = factor;
}

void ImageEffect::Describe(ComponentFields<ImageEffect>& fields) {
    fields.Setting("colorFactor", &ImageEffect::colorFactor)
        .Setting("effectColor", &ImageEffect::effectColor)
        .Setting("blurFactor", &ImageEffect::blurFactor);
}

} // namespace engine
