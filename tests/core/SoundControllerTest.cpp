/*
 * Drives a SoundController against a recording backend and judges it by the requests logged there
 * and by the state of its audio sources. The controller asks two switches, which are lambdas
 * reading the fixture's fields. An effect test therefore only sets a field, while a change of the
 * music setting also needs the event broadcast on the bus. Time moves only when a test steps the
 * world, so clip positions and lengths can be checked against the fixture's table.
 */
#include "core/SoundController.h"
#include "core/EnSound.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "core/PooledObject.h"
#include "core/SoundPlayer.h"
#include "engine/audio/ClipLengths.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/components/AudioSystem.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using engine::AudioRequest;
using Played = std::vector<std::string>;

namespace {

// A controller on a recording backend that knows the track (10 s) and two effects; the switches are fields.
class SoundControllerTest : public testing::Test {
protected:
    SoundControllerTest() {
        engine::ClipLengths lengths;
        lengths.Set("sound/bgm", 10.0);
        lengths.Set("sound/click_btn", 0.2);
        lengths.Set("sound/money", 0.6);
        auto owned = std::make_unique<engine::RecordingAudioBackend>(lengths);
        // The raw pointer is taken before the move hands ownership to the audio system; afterwards
        // owned is empty. It may be used only while the world keeps the backend.
        backend = owned.get();
        engine::AudioSystem::Install(test.GetWorld(), std::move(owned));
        SoundController::SetSwitches({[this] { return isSound; }, [this] { return isMusic; }});
        controller = &test.GetWorld().CreateGameObject("SoundController").AddComponent<SoundController>();
    }
    // The lambdas capture this and are held statically, so they are cleared here, before the
    // fields they read disappear. Left in place, they would point into a dead fixture.
    ~SoundControllerTest() override { SoundController::SetSwitches({}); }

    engine::AudioSource& Music() { return controller->audio_music->Source(); }
    int Count(AudioRequest request) const {
        const auto& records = backend->Records();
        return static_cast<int>(std::count_if(records.begin(), records.end(),
                                              [&](const engine::AudioRecord& r) { return r.request == request; }));
    }
    // The field changes first because the switch is read while the event is handled; broadcasting
    // first would let the controller act on the old value.
    void ChangeMusicSetting(bool on) {
        isMusic = on;
        bus.Broadcast(ObserverConfig::music_set_change);
    }

    // Members are destroyed in reverse order, so the bus outlives the world and the components in
    // it.
    ObserverManager bus;
    TestWorld test;
    engine::RecordingAudioBackend* backend = nullptr;
    SoundController* controller = nullptr;
    bool isSound = true;
    bool isMusic = true;
};

} // namespace

