#pragma once
// ScaleEffect: from the start its object shrinks, once, to a random uniform scale of 0.3 to 1 over a random
// whole 5 to 49 s.
#include "engine/scene/Behaviour.h"

class ScaleEffect : public engine::Behaviour {
public:
    static constexpr float MinScale = 0.3f;
    static constexpr float MaxScale = 1;
    static constexpr int MinSeconds = 5;
    static constexpr int MaxSeconds = 49;

protected:
    void Start() override;
};
