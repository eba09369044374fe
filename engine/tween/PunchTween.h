#pragma once
// PunchTween: a value (a scale, a position) pushed by `punch` and swinging back to where it started.
// - `vibrato` half-swings, shrinking to nothing at the end; `elasticity` (0..1) scales the swings past the start.
#include "engine/tween/Tween.h"

namespace engine {

class PunchTween final : public Tween {
public:
    PunchTween(Property<Vector3> property, const Vector3& punch, int vibrato, float elasticity);

protected:
    void Capture() override;
    void Apply(float eased, int loopIndex, bool notify) override;

private:
    Property<Vector3> property;
    Vector3 punch;
    int vibrato;
    float elasticity;
    Vector3 base{};
};

} // namespace engine
