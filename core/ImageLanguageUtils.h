#pragma once
// ImageLanguageUtils: an interface image that shows its picture in the system language, at the picture's size.
#include "core/LanguagePicture.h"
#include "engine/ui/Image.h"

class ImageLanguageUtils : public LanguagePicture<engine::Image> {
public:
    static void Describe(engine::ComponentFields<ImageLanguageUtils>& fields);

protected:
    void Show(engine::Image& image, const engine::Sprite* sprite) override;
};
