#pragma once
// NPCProgressBar: the bar over a timed visitor, showing the share of its stay that is left.
// - SetProgress(t): the bar is 100 × t wide (at most 100) and 8 high; at or below 0 it is empty and its sparkle
//   stops, otherwise the sparkle runs.
// - The sparkle is stopped when the bar first exists; either part may be missing.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
class RectTransform;
template <class T> class ComponentFields;
} // namespace engine

class NPCProgressBar : public engine::Behaviour {
public:
    static constexpr float FullWidth = 100;
    static constexpr float Height = 8;

    engine::Ref<engine::RectTransform> img_progress;
    engine::Ref<engine::ParticleSystem> effect;

    void SetProgress(float t);

    static void Describe(engine::ComponentFields<NPCProgressBar>& fields);

protected:
    void Awake() override;
};
