#pragma once
// RecordingAudioBackend: a headless backend that keeps every request, so tests can read what
// was played (and whether looped), stopped and turned up or down, in order.
#include "engine/audio/NullAudioBackend.h"

#include <string>
#include <vector>

namespace engine {

enum class AudioRequest { Play, Stop, Volume, Pause, Resume };

struct AudioRecord {
    AudioRequest request;
    VoiceId voice;
    std::string clip; // the voice's clip path
    bool loop;        // Play only
    float volume;     // Play and Volume
};

class RecordingAudioBackend : public NullAudioBackend {
public:
    using NullAudioBackend::NullAudioBackend;

    VoiceId StartVoice(const AudioClip& clip, bool loop, float volume) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;

    const std::vector<AudioRecord>& Records() const { return records; }
    // The clip paths of every Play, in order.
    std::vector<std::string> Played() const;

private:
    std::string ClipOf(VoiceId voice) const;

    std::vector<AudioRecord> records;
};

} // namespace engine
