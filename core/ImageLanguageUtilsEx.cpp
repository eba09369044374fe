/*
 * Turns the sprite picked by the base class into a new one-colour texture for a raw image, then
 * resizes the object's rectangle to match.
 */
#include "core/ImageLanguageUtilsEx.h"

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <memory>

void ImageLanguageUtilsEx::Describe(engine::ComponentFields<ImageLanguageUtilsEx>& fields) {
    DescribePicture(fields, "image");
}

void ImageLanguageUtilsEx::Show(engine::RawImage& image, const engine::Sprite* sprite) {
    if (!sprite) {
        engine::Log::Warn("ImageLanguageUtilsEx: no picture {} in the system language", img_fileName);
        return;
    }
    // The cast drops fractions: a width of 10.5 makes a texture 10 pixels wide, while the
    // rectangle set below keeps 10.5.
    const int width = static_cast<int>(sprite->size.x);
    const int height = static_cast<int>(sprite->size.y);
    auto texture = std::make_shared<engine::Texture2D>(width, height, sprite->color);
    texture->Apply();
    image.SetTexture(texture);
    if (auto* rect = engine::RectTransform::Of(image.GetGameObject())) rect->SetSizeDelta(sprite->size);
}
