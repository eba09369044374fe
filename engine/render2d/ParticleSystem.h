#pragma once
// ParticleSystem: a short-lived burst of sprite particles.
// - Play starts emitting from the beginning; Stop ends the emission and lets live particles finish.
// - It emits for `duration` seconds (again and again when looping), `rate` particles a second, at most
//   `maxParticles` alive; each lives `lifetime` seconds and flies out from the emitter at `speed`.
// - IsAlive while emitting or while any particle lives; IsStopped is the opposite.
// - Directions follow a fixed spiral, so a run replays exactly; positions are local to the emitter.
// - Time is scaled game time unless `unscaledTime` is set. With playOnAwake it starts when enabled.
// - A stopped system rests (costs no frame) until the next Play.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace engine {

template <class T> class ComponentFields;

enum class ParticleScalingMode { Hierarchy, Local, Shape };

struct Particle {
    Vector2 position; // local to the emitter
    Vector2 velocity;
    float age = 0;
};

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() : Behaviour(ComponentKind::Particles) {}

    void Play();
    void Stop();
    bool IsPlaying() const; // emitting
    bool IsAlive() const;
    bool IsStopped() const;
    // Advances the simulation; Update calls it with the frame's time.
    void Simulate(float seconds);

    const std::vector<Particle>& Particles() const;
    const std::string& SpriteName() const;
    float ParticleSize() const;
    Color StartColor() const;
    float Lifetime() const;

    // The renderer's settings.
    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string name);
    int SortingOrder() const;
    void SetSortingOrder(int order);
    ParticleScalingMode ScalingMode() const;
    void SetScalingMode(ParticleScalingMode mode);

    static void Describe(ComponentFields<ParticleSystem>& fields);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit();

    float duration = 1.0f;
    bool loop = false;
    float rate = 10.0f;
    int maxParticles = 20;
    float lifetime = 1.0f;
    float speed = 1.0f;
    float size = 0.2f;
    Color startColor;
    std::string sprite;
    bool playOnAwake = true;
    bool unscaledTime = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    ParticleScalingMode scalingMode = ParticleScalingMode::Local;

    bool emitting = false;
    float elapsed = 0;
    float pending = 0; // particles owed to the rate
    int emitted = 0;
    std::vector<Particle> particles;
};

} // namespace engine
