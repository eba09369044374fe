#pragma once
// AudioBackend: where sounds are actually made (a mixer in the window, nothing headless).
// - LoadClip is asked once per path; no answer means the clip is missing (AudioClips logs it).
// - A voice is one playing sound; its id stays unique, so stopping a finished voice is harmless.
// - Volumes are in [0, 1] and already include mute.
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

using VoiceId = std::uint64_t;

struct ClipInfo {
    double length = 0.0;      // seconds
    std::uint64_t handle = 0; // the backend's own reference to the sound
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::optional<ClipInfo> LoadClip(const std::string& path) = 0;
    virtual VoiceId StartVoice(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    // A paused voice holds its place and goes on from there when resumed.
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
};

} // namespace engine
