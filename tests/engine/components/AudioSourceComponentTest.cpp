/*
 * Checks that audio sources run on real time, fall silent with their object and are cloned without
 * their playback. The fixture installs a recording backend with a clip of known length, so tests
 * can read both the source's state and the requests sent to the backend. The backend has to be
 * installed before the system is first used, because a world without a choice gets a headless one
 * and a later Install does not replace it.
 */
#include "engine/components/AudioSourceComponent.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/components/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace engine;

namespace {

class AudioSourceComponentTest : public testing::Test {
protected:
    AudioSourceComponentTest() {
        ClipLengths lengths;
        lengths.Set("sound/money", 1.0);
        auto owned = std::make_unique<RecordingAudioBackend>(lengths);
        // The raw pointer is taken before the move: ownership goes to the audio system, but the
        // object stays at the same address.
        backend = owned.get();
        AudioSystem::Install(test.GetWorld(), std::move(owned));
        source = &object.AddComponent<AudioSourceComponent>();
        source->Source().SetClip(AudioSystem::Of(test.GetWorld()).Load("sound/money"));
    }

    TestWorld test;
    RecordingAudioBackend* backend = nullptr;
    GameObject& object = test.GetWorld().CreateGameObject("speaker");
    AudioSourceComponent* source = nullptr;
};

} // namespace

TEST_F(AudioSourceComponentTest, ClipsRunOnRealTimeWhateverTheGameSpeed) {
    const double scales[] = {0.0, 1.0, 2.0};
    // The clip lasts 1 s, so it plays at 0.9 s and is over at 1.1 s at each speed, even with game
    // time stopped at scale 0.
    for (double scale : scales) {
        SCOPED_TRACE(scale);
        test.GetWorld().GetTime().SetTimeScale(scale);
        source->Source().Play();
        test.Step(0.9);
        EXPECT_TRUE(source->Source().IsPlaying());
        test.Step(0.2);
        EXPECT_FALSE(source->Source().IsPlaying());
    }
}

TEST_F(AudioSourceComponentTest, DeactivatingTheObjectStopsItsSound) {
    // Looping rules out that the sound simply came to its end.
    source->Source().SetLoop(true);
    source->Source().Play();
    test.RunFrames(1);
    object.SetActive(false);

    // Fatal, because calling back() on an empty list is undefined.
    ASSERT_FALSE(backend->Records().empty());
    EXPECT_EQ(backend->Records().back().request, AudioRequest::Stop);
    EXPECT_FALSE(source->Source().IsPlaying());
    // Activating the object again does not resume the sound; it needs a new Play.
    object.SetActive(true);
    EXPECT_FALSE(source->Source().IsPlaying());
}

TEST_F(AudioSourceComponentTest, ACloneKeepsTheSettingsAndPlaysNothing) {
    source->Source().SetLoop(true);
    source->Source().SetVolume(0.25f);
    source->Source().Play();
    GameObject& clone = test.GetWorld().Instantiate(object);
    const AudioSource& copy = clone.GetComponent<AudioSourceComponent>()->Source();

    EXPECT_EQ(copy.Clip(), source->Source().Clip());
    EXPECT_TRUE(copy.Loop());
    EXPECT_FLOAT_EQ(copy.Volume(), 0.25f);
    EXPECT_FALSE(copy.IsPlaying());
}

TEST_F(AudioSourceComponentTest, TheBackendIsChosenOnce) {
    LogCapture capture;
    AudioSystem& again = AudioSystem::Install(test.GetWorld(), std::make_unique<NullAudioBackend>(ClipLengths{}));

    EXPECT_EQ(&again.Backend(), backend);
    EXPECT_TRUE(capture.Contains("already chosen"));
}

TEST(AudioSystem, WithoutAChoiceTheWorldPlaysHeadlessWithTheShippedClipLengths) {
    TestWorld test;
    const auto root = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";
    const auto clip = AudioSystem::Of(test.GetWorld()).Load("sound/click_btn");
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->Length(), 0.0);
    EXPECT_NE(MakeHeadlessAudio(root)->LoadClip("sound/bgm"), std::nullopt);
}
