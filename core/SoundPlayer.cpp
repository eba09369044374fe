/*
 * Drives one audio source and hands its object back through GeneralUtils::RecylseToPool on every
 * way out: no clip or source, a one-shot that has run its length, or Stop. The coroutine id in
 * finishing links one play to the next on a reused object.
 */
#include "core/SoundPlayer.h"

#include "core/GeneralUtils.h"
#include "engine/coro/Wait.h"
#include "engine/scene/GameObject.h"

void SoundPlayer::Awake() {
    audio = GetComponent<engine::AudioSourceComponent>();
    if (!audio) audio = &GetGameObject().AddComponent<engine::AudioSourceComponent>();
}

void SoundPlayer::Play(std::shared_ptr<const engine::AudioClip> clip, bool isLoop) {
    // A timer left from an earlier one-shot would otherwise end this play early.
    StopCoroutine(finishing);
    if (!clip || !audio) {
        GeneralUtils::RecylseToPool(GetGameObject(), true);
        return;
    }
    engine::AudioSource& source = audio->Source();
    source.SetLoop(isLoop);
    source.SetClip(clip);
    source.Play();
    if (!isLoop) finishing = StartCoroutine(FinishAfter(clip->Length()));
}

engine::Coroutine SoundPlayer::FinishAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    OnPlayFinish();
}

void SoundPlayer::Stop() {
    if (audio) audio->Source().SetLoop(false);
    OnPlayFinish();
}

void SoundPlayer::OnPlayFinish() {
    if (audio) audio->Source().Stop();
    GeneralUtils::RecylseToPool(GetGameObject(), true);
}
