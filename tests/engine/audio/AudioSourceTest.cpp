/*
 * An AudioSource is driven by hand-fed time against a backend that records requests instead of
 * making sound. Clips come from AudioClips, their lengths from a fixed table, and Advance moves
 * the source forward, so every end of a clip can be calculated. The tests then compare the
 * source's own state with the ordered list of play, stop, pause, resume and volume requests it
 * sent. The last part checks how the length table itself treats bad entries and unknown paths.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/ClipLengths.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Lengths that binary floating point holds exactly, so sums such as 0.5 + 1.5 land right on a
// clip's end.
ClipLengths FixtureLengths() {
    ClipLengths lengths;
    lengths.Set("sound/money", 0.5);
    lengths.Set("sound/cheer", 2.0);
    lengths.Set("sound/bg", 30.0);
    return lengths;
}

class AudioSourceTest : public testing::Test {
protected:
    // Declared first because the clips and the source are built on it, and so it is also destroyed
    // after them.
    RecordingAudioBackend backend{FixtureLengths()};
    AudioClips clips{backend};
    AudioSource source{backend};

    // Reduces the records to their kinds, for tests where the order of requests matters and not
    // their clips or volumes.
    std::vector<AudioRequest> Requests() const {
        std::vector<AudioRequest> requests;
        for (const AudioRecord& record : backend.Records())
            requests.push_back(record.request);
        return requests;
    }
};

TEST_F(AudioSourceTest, OneShotsOverlapAndEachEndsAfterItsOwnLength) {
    source.PlayOneShot(clips.Load("sound/money"));
    source.PlayOneShot(clips.Load("sound/money"));
    source.PlayOneShot(clips.Load("sound/cheer"));
    EXPECT_EQ(backend.Played(), (std::vector<std::string>{"sound/money", "sound/money", "sound/cheer"}));
    EXPECT_EQ(source.OneShotsPlaying(), 3);
    // IsPlaying speaks for the clip set on the source; one-shots are counted apart.
    EXPECT_FALSE(source.IsPlaying());

    // Both money sounds last 0.5 s and end here together; cheer has 1.5 s of its 2 s left, which
    // the next step uses up.
    source.Advance(0.5);
    EXPECT_EQ(source.OneShotsPlaying(), 1);
    source.Advance(1.5);
    EXPECT_EQ(source.OneShotsPlaying(), 0);
    EXPECT_EQ(Requests(), std::vector<AudioRequest>(3, AudioRequest::Play)); // natural ends send no stop
}

TEST_F(AudioSourceTest, LoopedClipPlaysOnUntilStopped) {
    source.SetClip(clips.Load("sound/bg"));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(clips.Load("sound/money"));
    source.Advance(75.0);
    EXPECT_TRUE(source.IsPlaying());
    // 75 s is two full rounds of the 30 s clip and 15 s into the third.
    EXPECT_DOUBLE_EQ(source.Time(), 15.0);
    ASSERT_FALSE(backend.Records().empty());
    EXPECT_TRUE(backend.Records().front().loop);

    source.PlayOneShot(clips.Load("sound/cheer"));
    source.Stop(); // the clip and the one-shot still sounding
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.OneShotsPlaying(), 0);
    const std::vector<AudioRecord>& records = backend.Records();
    // Three plays and two stops. The money one-shot ran out during the 75 s, so Stop sends nothing
    // for it and the stops are those of bg and cheer. The size is asserted first because the
    // records are then indexed.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[3].request, AudioRequest::Stop);
    EXPECT_EQ(records[3].clip, "sound/bg");
    EXPECT_EQ(records[4].request, AudioRequest::Stop);
    EXPECT_EQ(records[4].clip, "sound/cheer");
}

TEST_F(AudioSourceTest, ClipPlayedOnceEndsAfterItsLength) {
    source.SetClip(clips.Load("sound/cheer"));
    source.Play();
    EXPECT_FALSE(backend.Records().front().loop);
    source.Advance(1.9);
    EXPECT_TRUE(source.IsPlaying());
    // Reaching the length is enough to end the clip; time need not go past it.
    source.Advance(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    source.SetClip(clips.Load("sound/bg"));
    source.Play();
    source.Advance(10.0);
    // A second Play on a running clip first stops the old voice and then starts a new one, hence
    // Play, Stop, Play.
    source.Play();
    EXPECT_DOUBLE_EQ(source.Time(), 0.0);
    EXPECT_EQ(Requests(), (std::vector<AudioRequest>{AudioRequest::Play, AudioRequest::Stop, AudioRequest::Play}));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsItButTheSameClipChangesNothing) {
    source.SetClip(clips.Load("sound/bg"));
    source.Play();
    // Loading a path again gives the same clip object, so the source sees no change and the voice
    // goes on.
    source.SetClip(clips.Load("sound/bg"));
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying());
    source.Play(); // no clip: nothing
    EXPECT_EQ(Requests(), (std::vector<AudioRequest>{AudioRequest::Play, AudioRequest::Stop}));
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheVoicesThatPlay) {
    source.SetClip(clips.Load("sound/bg"));
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(clips.Load("sound/cheer"), 0.5f);
    source.SetMute(true);
    // Clamped to 1. The source is muted, so the voices are still sent zero, and the new volume is
    // heard only after the mute ends.
    source.SetVolume(3.0f);
    source.SetMute(false);
    EXPECT_EQ(source.Volume(), 1.0f);
    std::vector<float> volumes;
    for (const AudioRecord& record : backend.Records())
        volumes.push_back(record.volume);
    // In pairs, clip then one-shot: started at 0.5 and 0.5 x 0.5 = 0.25, muted to 0, still 0 after
    // the volume change, then 1.0 and 1.0 x 0.5 = 0.5 once unmuted.
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.5f}));
}

TEST_F(AudioSourceTest, MissingClipIsSilentAndLoggedOnce) {
    LogCapture capture;
    EXPECT_EQ(clips.Load("sound/none"), nullptr);
    source.PlayOneShot(clips.Load("sound/none"));
    source.SetClip(clips.Load("sound/none"));
    source.Play();
    EXPECT_TRUE(backend.Records().empty());
    // The missing path is loaded three times above and may be logged only once.
    EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                            [](const std::string& line) { return line.find("sound/none") != std::string::npos; }),
              1);
    EXPECT_EQ(clips.Load("sound/money"), clips.Load("sound/money"));
    EXPECT_DOUBLE_EQ(clips.Load("sound/money")->Length(), 0.5);
}

TEST(ClipLengths, UnlistedPathsTakeTheFallbackAndBadEntriesAreSkipped) {
    LogCapture capture;
    ClipLengths lengths(1.0);
    // A bad entry costs only itself: the text still loads, and its path is answered like an
    // unlisted one, here with the fallback of 1.0. A root that is not an object fails as a whole,
    // and a table built without a fallback answers nothing.
    EXPECT_TRUE(lengths.LoadText(R"({ "sound/money": 0.8, "sound/bad": "long", "sound/back": -1 })", "index.json"));
    EXPECT_EQ(lengths.Find("sound/money"), 0.8);
    EXPECT_EQ(lengths.Find("sound/bad"), 1.0);
    EXPECT_TRUE(capture.Contains("\"sound/bad\" has no valid length"));
    EXPECT_TRUE(capture.Contains("\"sound/back\" has no valid length"));
    EXPECT_FALSE(lengths.LoadText("[1]", "list.json"));
    EXPECT_EQ(ClipLengths().Find("sound/money"), std::nullopt);
}

} // namespace

// The 10 s spent paused do not count: 0.5 s before the pause and 1.0 s after it make 1.5, and the
// next second passes the 2 s length. A paused clip still reports that it is playing, the second
// Pause sends no request, and the natural end sends no stop.
TEST_F(AudioSourceTest, APausedClipHoldsItsPlaceAndGoesOnFromThere) {
    source.SetClip(clips.Load("sound/cheer"));
    source.Play();
    source.Advance(0.5);
    source.Pause();
    source.Pause();
    source.Advance(10.0);
    EXPECT_TRUE(source.IsPlaying() && source.IsPaused());
    EXPECT_DOUBLE_EQ(source.Time(), 0.5);
    source.UnPause();
    source.Advance(1.0);
    EXPECT_DOUBLE_EQ(source.Time(), 1.5);
    source.Advance(1.0);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Requests(), (std::vector<AudioRequest>{AudioRequest::Play, AudioRequest::Pause, AudioRequest::Resume}));
}
