/*
 * Plays the background track and the effects of a scene, subject to the two profile switches.
 * Awake completes the sources, clip and template and subscribes to the music setting. Effects pass
 * through AllowedEffect first, while track changes meet in DoPlayBgMusic, which compares the
 * wanted clip with the one on the source.
 */
#include "core/SoundController.h"

#include "core/GeneralUtils.h"
#include "core/ObserverConfig.h"
#include "core/ProcessReset.h"
#include "core/SoundPlayer.h"
#include "engine/components/AudioSystem.h"
#include "engine/scene/GameObject.h"

namespace {
constexpr const char* kBackgroundTrack = "sound/bgm";

SoundSwitches& Switches() {
    static SoundSwitches switches;
    return switches;
}

const ProcessReset reset([] { Switches() = {}; });

// A switch with no function set counts as on.
bool IsOn(const std::function<bool()>& isOn) {
    return !isOn || isOn();
}

void BuildSoundPlayer(engine::GameObject& root) {
    root.SetName("SoundPlayer");
    root.AddComponent<engine::AudioSourceComponent>();
    root.AddComponent<SoundPlayer>();
}
} // namespace

void SoundController::SetSwitches(SoundSwitches switches) {
    Switches() = std::move(switches);
}

void SoundController::Awake() {
    // Only a source made here is set to loop; one assigned beforehand keeps its own setting.
    if (!audio_music) {
        audio_music = &GetGameObject().AddComponent<engine::AudioSourceComponent>();
        audio_music->Source().SetLoop(true);
    }
    if (!audio_sonud) audio_sonud = &GetGameObject().AddComponent<engine::AudioSourceComponent>();
    if (!clip_bg) clip_bg = engine::AudioSystem::Of(GetWorld()).Load(kBackgroundTrack);
    if (!soundPlayerTemplate.IsSet()) soundPlayerTemplate = PoolTemplate("SoundPlayer", BuildSoundPlayer);
    // The listener calls this object through a raw pointer, so the Subscription is kept as a
    // member and ends with the controller.
    if (ObserverManager* bus = ObserverManager::Instance())
        musicSetChange =
            bus->AddListener(ObserverConfig::music_set_change, this, &SoundController::OnMusicSettingChange);
}

std::shared_ptr<const engine::AudioClip> SoundController::AllowedEffect(EnSound fx) {
    // Checked before loading, so a muted, paused or empty effect never reaches the audio system.
    if (!IsOn(Switches().isSound) || isPauseSound || fx == EnSound::none) return nullptr;
    return engine::AudioSystem::Of(GetWorld()).Load(EnSoundClipPath(fx));
}

void SoundController::PlaySound(EnSound fx) {
    auto clip = AllowedEffect(fx);
    if (clip && audio_sonud) audio_sonud->Source().PlayOneShot(clip);
}

SoundPlayer* SoundController::PlaySound_loop(EnSound fx) {
    auto clip = AllowedEffect(fx);
    if (!clip) return nullptr;
    // Each looping effect gets its own pooled player, which lets the caller stop it without
    // touching the one-shots on audio_sonud.
    engine::GameObject* object = GeneralUtils::CloneObjectFromPool(soundPlayerTemplate);
    auto* player = object ? object->GetComponent<SoundPlayer>() : nullptr;
    if (player) player->Play(clip, true);
    return player;
}

std::shared_ptr<const engine::AudioClip> SoundController::GetAudioClipByType(EnMuxic bgType) const {
    return bgType == EnMuxic::BGM ? clip_bg : nullptr;
}

void SoundController::DoPlayBgMusic() {
    if (!IsOn(Switches().isMusic) || !audio_music) return;
    auto wanted = GetAudioClipByType(currentBg);
    engine::AudioSource& source = audio_music->Source();
    // The same clip is left alone, so repeated calls do not restart the track.
    if (source.Clip() == wanted) return;
    if (!wanted) {
        StopMusic();
        return;
    }
    source.SetClip(wanted);
    source.Play();
}

// Callers check audio_music first. Clearing the clip matters as much as stopping: DoPlayBgMusic
// would otherwise find the wanted clip still set and return without playing.
void SoundController::StopMusic() {
    engine::AudioSource& source = audio_music->Source();
    source.Stop();
    source.SetClip(nullptr);
}

void SoundController::PauseMusic() {
    if (IsOn(Switches().isMusic) && audio_music && audio_music->Source().Clip()) audio_music->Source().Pause();
}

void SoundController::GoonMusic() {
    if (IsOn(Switches().isMusic) && audio_music && audio_music->Source().Clip()) audio_music->Source().UnPause();
}

void SoundController::OnMusicSettingChange() {
    if (IsOn(Switches().isMusic)) {
        DoPlayBgMusic();
        return;
    }
    // The switch is already off here, so DoPlayBgMusic would return early; the track has to be
    // stopped directly.
    if (audio_music && audio_music->Source().Clip()) StopMusic();
}

void SoundController::SwitchBgNusic(EnMuxic bgType) {
    if (bgType == currentBg) return;
    // Stored even while music is off, so the new choice is what plays when music is turned on
    // again.
    currentBg = bgType;
    DoPlayBgMusic();
}
