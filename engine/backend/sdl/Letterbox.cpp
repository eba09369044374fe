/*
 * Fits the design space into a window with one scale for both axes, the smaller of the two ratios,
 * and converts points through it.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight)
    : scale(std::max(0.0f, std::min(static_cast<float>(windowWidth) / designWidth,
                                    static_cast<float>(windowHeight) / designHeight))) {
    area.width = designWidth * scale;
    area.height = designHeight * scale;
    // A 1000 × 1280 window has scale 1 and a bar of (1000 - 720) / 2 = 140 on each side.
    area.x = (static_cast<float>(windowWidth) - area.width) / 2.0f;
    area.y = (static_cast<float>(windowHeight) - area.height) / 2.0f;
}

ScreenPoint Letterbox::ToDesign(WindowPoint at) const {
    // A window without width or height has scale 0, which cannot be divided by.
    if (scale <= 0.0f) return {};
    return {(at.x - area.x) / scale, (at.y - area.y) / scale};
}

WindowPoint Letterbox::ToWindow(ScreenPoint at) const {
    return {area.x + at.x * scale, area.y + at.y * scale};
}

ScreenSize FitWindowTo(ScreenSize usable) {
    constexpr float share = 0.9f;
    constexpr int smallestWidth = 180;
    const float scale = std::min(share * static_cast<float>(usable.width) / designWidth,
                                 share * static_cast<float>(usable.height) / designHeight);
    const int width = std::max(smallestWidth, static_cast<int>(std::lround(designWidth * scale)));
    // Taken from the final width to keep the aspect ratio: 1920 × 1080 gives 547 × 972.
    return {width, static_cast<int>(std::lround(static_cast<float>(width) * designHeight / designWidth))};
}

} // namespace engine
