#pragma once
// SdlMixerAudioBackend: sounds through SDL_mixer, for the windowed game.
// - A clip "sound/<name>" is the first of <resources>/sound/<name>.ogg, .wav, .mp3 that exists (a path naming
//   its extension is read as it is); it is decoded whole, and its length comes from the decoded samples.
// - A clip longer than kStreamSeconds (the background track) is not decoded up front but streamed as the
//   mixer's music while it plays, so loading it costs nothing; one such clip plays at a time, and starting
//   another stops the one playing.
// - Other clips play on channels, which are added when all are busy.
// - A path that is absolute or climbs out with ".." is refused with a log line.
// - OpenWindowAudio falls back to the NullAudioBackend, with a log line, when no audio device opens.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/ClipLengths.h"

#include <SDL2/SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class SdlMixerAudioBackend final : public AudioBackend {
public:
    static constexpr double kStreamSeconds = 8.0;

    // Nothing when no audio device opens; the reason is logged, once.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::filesystem::path resourcesRoot);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    std::optional<ClipInfo> LoadClip(const std::string& path) override;
    VoiceId StartVoice(const AudioClip& clip, bool loop, float volume) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;

    bool IsPlaying(VoiceId voice) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct MusicDeleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    using Music = std::unique_ptr<Mix_Music, MusicDeleter>;
    // A loaded clip: decoded, or streamed (music).
    struct Sound {
        Chunk chunk;
        Music music;
    };

    explicit SdlMixerAudioBackend(std::filesystem::path resourcesRoot);
    std::optional<std::filesystem::path> FindFile(const std::string& path) const;
    double Seconds(const Mix_Chunk& chunk) const;
    // The clip as music when it is long enough to stream; nothing otherwise.
    Music LongMusic(const std::filesystem::path& file) const;
    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
    // The channel the voice is playing on, or -1.
    int ChannelOf(VoiceId voice) const;
    bool IsPlayingMusic(VoiceId voice) const;

    std::filesystem::path root;
    std::vector<Sound> sounds;          // a clip's handle is its index + 1
    std::vector<VoiceId> channelVoices; // the voice last started on each channel
    VoiceId musicVoice = 0;             // the voice last started as music
    VoiceId lastVoice = 0;
};

std::unique_ptr<AudioBackend> OpenWindowAudio(const std::filesystem::path& resourcesRoot, ClipLengths lengths);

} // namespace engine
