#pragma once
// ImageLanguageUtilsEx: a raw interface image that shows its picture (img_fileName, always set: a raw image lays
// out no name) in the system language, as a texture of its own at the picture's size.
// - The engine keeps no atlas pixels (the window draws them), so the texture is filled with the picture's
//   colour; a name the atlas lacks leaves the image as it is.
#include "core/LanguagePicture.h"
#include "engine/ui/RawImage.h"

class ImageLanguageUtilsEx : public LanguagePicture<engine::RawImage> {
public:
    static void Describe(engine::ComponentFields<ImageLanguageUtilsEx>& fields);

protected:
    void Show(engine::RawImage& image, const engine::Sprite* sprite) override;
};
