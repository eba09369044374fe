/*
 * Capture fixes the two ends from the property's current value, and Apply then writes a blend of
 * them through the setter.
 */
#include "engine/tween/ValueTween.h"

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

template <typename T>
ValueTween<T>::ValueTween(Property<T> property, const T& value, bool isFrom)
    : property(std::move(property)), value(value), isFrom(isFrom) {}

// With a current value of 2 and a relative value of 3, To runs from 2 to 5 and From runs from 5 to
// 2.
template <typename T> void ValueTween<T>::Capture() {
    const T current = property.get();
    const T given = settings.relative ? current + value : value;
    start = isFrom ? given : current;
    end = isFrom ? current : given;
}

template <typename T> void ValueTween<T>::Apply(float eased, int loopIndex, bool) {
    const T delta = end - start;
    // From 0 to 10, halfway through loop index 2, gives 0 + 5 + 20 = 25.
    const float shift = settings.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    property.set(start + delta * eased + delta * shift);
}

template class ValueTween<float>;
template class ValueTween<Vector2>;
template class ValueTween<Vector3>;
template class ValueTween<Color>;

} // namespace engine
