#pragma once
// ImageFit: an image at its sprite's native size, shrunk (keeping its shape) to fit the slot its template gave
// it: pictures are drawn at very different sizes, a portrait far larger than a coin.
#include "engine/math/Vector.h"

namespace engine {
class Image;
}

class ImageFit {
public:
    // Takes the image's present size as the slot the first time, then keeps it.
    void SetNativeSize(engine::Image& image);

private:
    engine::Vector2 slot{0, 0};
};
