/*
 * Adds a shrinking sine wave to the start value read by Capture. Each frame is computed from that
 * base and not from the last frame, so rounding does not pile up.
 */
#include "engine/tween/PunchTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchTween::PunchTween(Property<Vector3> property, const Vector3& punch, int vibrato, float elasticity)
    : property(std::move(property)), punch(punch), vibrato(std::max(vibrato, 1)),
      elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchTween::Capture() {
    base = property.get();
}

void PunchTween::Apply(float eased, int, bool) {
    const float t = std::clamp(eased, 0.0f, 1.0f);
    // With vibrato 3, t = 0.5 gives sin(1.5 pi) = -1, the low point of the second half-swing;
    // elasticity then scales only such negative swings.
    float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(vibrato) * t);
    if (swing < 0) swing *= elasticity;
    property.set(base + punch * (swing * (1.0f - t)));
}

} // namespace engine
