/*
 * Counts pieces home: Begin arms the counter and both callbacks, then each Land resets one piece
 * and advances the count.
 */
#include "ui/effects/FlightLandings.h"

#include "engine/scene/Transform.h"
#include "ui/effects/EffectRandom.h"

#include <utility>

void FlightLandings::Begin(std::size_t count, std::function<void()> callback, std::function<void()> completeCallback) {
    expected = count;
    landed = 0;
    onLand = std::move(callback);
    onComplete = std::move(completeCallback);
    if (count == 0) {
        if (auto complete = std::exchange(onComplete, nullptr)) complete();
    }
}

void FlightLandings::Land(engine::Transform& piece) {
    piece.SetLocalScale({0, 0, 0});
    piece.SetLocalPosition({0, 0, 0});
    piece.SetLocalRotationZ(effect_random::WholeDegrees(0, 360));
    if (onLand) onLand();
    if (++landed == expected) {
        // onComplete is emptied before it runs, so a completion that calls Begin does not lose the
        // callback it sets.
        if (auto complete = std::exchange(onComplete, nullptr)) complete();
    }
}
