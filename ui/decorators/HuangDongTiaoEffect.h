#pragma once
// HuangDongTiaoEffect: the sway of a button or logo, for ever on unscaled time: it rocks about z to
// ±`offset_angle` (0.8 s), hops twice by `offset_y` above `old_y` (0.4 s), then rests `duration` s.
// - old_y is the rectangle's anchored height when the component is created.
// - PlayEffect starts over from rotation 0 at old_y; StopEffect leaves it where it is.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
template <class T> class ComponentFields;
} // namespace engine

class HuangDongTiaoEffect : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rt_target; // none: its own rectangle
    float offset_y = 20;
    float offset_angle = 30;
    float duration = 2;
    float old_y = 0;

    void PlayEffect();
    void StopEffect();

    static void Describe(engine::ComponentFields<HuangDongTiaoEffect>& fields);

protected:
    void Awake() override;
};
