#pragma once
// FlyEffectEx: a burst of 50 ribbon pieces that scatter from a point and fall to the bottom of the screen.
// - Made once with its object: the holder at the burst's point and 50 plain copies of iconTemplate, each with
//   the sprite "caidai1".."caidai10" at its native size and a random tilt.
// - Play: each piece grows to 1.5, scatters within `range` for 0.5 s while turning, then falls to y 0 while
//   spinning and fading out in 0.5..1.5 s (unscaled), and lands as a FlyEffect icon does: `callback` per
//   piece, `completeCallback` once after the last.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/effects/FlightLandings.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
class Transform;
} // namespace engine

class FlyEffectEx : public engine::Behaviour {
public:
    static constexpr int Pieces = 50;

    std::string iconTemplate;
    float range = 300;
    engine::Ref<engine::Transform> parentOfCurrency;
    std::vector<engine::Ref<engine::Transform>> currencyObj;

    engine::Vector3 startPos() const { return _startPos; }
    void Play(std::function<void()> callback, std::function<void()> completeCallback);

    static void Describe(engine::ComponentFields<FlyEffectEx>& fields);

protected:
    void Awake() override;

private:
    engine::Vector3 _startPos;
    FlightLandings landings;
};
