#pragma once
// AudioClips: clips by resource path, loaded through the backend once and kept.
// - A missing clip yields nullptr and is logged once per path; playing nullptr is silent.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioClips {
public:
    explicit AudioClips(AudioBackend& backend) : backend(backend) {}

    std::shared_ptr<const AudioClip> Load(const std::string& path);

private:
    AudioBackend& backend;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips; // nullptr: known missing
};

} // namespace engine