TEST_F(SoundControllerTest, AnEffectPlaysOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool isSound;
        bool paused;
        EnSound fx;
        Played expected;
    };
    const Case cases[] = {
        {"effects on", true, false, EnSound::money, {"sound/money"}},
        {"effects off", false, false, EnSound::money, {}},
        {"effects held back", true, true, EnSound::money, {}},
        {"none never plays", true, false, EnSound::none, {}},
        {"a missing clip is silent", true, false, EnSound::oh1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        isSound = c.isSound;
        controller->isPauseSound = c.paused;
        // The backend's list grows from case to case, so only entries past this index belong to
        // the current one. The first case starts at 0 and adds one clip; the second starts at 1
        // and expects nothing after it.
        const std::size_t before = backend->Played().size();
        controller->PlaySound(c.fx);
        // Held in a local so that both iterators below come from the same vector.
        const Played all = backend->Played();
        EXPECT_EQ(Played(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.expected);
    }
}

TEST_F(SoundControllerTest, EffectsOffLeavesTheTrackPlaying) {
    controller->DoPlayBgMusic();
    isSound = false;
    controller->PlaySound(EnSound::click_btn);
    test.Step(1.0);

    EXPECT_EQ(backend->Played(), (Played{"sound/bgm"}));
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_TRUE(Music().Loop());
}

TEST_F(SoundControllerTest, TwoEffectsInOneFrameOverlap) {
    controller->PlaySound(EnSound::money);
    // No time is stepped between the calls, so the first 0.6 s clip cannot have ended. The source
    // must count both one-shots instead of cutting the first off.
    controller->PlaySound(EnSound::money);

    EXPECT_EQ(backend->Played(), (Played{"sound/money", "sound/money"}));
    EXPECT_EQ(controller->audio_sonud->Source().OneShotsPlaying(), 2);
}

TEST_F(SoundControllerTest, AMissingEffectIsLoggedOnce) {
    engine::LogCapture capture;
    controller->PlaySound(EnSound::datuhao);
    // The fixture's length table has no such clip, so both calls miss, yet only one line may
    // mention it.
    controller->PlaySound(EnSound::datuhao);

    EXPECT_EQ(std::count_if(capture.Lines().begin(), capture.Lines().end(),
                            [](const std::string& line) { return line.find("sound/datuhao") != std::string::npos; }),
              1);
}

TEST_F(SoundControllerTest, MusicOffStopsAndEmptiesTheSourceAndOnAgainStartsFromTheBeginning) {
    controller->DoPlayBgMusic();
    // Two seconds are played first so that a time of 0.0 after switching on again tells a fresh
    // start from a resume.
    test.Step(2.0);
    ChangeMusicSetting(false);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_EQ(Music().Clip(), nullptr);
    EXPECT_EQ(Count(AudioRequest::Stop), 1);

    ChangeMusicSetting(true);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_DOUBLE_EQ(Music().Time(), 0.0);
    EXPECT_EQ(backend->Played(), (Played{"sound/bgm", "sound/bgm"}));
}

TEST_F(SoundControllerTest, TheSettingEventWithMusicOnNeverRestartsARunningTrack) {
    controller->DoPlayBgMusic();
    test.Step(2.0);
    ChangeMusicSetting(true);
    // Asks for the track both ways, by event and by direct call. One Play, no Stop and a position
    // still near 2 s show that neither touched it.
    controller->DoPlayBgMusic();

    EXPECT_EQ(Count(AudioRequest::Play), 1);
    EXPECT_EQ(Count(AudioRequest::Stop), 0);
    EXPECT_GT(Music().Time(), 1.9);
}

TEST_F(SoundControllerTest, WithMusicOffTheTrackIsNotStarted) {
    isMusic = false;
    controller->DoPlayBgMusic();
    EXPECT_TRUE(backend->Played().empty());
}

TEST_F(SoundControllerTest, WhenNoTrackIsWantedTheSourceStopsAndNothingPlays) {
    controller->DoPlayBgMusic();
    controller->SwitchBgNusic(EnMuxic::none);

    EXPECT_EQ(backend->Records().back().request, AudioRequest::Stop);
    EXPECT_EQ(Count(AudioRequest::Play), 1);
    EXPECT_EQ(Music().Clip(), nullptr);
    EXPECT_FALSE(Music().IsPlaying());

    // The source lost its clip above, so playing again requires the controller to assign it anew.
    controller->SwitchBgNusic(EnMuxic::BGM);
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundControllerTest, ADestroyedControllerNoLongerHearsTheSettingEvent) {
    controller->DoPlayBgMusic();
    test.GetWorld().Destroy(controller->GetGameObject());
    test.RunFrames(1);
    // Counted after the destruction has gone through, since tearing the controller down may itself
    // leave requests. Only what the event adds would be a failure.
    const std::size_t records = backend->Records().size();
    ChangeMusicSetting(true);

    EXPECT_EQ(backend->Records().size(), records);
    EXPECT_EQ(SoundController::Instance(), nullptr);
}

TEST_F(SoundControllerTest, ALoopingEffectRunsOnAPooledPlayerUntilStopped) {
    SoundPlayer* player = controller->PlaySound_loop(EnSound::money);
    ASSERT_NE(player, nullptr);
    // Three seconds are five lengths of the 0.6 s clip, so a player that is still running must be
    // looping.
    test.Step(3.0);
    ASSERT_EQ(backend->Records().back().request, AudioRequest::Play);
    EXPECT_TRUE(backend->Records().back().loop);
    EXPECT_TRUE(player->audio->Source().IsPlaying());

    player->Stop();
    EXPECT_EQ(backend->Records().back().request, AudioRequest::Stop);
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    EXPECT_EQ(player->GetComponent<PooledObject>()->ParentPool->AvailableObjectCount(), 1);
    // The stopped player is the one object waiting in the pool, so the next request has to return
    // the same pointer and not a second player.
    EXPECT_EQ(controller->PlaySound_loop(EnSound::money), player) << "the same player, reused";

    isSound = false;
    EXPECT_EQ(controller->PlaySound_loop(EnSound::money), nullptr);
}

TEST_F(SoundControllerTest, APlayerPlayingOnceGoesBackAfterTheClipsLengthInGameTime) {
    SoundPlayer* player = controller->PlaySound_loop(EnSound::click_btn);
    ASSERT_NE(player, nullptr);
    // Starting and stopping a loop is how the test gets hold of a pooled player. Stopping leaves
    // it inactive, so it is switched on by hand before it plays once.
    player->Stop();
    auto clip = engine::AudioSystem::Of(test.GetWorld()).Load("sound/money");
    player->GetGameObject().SetActive(true);
    test.GetWorld().GetTime().SetTimeScale(2.0);
    player->Play(clip, false);
    // At time scale 2 this is 0.5 s of game time, short of the clip's 0.6 s. The next 0.1 s brings
    // it to 0.7 s, and the player must be back. Measured in unscaled time, 0.35 s would not be
    // enough.
    test.Step(0.25);
    EXPECT_TRUE(player->GetGameObject().ActiveSelf());
    test.Step(0.1);
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());

    player->GetGameObject().SetActive(true);
    player->Play(nullptr, false);
    EXPECT_FALSE(player->GetGameObject().ActiveSelf()) << "no clip: straight back";
}

