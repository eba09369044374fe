#pragma once
// button_ab: the look of an advert button, every frame.
// - While the button can be pressed: its pictures in colour, the television playing, and the loading layer over
//   it until a rewarded video is ready.
// - While it cannot: its pictures grey, the television still, no loading layer.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class SpriteFrameAnimation;
template <class T> class ComponentFields;
} // namespace engine
class ImageGrayEffect;

class button_ab : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteFrameAnimation> tv;
    engine::Ref<ImageGrayEffect> grayEffect;
    engine::Ref<engine::GameObject> layer_loading;
    engine::Ref<engine::Button> button;

    static void Describe(engine::ComponentFields<button_ab>& fields);

protected:
    void Update() override;
};
