#pragma once
// unitButton_lock: the lock over a unit still to be bought; its picture pulses (grows to 1.5 and fades out once a
// second, on unscaled time, without end) while the coins cover the first level.
// - PlayEffect always starts the pulse afresh; StopEffect ends it with the picture at scale 1, opaque white.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
template <class T> class ComponentFields;
} // namespace engine

class unitButton_lock : public engine::Behaviour {
public:
    static constexpr float PulseSeconds = 1;
    static constexpr float PulseScale = 1.5f;

    engine::Ref<engine::Image> img_effect;

    void PlayEffect();
    void StopEffect();
    bool IsPlaying() const { return playing; }

    static void Describe(engine::ComponentFields<unitButton_lock>& fields);

private:
    bool playing = false;
};
