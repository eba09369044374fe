#pragma once
// ParticleAutoDestruction: returns a finished particle burst (a spend burst) to its pool.
// - Every frame, once its system has stopped (no emission, no live particle), the object goes back to its pool.
//   A looping system never stops, so its object is never returned.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
}

class ParticleAutoDestruction : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSystems;

    void Play();
    void Stop();

protected:
    void Start() override;
    void Update() override;
};
