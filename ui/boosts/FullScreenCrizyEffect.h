#pragma once
// FullScreenCrizyEffect: the showcase that opens a hot sale.
// - PlayEffect: fully shown, three streamer bursts start at caidaiPos1..3; when the first has ended (or after
//   MaxRibbonSeconds, should it never report), the showcase fades out in FadeSeconds, runs its callback once and
//   goes back to its pool. All on unscaled time.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/effects/EffectParts.h"

#include <functional>

namespace engine {
class CanvasGroup;
class GameObject;
template <class T> class ComponentFields;
} // namespace engine

class FullScreenCrizyEffect : public engine::Behaviour, public CrizyShowcase {
public:
    static constexpr double FadeSeconds = 0.5;
    static constexpr double MaxRibbonSeconds = 3;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> caidaiPos1;
    engine::Ref<engine::GameObject> caidaiPos2;
    engine::Ref<engine::GameObject> caidaiPos3;

    void PlayEffect(std::function<void()> completeCallback) override;

    static void Describe(engine::ComponentFields<FullScreenCrizyEffect>& fields);

protected:
    void Update() override;

private:
    enum class Phase { Idle, Ribbons, Fading };
    void Finish();

    std::function<void()> complete;
    Phase phase = Phase::Idle;
    double time = 0;
};
