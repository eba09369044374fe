/*
 * The constructor draws a list of offsets that begins and ends with zero; Apply picks two
 * neighbours by eased progress, blends them and adds the scaled result to the captured start
 * value. Nothing random happens after construction, so loops and backward seeks follow the same
 * path.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

Vector3 Snapped(Vector3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}

} // namespace

ShakeTween::ShakeTween(Property<Vector3> property, float duration, const ShakeSettings& shake, TweenRandom& random)
    : property(std::move(property)), shake(shake) {
    // Vibrato 10 over 0.5 seconds gives 5 kicks. At least one kick means at least three entries,
    // which Apply's `size() - 2` relies on.
    const int count = std::max(1, static_cast<int>(std::lround(static_cast<float>(shake.vibrato) * duration)));
    float angle = random.Range(0, 360);
    const float depthPhase = random.Range(0, 360);
    kicks.push_back({});
    for (int i = 0; i < count; ++i) {
        if (i > 0) angle += 180.0f + random.Range(-shake.randomness, shake.randomness);
        // With 4 kicks the strengths are 1, 0.75, 0.5 and 0.25, followed by the closing zero.
        const float fade = shake.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        const float a = angle * kRadiansPerDegree;
        const float b = (angle + depthPhase) * kRadiansPerDegree;
        kicks.push_back(Vector3{std::cos(a), std::sin(a), std::sin(b)} * fade);
    }
    kicks.push_back({});
}

void ShakeTween::Capture() {
    base = property.get();
}

void ShakeTween::Apply(float eased, int, bool) {
    const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(kicks.size() - 1);
    // At progress 1 with 5 entries, `along` is 4; the cap keeps i at 3, so the blend is 1 and
    // lands on the last entry without reading past it.
    const size_t i = std::min(static_cast<size_t>(along), kicks.size() - 2);
    const Vector3 offset = Lerp(kicks[i], kicks[i + 1], along - static_cast<float>(i));
    const Vector3 value = base + Scale(offset, shake.strength);
    property.set(shake.snapping ? Snapped(value) : value);
}

} // namespace engine
