/*
 * Turns a screen size into one scale factor from the stored reference resolution and match, and
 * has the Canvas on the same object fit itself again whenever a setter stores a value.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace engine {

Vector2 CanvasScaler::ReferenceResolution() const {
    return referenceResolution;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    referenceResolution = resolution;
    Refit();
}

float CanvasScaler::MatchWidthOrHeight() const {
    return matchWidthOrHeight;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight = match;
    Refit();
}

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    // The logarithms below need both ratios above zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    // Blends in log space: ratios 4 and 1 at match 0.5 give 2^(2 + (0 - 2) * 0.5) = 2, their
    // geometric mean.
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

void CanvasScaler::Refit() {
    if (auto* canvas = GetComponent<Canvas>()) canvas->Fit();
}

void CanvasScaler::Describe(ComponentFields<CanvasScaler>& fields) {
    fields.Setting("referenceResolution", &CanvasScaler::referenceResolution)
        .Setting("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

} // namespace engine
