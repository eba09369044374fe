#include "engine/ui/EvenLines.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kFitSlack = 2; // room a fitted line keeps past its own width (rounding in other metrics)

} // namespace

float EvenLinesWidth(float unwrapped, float widest, float fontSize) {
    if (unwrapped <= widest || widest <= 0) return unwrapped + kFitSlack;
    const float lines = std::ceil(unwrapped / widest);
    return std::min(widest, std::ceil(unwrapped / lines) + fontSize);
}

} // namespace engine
