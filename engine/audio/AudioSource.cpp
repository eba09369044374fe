/*
 * Plays one main clip and any number of overlapping one-shots through the backend. The source
 * keeps its own clock: Advance adds time to each voice and drops those that have ended, so it must
 * be called regularly.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> next) {
    // Setting the clip already held lets it play on; another one stops the main voice, but not the
    // one-shots.
    if (next == clip) return;
    StopMain();
    clip = std::move(next);
}

void AudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool on) {
    mute = on;
    ApplyVolume();
}

void AudioSource::Play() {
    // Play starts from the beginning, even when the clip is already playing or paused.
    StopMain();
    if (clip == nullptr) return;
    main = Voice{backend.StartVoice(*clip, loop, Loudness(1.0f)), clip, loop, 1.0f};
}

void AudioSource::Pause() {
    if (!main || main->paused) return;
    main->paused = true;
    backend.SetVoicePaused(main->id, true);
}

void AudioSource::UnPause() {
    if (!main || !main->paused) return;
    main->paused = false;
    backend.SetVoicePaused(main->id, false);
}

void AudioSource::Stop() {
    StopMain();
    for (const Voice& voice : oneShots)
        backend.StopVoice(voice.id);
    oneShots.clear();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (oneShot == nullptr) return;
    const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
    // The scale is kept with the voice, so ApplyVolume can work out its loudness again later.
    oneShots.push_back(Voice{backend.StartVoice(*oneShot, false, Loudness(scale)), oneShot, false, scale});
}

void AudioSource::Advance(double seconds) {
    // Pausing holds back the main voice only; one-shots go on ageing.
    if (main && !main->paused) {
        main->elapsed += seconds;
        // A loop wraps round: 2.5 s into a 2 s clip becomes 0.5. A zero length is skipped, as fmod
        // by zero gives NaN.
        if (main->loop && main->clip->Length() > 0.0) main->elapsed = std::fmod(main->elapsed, main->clip->Length());
        if (main->Ended()) main.reset();
    }
    for (Voice& voice : oneShots)
        voice.elapsed += seconds;
    std::erase_if(oneShots, [](const Voice& voice) { return voice.Ended(); });
}

void AudioSource::StopMain() {
    if (main) backend.StopVoice(main->id);
    main.reset();
}

void AudioSource::ApplyVolume() {
    if (main) backend.SetVoiceVolume(main->id, Loudness(main->scale));
    for (const Voice& voice : oneShots)
        backend.SetVoiceVolume(voice.id, Loudness(voice.scale));
}

} // namespace engine
