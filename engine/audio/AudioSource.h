#pragma once
// AudioSource: one place sounds come from (the music source, the effects source).
// - Play() starts the clip from the beginning (once, or looped when Loop() was set); with no
//   clip it does nothing. Setting another clip, or none, stops the clip that was playing.
// - PlayOneShot() starts a clip beside whatever plays; one-shots overlap each other freely.
// - Stop() ends the clip and every one-shot. Loop applies from the next Play().
// - Time passes only through Advance(seconds) (real time, not scaled): a non-looping clip or a
//   one-shot stops counting as playing once its length has passed.
// - Volume is clamped to [0, 1]; Mute silences without forgetting the volume.
// - Pause() holds the clip where it is (its time stands still, it still counts as playing); UnPause() goes on
//   from there. Play(), Stop() or another clip end the pause.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AudioSource {
public:
    explicit AudioSource(AudioBackend& backend) : backend(backend) {}
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // --- settings
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip; }
    void SetLoop(bool on) { loop = on; }
    bool Loop() const { return loop; }
    void SetVolume(float value);
    float Volume() const { return volume; }
    void SetMute(bool on);
    bool Mute() const { return mute; }

    // --- playing
    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1.0f);
    bool IsPlaying() const { return main.has_value(); }
    void Pause();
    void UnPause();
    bool IsPaused() const { return main && main->paused; }
    int OneShotsPlaying() const { return static_cast<int>(oneShots.size()); }
    // Seconds into the clip while it plays.
    double Time() const { return main ? main->elapsed : 0.0; }

    void Advance(double seconds);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        bool loop;
        float scale;
        double elapsed = 0.0;
        bool paused = false;

        bool Ended() const { return !loop && elapsed >= clip->Length(); }
    };

    float Loudness(float scale) const { return mute ? 0.0f : volume * scale; }
    void StopMain();
    void ApplyVolume();

    AudioBackend& backend;
    std::shared_ptr<const AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
};

} // namespace engine
