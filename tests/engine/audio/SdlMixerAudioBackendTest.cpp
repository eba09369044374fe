/*
 * The SDL_mixer backend is run for real on SDL's dummy driver, with sound files the tests write
 * into a temporary folder. Clips are loaded by name, and the length and handle returned go into an
 * AudioClip from which voices are started. Short clips play on mixer channels, while those longer
 * than kStreamSeconds go through the single music stream, where a new one replaces the old. One
 * test names a driver that does not exist and expects a silent backend in its place.
 */
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/platform/Log.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

using namespace engine;
using testing_support::ScopedEnv;
using testing_support::TempFolder;

namespace {

// WAV fields are stored low byte first. Shifting the value makes that independent of the host's
// byte order: 0x2000 in two bytes is written as 00 20.
void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

// A mono 16-bit PCM tone of the given length.
void WriteWav(const std::filesystem::path& file, double seconds, std::uint32_t rate = 22050) {
    // Half a second at 22050 Hz gives 11025 samples, which are 22050 bytes of data.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers and then the samples, so
    // 22086 for the half-second file.
    WriteLittleEndian(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2); // PCM
    WriteLittleEndian(out, 1, 2); // mono
    WriteLittleEndian(out, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; for 16-bit mono these
    // are twice the rate, 2 and 16, and they have to agree with each other.
    WriteLittleEndian(out, rate * 2, 4);
    WriteLittleEndian(out, 2, 2);
    WriteLittleEndian(out, 16, 2);
    out << "data";
    WriteLittleEndian(out, samples * 2, 4);
    // A square wave that changes sign every 25 samples, between -8192 (0xE000) and 8192 (0x2000).
    // One period is 50 samples, which is 441 Hz at the default rate.
    for (std::uint32_t i = 0; i < samples; ++i)
        WriteLittleEndian(out, (i / 25) % 2 ? 0x2000 : 0xE000, 2);
}

class SdlMixerAudioBackendTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "sound");
        WriteWav(folder / "sound" / "money.wav", 0.5);
        // Another sample rate than money.wav, so a length worked out with one fixed rate would be
        // wrong for one of the two.
        WriteWav(folder / "sound" / "bgm.wav", 2.0, 44100);
        std::ofstream(folder / "sound" / "broken.ogg") << "not a sound";
        backend = SdlMixerAudioBackend::Open(folder.Path());
        // A skip in SetUp keeps the test body from running, so the bodies can use backend without
        // checking it.
        if (!backend) GTEST_SKIP() << "SDL's dummy audio driver did not open";
    }

    // The variable has to be set before SetUp opens SDL. Members are destroyed in reverse order,
    // so the backend closes before the folder and the variable go.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    TempFolder folder;
    std::unique_ptr<SdlMixerAudioBackend> backend;
};

} // namespace

TEST_F(SdlMixerAudioBackendTest, ClipsAreFoundByNameAndMeasuredFromTheirSamples) {
    const auto money = backend->LoadClip("sound/money");
    ASSERT_TRUE(money);
    EXPECT_NEAR(money->length, 0.5, 0.01);
    // The name may carry its extension or leave it out, as money does above.
    const auto music = backend->LoadClip("sound/bgm.wav");
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->length, 2.0, 0.01);
    EXPECT_NE(money->handle, music->handle);
}

TEST_F(SdlMixerAudioBackendTest, MissingBrokenAndEscapingClipsAreNothing) {
    LogCapture log;
    EXPECT_FALSE(backend->LoadClip("sound/absent"));
    EXPECT_FALSE(backend->LoadClip("sound/broken"));
    EXPECT_TRUE(log.Contains("broken.ogg"));
    EXPECT_FALSE(backend->LoadClip("../outside/sound"));
    // This file exists and is a good sound; it yields nothing because the path is absolute and not
    // relative to the sound folder.
    EXPECT_FALSE(backend->LoadClip((folder / "sound" / "money.wav").string()));
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(SdlMixerAudioBackendTest, VoicesPlayStopAndNeverRunOutOfChannels) {
    const auto info = backend->LoadClip("sound/bgm");
    ASSERT_TRUE(info);
    const AudioClip music("sound/bgm", info->length, info->handle);
    std::vector<VoiceId> voices;
    for (int i = 0; i < 40; ++i)
        voices.push_back(backend->StartVoice(music, true, 0.5f));
    for (VoiceId voice : voices)
        EXPECT_TRUE(backend->IsPlaying(voice));

    backend->StopVoice(voices[3]);
    EXPECT_FALSE(backend->IsPlaying(voices[3]));
    EXPECT_TRUE(backend->IsPlaying(voices[4]));
    backend->StopVoice(voices[3]); // stopping again is harmless
    backend->SetVoiceVolume(voices[3], 1.0f);

    // A clip with no sound behind it still gets a fresh id, greater than those before it, so the
    // caller can treat it like any other voice that has ended.
    const AudioClip missing("sound/absent", 0.0, 0);
    const VoiceId silent = backend->StartVoice(missing, false, 1.0f);
    EXPECT_GT(silent, voices.back());
    EXPECT_FALSE(backend->IsPlaying(silent));
}

TEST(SdlMixerAudioBackend, WithoutAnAudioDeviceTheGamePlaysSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    ClipLengths lengths;
    lengths.Set("sound/money", 0.8);
    TempFolder folder;
    const auto audio = OpenWindowAudio(folder.Path(), lengths);
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(log.Contains("without sound"));
    // The folder is empty: the length comes from the table, so game logic that waits for a sound
    // keeps its timing.
    const auto clip = audio->LoadClip("sound/money");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length, 0.8);
}

TEST_F(SdlMixerAudioBackendTest, ALongClipStreamsAsTheOneMusicPlaying) {
    // Both lengths lie beyond kStreamSeconds, which is what sends them to the music stream.
    WriteWav(folder / "sound" / "long.wav", SdlMixerAudioBackend::kStreamSeconds + 2.0);
    WriteWav(folder / "sound" / "longer.wav", SdlMixerAudioBackend::kStreamSeconds + 4.0);
    const auto first = backend->LoadClip("sound/long");
    const auto second = backend->LoadClip("sound/longer");
    ASSERT_TRUE(first && second);
    EXPECT_NEAR(first->length, SdlMixerAudioBackend::kStreamSeconds + 2.0, 0.01);
    const AudioClip one("sound/long", first->length, first->handle);
    const AudioClip other("sound/longer", second->length, second->handle);

    const VoiceId playing = backend->StartVoice(one, true, 0.5f);
    EXPECT_TRUE(backend->IsPlaying(playing));
    backend->SetVoiceVolume(playing, 0.25f);
    // Passing -1 reads the music volume without changing it; a quarter of the maximum of 128 is
    // 32.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    const VoiceId next = backend->StartVoice(other, true, 1.0f);
    EXPECT_FALSE(backend->IsPlaying(playing)) << "one music at a time";
    EXPECT_TRUE(backend->IsPlaying(next));
    // The id is out of date, and stopping it must not silence the music that took its place.
    backend->StopVoice(playing); // the one it replaced: nothing happens
    EXPECT_TRUE(backend->IsPlaying(next));
    backend->StopVoice(next);
    EXPECT_FALSE(backend->IsPlaying(next));
}
