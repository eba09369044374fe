#pragma once
// BreatheEffec: while enabled, its object swells to `fudu` and back, `speed` seconds each way, for ever; with
// `isIntervalPlay` the first swell waits `invervalTime` seconds. Disabled, it is back at scale 1 at once.
#include "engine/scene/Behaviour.h"

namespace engine {
template <class T> class ComponentFields;
}

class BreatheEffec : public engine::Behaviour {
public:
    bool isIntervalPlay = false;
    float invervalTime = 2;
    float fudu = 1.1f;
    float speed = 0.5f;

    static void Describe(engine::ComponentFields<BreatheEffec>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
};
