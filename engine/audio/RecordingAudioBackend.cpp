/*
 * Appends each voice request to one list and leaves the ids to the null backend. Stop, volume and
 * pause requests bring only a voice id, so their clip path is looked up in the Play record made
 * earlier for that id.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

namespace engine {

VoiceId RecordingAudioBackend::StartVoice(const AudioClip& clip, bool loop, float volume) {
    const VoiceId voice = NullAudioBackend::StartVoice(clip, loop, volume);
    records.push_back({AudioRequest::Play, voice, clip.Path(), loop, volume});
    return voice;
}

void RecordingAudioBackend::StopVoice(VoiceId voice) {
    // ClipOf searches the list before push_back changes it, as arguments are evaluated first.
    records.push_back({AudioRequest::Stop, voice, ClipOf(voice), false, 0.0f});
}

void RecordingAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    records.push_back({AudioRequest::Volume, voice, ClipOf(voice), false, volume});
}

void RecordingAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    records.push_back({paused ? AudioRequest::Pause : AudioRequest::Resume, voice, ClipOf(voice), false, 0.0f});
}

std::vector<std::string> RecordingAudioBackend::Played() const {
    std::vector<std::string> played;
    for (const AudioRecord& record : records)
        if (record.request == AudioRequest::Play) played.push_back(record.clip);
    return played;
}

// Ids rise with each start, so one Play at most matches. A voice that was not started here gives
// an empty path.
std::string RecordingAudioBackend::ClipOf(VoiceId voice) const {
    auto play = std::find_if(records.begin(), records.end(), [voice](const AudioRecord& r) {
        return r.request == AudioRequest::Play && r.voice == voice;
    });
    return play != records.end() ? play->clip : std::string();
}

} // namespace engine
