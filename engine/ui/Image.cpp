#include "engine/ui/Image.h"

#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

const std::string& Image::SpriteName() const {
    return sprite;
}

void Image::SetSprite(std::string name) {
    sprite = std::move(name);
}

const Sprite* Image::GetSprite() const {
    return sprite.empty() ? nullptr : SpriteAtlas::Current().Find(sprite);
}

void Image::SetNativeSize() {
    if (const Sprite* found = GetSprite()) Rect().SetSize(found->size);
}

Vector2 Image::PreferredSize() const {
    const Sprite* found = GetSprite();
    return found ? found->size : Vector2{};
}

bool Image::Gray() const {
    return gray;
}

void Image::SetGray(bool value) {
    gray = value;
}

ImageType Image::Type() const {
    return type;
}

void Image::SetType(ImageType value) {
    type = value;
}

FillMethod Image::GetFillMethod() const {
    return fillMethod;
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod = method;
}

int Image::FillOrigin() const {
    return fillOrigin;
}

void Image::SetFillOrigin(int origin) {
    fillOrigin = origin;
}

float Image::FillAmount() const {
    return fillAmount;
}

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

// A straight fill is the rect cut to its filled part; a radial fill is left to the window, which knows
// how to sweep, so the mesh keeps the whole rect.
void Image::PopulateMesh(Mesh& mesh) const {
    engine::Rect rect = Rect().GetRect();
    if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
        float& extent = fillMethod == FillMethod::Horizontal ? rect.width : rect.height;
        float& start = fillMethod == FillMethod::Horizontal ? rect.x : rect.y;
        const float full = extent;
        extent = full * fillAmount;
        if (fillOrigin == 1) start += full - extent;
    }
    mesh.AddRect(rect.Min(), rect.Max(), GetColor());
}

void Image::Describe(ComponentFields<Image>& fields) {
    DescribeGraphic(fields);
    fields.Setting("sprite", &Image::sprite)
        .Setting("gray", &Image::gray)
        .Enum("imageType", &Image::type,
              {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}})
        .Enum("fillMethod", &Image::fillMethod,
              {{"Horizontal", FillMethod::Horizontal},
               {"Vertical", FillMethod::Vertical},
               {"Radial360", FillMethod::Radial360}})
        .Setting("fillOrigin", &Image::fillOrigin)
        .Setting("fillAmount", &Image::SetFillAmount);
}

} // namespace engine
