#pragma once
// ScreenPixels: reading what a window test's screenshot shows.
#include <SDL.h>

#include <cstddef>

namespace testing_support {

struct Pixel {
    int r, g, b;
};

Pixel PixelAt(SDL_Surface* surface, int x, int y);
// Colours told apart at 4 bits a channel, on a grid of every other pixel.
std::size_t DistinctColours(SDL_Surface* picture);

} // namespace testing_support
