/*
 * Starts a single scale tween with a random target and length.
 */
#include "ui/decorators/ScaleEffect.h"

#include "engine/components/TransformTweens.h"
#include "engine/platform/Random.h"

void ScaleEffect::Start() {
    engine::Random& random = engine::Random::Global();
    const float scale = random.Range(MinScale, MaxScale);
    // The + 1 lets MaxSeconds itself be drawn.
    const int seconds = random.Range(MinSeconds, MaxSeconds + 1);
    engine::DOScale(GetTransform(), scale, static_cast<float>(seconds)).SetUpdate(true);
}
