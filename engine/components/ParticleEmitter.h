#pragma once
// ParticleEmitter: what the game asks of a particle system. The 2D module's particle system provides it.
// - Alive: it or a particle system below it still emits or shows particles.
#include "engine/scene/Component.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    virtual bool IsAlive() const = 0;
};

} // namespace engine
