/*
 * Resizes an image to its sprite's size, then scales it down to a remembered slot.
 */
#include "ui/ImageFit.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void ImageFit::SetNativeSize(engine::Image& image) {
    engine::RectTransform* rect = engine::RectTransform::Of(image.GetGameObject());
    if (!rect) return;
    // Read before SetNativeSize overwrites the size.
    if (slot.x <= 0 || slot.y <= 0) slot = rect->SizeDelta();
    image.SetNativeSize();
    const engine::Vector2 native = rect->SizeDelta();
    if (native.x <= 0 || native.y <= 0) return;
    // A 100x100 slot and a 200x400 sprite give min(1, 0.5, 0.25), so 50x100.
    const float scale = std::min({1.0f, slot.x / native.x, slot.y / native.y});
    rect->SetSizeDelta({native.x * scale, native.y * scale});
}
