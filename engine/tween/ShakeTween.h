#pragma once
// ShakeTween: a value (a position or angles) kicked around where it started, and back there at the end.
// - `vibrato` kicks per second; each kick turns about 180 degrees, give or take `randomness`.
// - The kicks are drawn when the shake is made, so a seeded generator replays the same shake.
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRandom.h"

#include <vector>

namespace engine {

class ShakeTween final : public Tween {
public:
    ShakeTween(Property<Vector3> property, float duration, const ShakeSettings& shake, TweenRandom& random);

protected:
    void Capture() override;
    void Apply(float eased, int loopIndex, bool notify) override;

private:
    Property<Vector3> property;
    ShakeSettings shake;
    std::vector<Vector3> kicks; // unit-strength offsets; the first and last are zero
    Vector3 base{};
};

} // namespace engine
