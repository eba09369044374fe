/*
 * Plays clips through SDL_mixer by one of two routes, chosen when the clip is loaded. LoadClip
 * keeps a clip as a decoded chunk or as streamed music, and its handle leads StartVoice back to
 * that entry. StartVoice notes the voice id in musicVoice or channelVoices; the later stop, volume
 * and pause calls search there and do nothing for a voice that no longer plays.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/QuietAlsa.h"
#include "engine/platform/Log.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine {

namespace {

constexpr int firstChannels = 16;
constexpr const char* soundExtensions[] = {".ogg", ".wav", ".mp3"};

bool Exists(const std::filesystem::path& file) {
    // With an error_code, a path that cannot be examined counts as missing instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

// Compares whole path parts, so "sound/a..b" passes, while "sound/../b" is refused even though it
// would end up inside the root.
bool StaysInside(const std::filesystem::path& path) {
    if (path.empty() || path.is_absolute()) return false;
    return std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Scales 0 to 1 onto the mixer's whole steps, 0 to 128, rounding to the nearest: 0.3 gives 38.4,
// so 38.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::Open(std::filesystem::path resourcesRoot) {
    // Lives until Open returns, so it covers both the SDL start and the opening of the device.
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("no audio ({}): the game plays without sound", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, 1024) != 0) {
        Log::Info("no audio device ({}): the game plays without sound", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend(std::move(resourcesRoot)));
}

// Needs the device open. The voice table takes its size from the count the mixer reports, so each
// channel has a slot.
SdlMixerAudioBackend::SdlMixerAudioBackend(std::filesystem::path resourcesRoot)
    : root(std::move(resourcesRoot)), channelVoices(static_cast<std::size_t>(Mix_AllocateChannels(firstChannels))) {}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and music must be freed while the mixer is still open. Left to the member's own
    // destruction, this would come after Mix_CloseAudio.
    sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::filesystem::path> SdlMixerAudioBackend::FindFile(const std::string& path) const {
    const std::filesystem::path named = root / path;
    if (named.has_extension() && Exists(named)) return named;
    for (const char* extension : soundExtensions) {
        std::filesystem::path file = named;
        // Appending keeps a dot that belongs to the name: "theme.v2" becomes "theme.v2.ogg", where
        // replacing the extension would lose "v2".
        file += extension;
        if (Exists(file)) return file;
    }
    return std::nullopt;
}

// Mix_LoadWAV converts samples to the device's format, so the device's figures fit the chunk. At
// 44100 Hz, 2 channels and 16 bits, a second takes 176400 bytes, and 352800 bytes last 2 s.
double SdlMixerAudioBackend::Seconds(const Mix_Chunk& chunk) const {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // Zero means the device is not open; leaving here avoids a division by zero.
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0.0;
    const double bytesPerSecond = static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return static_cast<double>(chunk.alen) / bytesPerSecond;
}

std::optional<ClipInfo> SdlMixerAudioBackend::LoadClip(const std::string& path) {
    if (!StaysInside(path)) {
        Log::Warn("audio clip path \"{}\" is refused: it must stay inside the resources", path);
        return std::nullopt;
    }
    const auto file = FindFile(path);
    if (!file) return std::nullopt;
    // Streaming is tried first. A file that is short, or that does not open as music, goes on to
    // be decoded whole.
    if (Music music = LongMusic(*file)) {
        const double length = Mix_MusicDuration(music.get());
        sounds.push_back({nullptr, std::move(music)});
        // The size after the push is the index plus one, so the first clip gets 1 and 0 is left
        // for a clip without sound here.
        return ClipInfo{length, sounds.size()};
    }
    Chunk chunk{Mix_LoadWAV(file->c_str())};
    if (!chunk) {
        Log::Warn("audio file \"{}\" did not decode ({})", file->string(), Mix_GetError());
        return std::nullopt;
    }
    const double length = Seconds(*chunk);
    sounds.push_back({std::move(chunk), nullptr});
    return ClipInfo{length, sounds.size()};
}

SdlMixerAudioBackend::Music SdlMixerAudioBackend::LongMusic(const std::filesystem::path& file) const {
    Music music{Mix_LoadMUS(file.c_str())};
    // A duration the mixer cannot tell is negative and fails this test, as does a clip of exactly
    // kStreamSeconds.
    if (music && Mix_MusicDuration(music.get()) > kStreamSeconds) return music;
    return nullptr;
}

int SdlMixerAudioBackend::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    // For channels the number counts repeats: 0 plays once, -1 repeats without end.
    const int loops = loop ? -1 : 0;
    int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0) {
        // All channels are busy, so their number is doubled, 16 to 32 at first. The table is
        // resized to the mixer's answer to keep both in step.
        channelVoices.resize(
            static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(channelVoices.size()) * 2)));
        channel = Mix_PlayChannel(-1, chunk, loops);
    }
    return channel;
}

VoiceId SdlMixerAudioBackend::StartVoice(const AudioClip& clip, bool loop, float volume) {
    const VoiceId voice = ++lastVoice;
    // The id is used up even when nothing can sound. It is entered in no table, so later calls
    // with it have no effect.
    if (clip.Handle() == 0 || clip.Handle() > sounds.size()) return voice;
    const Sound& sound = sounds[clip.Handle() - 1];
    if (sound.music) {
        // Music counts plays, not repeats, so once is 1 here where a channel takes 0.
        if (Mix_PlayMusic(sound.music.get(), loop ? -1 : 1) != 0) {
            Log::Warn("audio clip \"{}\" could not play ({})", clip.Path(), Mix_GetError());
            return voice;
        }
        Mix_VolumeMusic(MixerVolume(volume));
        musicVoice = voice;
        return voice;
    }
    const int channel = PlayOnFreeChannel(sound.chunk.get(), loop);
    if (channel < 0) {
        Log::Warn("audio clip \"{}\" could not play ({})", clip.Path(), Mix_GetError());
        return voice;
    }
    // A channel keeps the volume of its previous voice, so it is set again at each start.
    Mix_Volume(channel, MixerVolume(volume));
    // The voice that had this channel before is forgotten, so a late stop for it cannot cut off
    // the new sound.
    channelVoices[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

int SdlMixerAudioBackend::ChannelOf(VoiceId voice) const {
    const auto found = std::find(channelVoices.begin(), channelVoices.end(), voice);
    if (found == channelVoices.end()) return -1;
    const int channel = static_cast<int>(found - channelVoices.begin());
    // A slot keeps its voice after the sound has ended, so the mixer is asked whether the channel
    // is still in use.
    return Mix_Playing(channel) ? channel : -1;
}

bool SdlMixerAudioBackend::IsPlayingMusic(VoiceId voice) const {
    // musicVoice is 0 until music first starts, so voice 0 must not match it.
    return voice != 0 && voice == musicVoice && Mix_PlayingMusic();
}

void SdlMixerAudioBackend::StopVoice(VoiceId voice) {
    if (IsPlayingMusic(voice)) Mix_HaltMusic();
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    if (IsPlayingMusic(voice)) Mix_VolumeMusic(MixerVolume(volume));
    const int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

// The mixer counts paused music and channels as playing, so a paused voice is still found here.
void SdlMixerAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    if (IsPlayingMusic(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    const int channel = ChannelOf(voice);
    if (channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

bool SdlMixerAudioBackend::IsPlaying(VoiceId voice) const {
    return IsPlayingMusic(voice) || ChannelOf(voice) >= 0;
}

std::unique_ptr<AudioBackend> OpenWindowAudio(const std::filesystem::path& resourcesRoot, ClipLengths lengths) {
    // The given lengths serve only the silent backend; the mixer measures the files itself.
    if (auto mixer = SdlMixerAudioBackend::Open(resourcesRoot)) return mixer;
    return std::make_unique<NullAudioBackend>(std::move(lengths));
}

} // namespace engine
