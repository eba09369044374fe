#pragma once
// JumpTween: a position moving to an end in `count` hops of height `power` (up is +y).
// - Each hop is a parabola that lands back on the straight line; the last hop lands on the end.
// - Relative: the end is an offset from the start.
#include "engine/tween/Tween.h"

namespace engine {

template <typename T> class JumpTween final : public Tween {
public:
    JumpTween(Property<T> property, const T& end, float power, int count);

protected:
    void Capture() override;
    void Apply(float eased, int loopIndex, bool notify) override;

private:
    Property<T> property;
    T target;
    float power;
    int count;
    T start{};
    T end{};
};

} // namespace engine
