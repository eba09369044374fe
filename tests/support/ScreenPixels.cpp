#include "tests/support/ScreenPixels.h"

#include <cstdint>
#include <cstring>
#include <set>

namespace testing_support {

Pixel PixelAt(SDL_Surface* surface, int x, int y) {
    Uint32 value = 0;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

std::size_t DistinctColours(SDL_Surface* picture) {
    std::set<int> colours;
    for (int y = 0; y < picture->h; y += 2) {
        for (int x = 0; x < picture->w; x += 2) {
            const Pixel p = PixelAt(picture, x, y);
            colours.insert((p.r >> 4) << 8 | (p.g >> 4) << 4 | p.b >> 4);
        }
    }
    return colours.size();
}

} // namespace testing_support
