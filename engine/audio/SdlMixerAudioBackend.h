#pragma once
// SdlMixerAudioBackend: sounds through SDL_mixer, for the windowed game.
// - A clip "sound/<name>" is the first of <resources>/sound/<name>.ogg, .wav, .mp3 that exists (a path naming
//   its extension is read as it is); it is decoded whole, and its length comes from the decoded samples.
// - Music is a looping voice like any other; channels are added when all are busy.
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
    // Nothing when no audio device opens; the reason is logged, once.
    static std::unique_ptr<SdlMixerAudioBackend> Open(std::filesystem::path resourcesRoot);
    ~SdlMixerAudioBackend() override;
    SdlMixerAudioBackend(const SdlMixerAudioBackend&) = delete;
    SdlMixerAudioBackend& operator=(const SdlMixerAudioBackend&) = delete;

    std::optional<ClipInfo> LoadClip(const std::string& path) override;
    VoiceId StartVoice(const AudioClip& clip, bool loop, float volume) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;

    bool IsPlaying(VoiceId voice) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

    explicit SdlMixerAudioBackend(std::filesystem::path resourcesRoot);
    std::optional<std::filesystem::path> FindFile(const std::string& path) const;
    double Seconds(const Mix_Chunk& chunk) const;
    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
    // The channel the voice is playing on, or -1.
    int ChannelOf(VoiceId voice) const;

    std::filesystem::path root;
    std::vector<Chunk> chunks;          // a clip's handle is its index + 1
    std::vector<VoiceId> channelVoices; // the voice last started on each channel
    VoiceId lastVoice = 0;
};

std::unique_ptr<AudioBackend> OpenWindowAudio(const std::filesystem::path& resourcesRoot, ClipLengths lengths);

} // namespace engine
