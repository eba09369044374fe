#pragma once
// StockPosEffect: a pulsing ring (on the stock chart's price dot and on the full star meter).
// - At its first frame the ring takes the template's colour.
// - PlayEffect restarts the pulse: the ring grows from its current scale to 3 and fades to nothing, each in 1 s
//   of unscaled time, over and over. StopEffect ends it and puts the ring back at scale 1 in its own colour.
// - Without a ring image nothing pulses (logged once at wake-up).
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
template <class T> class ComponentFields;
} // namespace engine

class StockPosEffect : public engine::Behaviour {
public:
    static constexpr float PulseScale = 3;
    static constexpr float PulseSeconds = 1;

    engine::Ref<engine::Image> img_effect;
    engine::Color color_effect{1, 1, 1, 1};

    void PlayEffect();
    void StopEffect();
    bool IsPlaying() const { return scaleLoop.IsActive(); }

    static void Describe(engine::ComponentFields<StockPosEffect>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::TweenHandle scaleLoop;
    engine::TweenHandle fadeLoop;
};
