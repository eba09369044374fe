#pragma once
// BombEffect: the explosion of a scratch card, a frame animation played once from its start.
// - Its animation does not play by itself; PlayEffect sets the completion and plays it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
template <class T> class ComponentFields;
class SpriteFrameAnimation;
} // namespace engine

class BombEffect : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteFrameAnimation> bomb;

    void PlayEffect(std::function<void()> completeCallback);

    static void Describe(engine::ComponentFields<BombEffect>& fields);

protected:
    void Awake() override;
};
