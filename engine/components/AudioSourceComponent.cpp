/*
 * Ties an audio source to its object's enabled state: enabling puts it among the sources
 * AudioSystem advances, disabling stops it and takes it off.
 */
#include "engine/components/AudioSourceComponent.h"

#include "engine/components/AudioSystem.h"
#include "engine/scene/World.h"

namespace engine {

AudioSourceComponent::AudioSourceComponent() : source(AudioSystem::Of(World::Current()).Backend()) {}

// The copy gets its own source, on the backend of the original's world rather than the current
// one.
AudioSourceComponent::AudioSourceComponent(const AudioSourceComponent& other)
    : Behaviour(other), source(AudioSystem::Of(other.GetWorld()).Backend()) {
    source.SetClip(other.source.Clip());
    source.SetLoop(other.source.Loop());
    source.SetVolume(other.source.Volume());
    source.SetMute(other.source.Mute());
}

void AudioSourceComponent::OnEnable() {
    AudioSystem::Of(GetWorld()).sources.Add(*this);
}

void AudioSourceComponent::OnDisable() {
    source.Stop();
    AudioSystem::Of(GetWorld()).sources.Remove(*this);
}

} // namespace engine
