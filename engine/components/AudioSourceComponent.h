#pragma once
// AudioSourceComponent: an AudioSource on a scene object, on the world's audio backend.
// - Made on the current world; it advances (real time) while active and enabled.
// - Deactivating or disabling it stops what it plays; enabling it again plays nothing by itself.
// - A copy keeps the clip, loop, volume and mute, and plays nothing.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSourceComponent : public Behaviour {
public:
    AudioSourceComponent();
    AudioSourceComponent(const AudioSourceComponent& other);

    AudioSource& Source() { return source; }
    const AudioSource& Source() const { return source; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSource source;
};

} // namespace engine
