/*
 * Gives the image the name of the chosen sprite, an empty one for null, then sizes the image to
 * it.
 */
#include "core/ImageLanguageUtils.h"

void ImageLanguageUtils::Describe(engine::ComponentFields<ImageLanguageUtils>& fields) {
    DescribePicture(fields, "image");
}

void ImageLanguageUtils::Show(engine::Image& image, const engine::Sprite* sprite) {
    image.SetSprite(NameOf(sprite));
    image.SetNativeSize();
}
