#pragma once
// SoundController: the background track and the sound effects of the scene it sits in.
// - Two switches of the player profile decide what is heard: isSound (effects) and isMusic (the track).
//   They are read through SetSwitches' functions at every call; both are on until set.
// - The track plays on audio_music for as long as music is on; turning music off stops and empties the
//   source, so that turning it on again starts the track from its beginning. A running track never restarts.
// - Effects are loaded by name at each play ("sound/<name>", cached by the audio system) and overlap on
//   audio_sonud; a missing clip is silent (logged once).
// - The track is never played while none is wanted: asking for it then stops and empties the source.
#include "core/EnSound.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "core/ZarnObjectPool.h"
#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSourceComponent.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <memory>

class SoundPlayer;

enum class EnMuxic { none = 0, BGM = 1 };

// Where the two stored switches are read (the player profile).
struct SoundSwitches {
    std::function<bool()> isSound;
    std::function<bool()> isMusic;
};

class SoundController : public SingletonMoonBehaviour<SoundController> {
public:
    // --- set on the scene object; Awake fills in what was left unset
    engine::Ref<engine::AudioSourceComponent> audio_music; // a looping source on this object
    engine::Ref<engine::AudioSourceComponent> audio_sonud; // a source on this object
    std::shared_ptr<const engine::AudioClip> clip_bg;      // "sound/bgm"
    PoolTemplate soundPlayerTemplate;                      // an object with a SoundPlayer
    EnMuxic currentBg = EnMuxic::BGM;
    bool isPauseSound = false;

    static void SetSwitches(SoundSwitches switches);

    void PlaySound(EnSound fx);
    // A pooled player looping the effect, for the caller to Stop(); null when the effect may not or cannot play.
    SoundPlayer* PlaySound_loop(EnSound fx);
    void DoPlayBgMusic();
    // The listener of music_set_change.
    void OnMusicSettingChange();

    // Hold and resume the track where it is; only while music is on and a track is set.
    void PauseMusic();
    void GoonMusic();
    void PauseSound() { isPauseSound = true; }
    void GoonSound() { isPauseSound = false; }
    void SwitchBgNusic(EnMuxic bgType);
    std::shared_ptr<const engine::AudioClip> GetAudioClipByType(EnMuxic bgType) const;

protected:
    void Awake() override;

private:
    // The clip of an effect that may play now, or null.
    std::shared_ptr<const engine::AudioClip> AllowedEffect(EnSound fx);
    void StopMusic();

    Subscription musicSetChange;
};
