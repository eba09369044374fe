#pragma once
// The endless motions the decorators share, on unscaled time and keyed on their transform (so they end with it).
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace LoopingMotion {

// Full turns about z from rotation 0, `secondsPerTurn` each (+360° when `positive`, else −360°), each continuing
// from the last.
engine::TweenHandle Spin(engine::Transform& transform, float secondsPerTurn, bool positive);
// Uniform scale to `peak` and back, `secondsPerHalf` each way, default easing.
engine::TweenHandle Breathe(engine::Transform& transform, float peak, float secondsPerHalf);
// Stops every motion on the transform where it is.
void Stop(engine::Transform& transform);

} // namespace LoopingMotion
