#pragma once
// DropPropEffect: the life of a star a paying customer dropped.
// - PlayEffect hops it a little up and aside (0.8 s) and spins its picture a whole turn every 20 s, unscaled.
// - After time_span seconds of unscaled time untapped it is lost: its tweens stop, RecylseCallback runs with it
//   and it goes back to its pool. During the tutorial's star step it waits for ever.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Transform;
} // namespace engine

class DropPropEffect : public engine::Behaviour {
public:
    static constexpr int TapDroppedStarStep = 3;

    engine::Ref<engine::Transform> star;
    float time = 0;
    float time_span = 10;
    std::function<void(engine::GameObject&)> RecylseCallback;

    void PlayEffect();
    void StopEffect();

    static void Describe(engine::ComponentFields<DropPropEffect>& fields);

protected:
    void Update() override;
};
