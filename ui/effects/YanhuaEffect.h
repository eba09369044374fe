#pragma once
// YanhuaEffect: the scene's fireworks, shown over reward pages.
// - Its systems are the particle systems of its object and of its active children at creation. Before its first
//   frame it stands at the bottom edge of the main camera's view (0, -orthographic size), and each system draws
//   on the sorting layer "yanhua", scaled locally by psScaleFloat.
// - PlayEffect and StopEffect act only on a change; stopping lets the particles in flight finish.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
template <class T> class ComponentFields;
class ParticleSystem;
} // namespace engine

class YanhuaEffect : public engine::Behaviour {
public:
    static constexpr const char* SortingLayer = "yanhua";

    float psScaleFloat = 0.3f;
    bool isPlaying = false;
    std::vector<engine::Ref<engine::ParticleSystem>> ps;

    void PlayEffect();
    void StopEffect();

    static void Describe(engine::ComponentFields<YanhuaEffect>& fields);

protected:
    void Awake() override;
    void Start() override;
};
