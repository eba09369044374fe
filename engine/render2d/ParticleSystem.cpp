/*
 * Simulates particles that leave an emitter at a steady rate and fly straight until they age out.
 * Play resets the clock and wakes the component; Update then feeds frame time to Simulate, which
 * ages, moves and removes particles before it emits new ones. Emission and life are separate: Stop
 * or the end of the duration only clears emitting, and the component rests once the last particle
 * has gone.
 */
#include "engine/render2d/ParticleSystem.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kMaxEmitsPerStep = 1000;

} // namespace

// Living particles stay, so a replay adds to those still in flight.
void ParticleSystem::Play() {
    SetResting(false);
    emitting = true;
    elapsed = 0;
    pending = 1; // the first particle leaves at once
}

void ParticleSystem::Stop() {
    emitting = false;
}

bool ParticleSystem::IsPlaying() const {
    return emitting;
}

bool ParticleSystem::IsAlive() const {
    return emitting || !particles.empty();
}

bool ParticleSystem::IsStopped() const {
    return !IsAlive();
}

void ParticleSystem::Simulate(float seconds) {
    for (auto& particle : particles) {
        particle.age += seconds;
        particle.position = particle.position + particle.velocity * seconds;
    }
    // Aging comes before emission, so a new particle is first seen at the emitter with age 0.
    std::erase_if(particles, [&](const Particle& particle) { return particle.age >= lifetime; });
    if (!emitting) return;
    // Without looping, only the time left counts: at 0.9 s of a 1 s duration, a 0.25 s step emits
    // for 0.1 s.
    const float emittingFor = loop ? seconds : std::min(seconds, std::max(0.0f, duration - elapsed));
    // A frame's catch-up is capped, so a huge rate or a long stall costs one burst, not an endless loop.
    pending += rate * emittingFor;
    // Written as a negated less-than so that a NaN is capped too.
    if (!(pending < kMaxEmitsPerStep)) pending = kMaxEmitsPerStep;
    // The fraction is kept for the next step: 1 pending plus 10 a second for 0.25 s is 3.5, so
    // three leave and 0.5 stays.
    for (; pending >= 1; pending -= 1)
        Emit();
    elapsed += seconds;
    if (elapsed < duration) return;
    // The overshoot carries into the next round, 1.2 s of 1 s becoming 0.2 s. A duration of 0
    // stops instead, as fmod by 0 gives NaN.
    if (loop && duration > 0)
        elapsed = std::fmod(elapsed, duration);
    else
        emitting = false;
}

const std::vector<Particle>& ParticleSystem::Particles() const {
    return particles;
}

const std::string& ParticleSystem::SpriteName() const {
    return sprite;
}

float ParticleSystem::ParticleSize() const {
    return size;
}

Color ParticleSystem::StartColor() const {
    return startColor;
}

float ParticleSystem::Lifetime() const {
    return lifetime;
}

const std::string& ParticleSystem::SortingLayerName() const {
    return sortingLayerName;
}

void ParticleSystem::SetSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
}

int ParticleSystem::SortingOrder() const {
    return sortingOrder;
}

void ParticleSystem::SetSortingOrder(int order) {
    sortingOrder = order;
}

ParticleScalingMode ParticleSystem::ScalingMode() const {
    return scalingMode;
}

void ParticleSystem::SetScalingMode(ParticleScalingMode mode) {
    scalingMode = mode;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Update() {
    const Time& time = GetWorld().GetTime();
    Simulate(static_cast<float>(unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
    // Only Play makes a stopped system alive again, and Play wakes it.
    if (IsStopped()) SetResting(true);
}

void ParticleSystem::Emit() {
    // The cast keeps the comparison signed, so a negative maxParticles lets none out. A refused
    // particle is not owed later, as Simulate counts it off regardless.
    if (static_cast<int>(particles.size()) >= maxParticles) return;
    // The golden angle spreads successive particles evenly without a random source.
    const double angle = emitted++ * std::numbers::pi * (3.0 - std::sqrt(5.0));
    particles.push_back(
        {{}, {static_cast<float>(std::cos(angle)) * speed, static_cast<float>(std::sin(angle)) * speed}});
}

// Only configuration is bound here; running state such as elapsed and pending is not.
void ParticleSystem::Describe(ComponentFields<ParticleSystem>& fields) {
    fields.Setting("duration", &ParticleSystem::duration)
        .Setting("loop", &ParticleSystem::loop)
        .Setting("rate", &ParticleSystem::rate)
        .Setting("maxParticles", &ParticleSystem::maxParticles)
        .Setting("lifetime", &ParticleSystem::lifetime)
        .Setting("speed", &ParticleSystem::speed)
        .Setting("size", &ParticleSystem::size)
        .Setting("color", &ParticleSystem::startColor)
        .Setting("sprite", &ParticleSystem::sprite)
        .Setting("playOnAwake", &ParticleSystem::playOnAwake)
        .Setting("unscaledTime", &ParticleSystem::unscaledTime)
        .Setting("sortingLayer", &ParticleSystem::sortingLayerName)
        .Setting("sortingOrder", &ParticleSystem::sortingOrder)
        .Enum("scalingMode", &ParticleSystem::scalingMode,
              {{"Hierarchy", ParticleScalingMode::Hierarchy},
               {"Local", ParticleScalingMode::Local},
               {"Shape", ParticleScalingMode::Shape}});
}

} // namespace engine
