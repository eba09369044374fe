/*
 * Keeps the shared texture and gives its size in pixels, one unit a pixel, as the preferred size,
 * falling back to Graphic's when there is none.
 */
#include "engine/ui/RawImage.h"

#include "engine/res/ComponentFields.h"

namespace engine {

const std::shared_ptr<Texture2D>& RawImage::Texture() const {
    return texture;
}

void RawImage::SetTexture(std::shared_ptr<Texture2D> value) {
    texture = std::move(value);
}

Vector2 RawImage::PreferredSize() const {
    if (!texture) return Graphic::PreferredSize();
    return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

void RawImage::Describe(ComponentFields<RawImage>& fields) {
    DescribeGraphic(fields);
}

} // namespace engine
