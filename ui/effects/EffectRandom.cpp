/*
 * Wraps the global generator in three draws; nothing is kept between calls.
 */
#include "ui/effects/EffectRandom.h"

#include "engine/platform/Random.h"

#include <cmath>
#include <numbers>

namespace effect_random {

engine::Vector2 InsideUnitCircle() {
    engine::Random& random = engine::Random::Global();
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Area grows with the square of the radius, so the root evens the spread: a draw of 0.25 gives
    // radius 0.5, and that inner circle holds a quarter of the area.
    const float radius = std::sqrt(static_cast<float>(random.Value01()));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

float WholeDegrees(int min, int maxExclusive) {
    return static_cast<float>(engine::Random::Global().Range(min, maxExclusive));
}

float Between(float min, float max) {
    return engine::Random::Global().Range(min, max);
}

} // namespace effect_random
