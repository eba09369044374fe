#pragma once
// SoundPlayer: a pooled object that plays one clip, looping or once, then goes back to its pool.
// - Play with no clip goes back at once. A clip played once goes back after its length in game time.
// - Stop ends a looping (or any) play and goes back.
#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSourceComponent.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>

class SoundPlayer : public engine::Behaviour {
public:
    // Its own object's source, taken (or added) when it is created.
    engine::Ref<engine::AudioSourceComponent> audio;

    void Play(std::shared_ptr<const engine::AudioClip> clip, bool isLoop);
    void Stop();
    void OnPlayFinish();

protected:
    void Awake() override;

private:
    engine::Coroutine FinishAfter(double seconds);

    engine::CoroutineId finishing = 0;
};
