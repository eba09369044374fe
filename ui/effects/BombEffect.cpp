/*
 * Plays a bound frame animation on request; with none bound the completion runs at once, so a
 * caller waiting for it still proceeds.
 */
#include "ui/effects/BombEffect.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/SpriteFrameAnimation.h"

#include <utility>

void BombEffect::Describe(engine::ComponentFields<BombEffect>& fields) {
    fields.Bind("bomb", &BombEffect::bomb);
}

void BombEffect::Awake() {
    if (!bomb) return;
    bomb->SetAutoPlay(false);
    bomb->Stop();
}

void BombEffect::PlayEffect(std::function<void()> completeCallback) {
    if (!bomb) {
        if (completeCallback) completeCallback();
        return;
    }
    // Set before Play so that this run's end reaches this caller.
    bomb->SetCompleteCallback(std::move(completeCallback));
    bomb->Play();
}
