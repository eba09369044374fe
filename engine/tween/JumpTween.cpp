#include "engine/tween/JumpTween.h"

#include "engine/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Height of the hops at `hops` hops done (0..count): 0 at every landing, 1 at the top of each hop.
float HopHeight(float hops) {
    const float phase = hops - std::floor(hops);
    return 4.0f * phase * (1.0f - phase);
}

} // namespace

template <typename T>
JumpTween<T>::JumpTween(Property<T> property, const T& end, float power, int count)
    : property(std::move(property)), target(end), power(power), count(std::max(count, 1)) {}

template <typename T> void JumpTween<T>::Capture() {
    start = property.get();
    end = settings.relative ? start + target : target;
}

template <typename T> void JumpTween<T>::Apply(float eased, int loopIndex, bool) {
    const T delta = end - start;
    const float shift = settings.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    T value = start + delta * eased + delta * shift;
    value.y += power * HopHeight(eased * static_cast<float>(count));
    property.set(value);
}

template class JumpTween<Vector2>;
template class JumpTween<Vector3>;

} // namespace engine
