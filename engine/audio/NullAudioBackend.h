#pragma once
// NullAudioBackend: the headless backend. Clips exist as far as ClipLengths knows them; voices
// get ids and play nothing.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLengths.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    explicit NullAudioBackend(ClipLengths lengths) : lengths(std::move(lengths)) {}

    std::optional<ClipInfo> LoadClip(const std::string& path) override;
    VoiceId StartVoice(const AudioClip& clip, bool loop, float volume) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;

private:
    ClipLengths lengths;
    VoiceId lastVoice = 0;
};

} // namespace engine
