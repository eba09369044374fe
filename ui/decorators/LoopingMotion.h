#pragma once
// The motions the decorators share, on unscaled time and keyed on their transform (so they end with it).
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"

namespace engine {
class Transform;
}

namespace LoopingMotion {

// A shake of the rotation (about z) or of the world position, once or back and forth for ever.
struct ShakeMotion {
    bool rotation;
    float duration;
    engine::ShakeSettings settings;
    bool forever;
};

// Full turns about z from rotation 0, `secondsPerTurn` each (+360° when `positive`, else −360°), each continuing
// from the last.
engine::TweenHandle Spin(engine::Transform& transform, float secondsPerTurn, bool positive);
// Uniform scale to `peak` and back, `secondsPerHalf` each way, default easing.
engine::TweenHandle Breathe(engine::Transform& transform, float peak, float secondsPerHalf);
// Local height up by `rise` and back, `secondsPerLeg` each way, default easing, for ever.
engine::TweenHandle Bob(engine::Transform& transform, float rise, float secondsPerLeg);
engine::TweenHandle Shake(engine::Transform& transform, const ShakeMotion& motion);
// Stops every motion on the transform where it is.
void Stop(engine::Transform& transform);

} // namespace LoopingMotion
