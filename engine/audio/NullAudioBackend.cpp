/*
 * Answers audio requests without a device: a clip loads when its path has a length, and voices are
 * just rising numbers.
 */
#include "engine/audio/NullAudioBackend.h"

namespace engine {

std::optional<ClipInfo> NullAudioBackend::LoadClip(const std::string& path) {
    std::optional<double> length = lengths.Find(path);
    if (!length) return std::nullopt;
    return ClipInfo{*length, 0};
}

VoiceId NullAudioBackend::StartVoice(const AudioClip&, bool, float) {
    // Counting up before returning makes the first id 1.
    return ++lastVoice;
}

void NullAudioBackend::StopVoice(VoiceId) {}

void NullAudioBackend::SetVoiceVolume(VoiceId, float) {}

void NullAudioBackend::SetVoicePaused(VoiceId, bool) {}

} // namespace engine
