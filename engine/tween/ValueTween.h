#pragma once
// ValueTween: one value of a target from a start to an end through its setter.
// - To: from the value at start to `value` (relative: to start + value).
// - From: from `value` (relative: current + value) back to the value at start.
// - Incremental loops shift both ends by (end - start) per loop.
#include "engine/tween/Tween.h"

namespace engine {

template <typename T> class ValueTween final : public Tween {
public:
    ValueTween(Property<T> property, const T& value, bool isFrom);

protected:
    void Capture() override;
    void Apply(float eased, int loopIndex, bool notify) override;

private:
    Property<T> property;
    T value;
    bool isFrom;
    T start{};
    T end{};
};

} // namespace engine
