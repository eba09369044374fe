#pragma once
// EffectRandom: the random draws of the effects, from the program's one generator (so seeded runs replay).
#include "engine/math/Vector.h"

namespace effect_random {

// A point inside the unit circle, evenly spread over its area.
engine::Vector2 InsideUnitCircle();
// A whole number of degrees from `min` up to but not including `maxExclusive`.
float WholeDegrees(int min, int maxExclusive);
// A real number from `min` to `max`, both included.
float Between(float min, float max);

} // namespace effect_random