TEST(EnSound, EveryEffectNamesAShippedClipAndNoneNamesNothing) {
    engine::ClipLengths shipped;
    ASSERT_TRUE(shipped.LoadFile(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources/sound/lengths.json"));
    EXPECT_EQ(EnSoundClipPath(EnSound::none), "");
    EXPECT_EQ(EnSoundName(EnSound::click_btn), "click_btn");
    EXPECT_EQ(EnSoundName(EnSound::oh1), "oh1");
    EXPECT_EQ(kEnSoundCount, 44);
    // Runs from 1 to 43. The value none is checked above; its path is empty and would fail the
    // first assertion here.
    for (int value = 1; value < kEnSoundCount; ++value) {
        const std::string path = EnSoundClipPath(static_cast<EnSound>(value));
        SCOPED_TRACE(path);
        ASSERT_FALSE(path.empty());
        const auto length = shipped.Find(path);
        ASSERT_TRUE(length.has_value());
        EXPECT_GT(*length, 0.0);
    }
    EXPECT_TRUE(shipped.Find("sound/bgm").has_value());
}

TEST_F(SoundControllerTest, PausingTheTrackHoldsItWhileMusicIsOnAndGoingOnResumesIt) {
    // Called before any track has started, so the source holds no clip.
    controller->PauseMusic(); // no track yet: nothing to hold
    EXPECT_EQ(Count(AudioRequest::Pause), 0);
    controller->DoPlayBgMusic();
    test.Step(2.0);
    controller->PauseMusic();
    // Kept for two comparisons: three seconds of holding must leave the time exactly here, and one
    // second after going on must move it past.
    const double heldAt = Music().Time();
    test.Step(3.0);
    EXPECT_TRUE(Music().IsPaused());
    EXPECT_DOUBLE_EQ(Music().Time(), heldAt);
    controller->GoonMusic();
    test.Step(1.0);
    EXPECT_FALSE(Music().IsPaused());
    EXPECT_GT(Music().Time(), heldAt);

    isMusic = false; // the switch is off: the calls change nothing
    controller->PauseMusic();
    EXPECT_FALSE(Music().IsPaused());
    EXPECT_EQ(Count(AudioRequest::Pause), 1);
    EXPECT_EQ(Count(AudioRequest::Resume), 1);
}
