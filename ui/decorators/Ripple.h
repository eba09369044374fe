#pragma once
// Ripple: the ring left by a tap. From the start it grows from nothing to 1.2 in 0.5 s while its sprite fades
// from white to transparent (game time), then the object goes.
#include "engine/scene/Behaviour.h"

class Ripple : public engine::Behaviour {
public:
    static constexpr float EndScale = 1.2f;
    static constexpr float Seconds = 0.5f;

protected:
    void Start() override;
};
