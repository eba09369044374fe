#pragma once
// StarClick: collecting a dropped star.
// - A tap (ignored while a page is open) plays the star sound, adds a star to the meter (star_change), flies a star
//   icon from here to the meter, stops the star, runs RecylseCallback and returns it to its pool. At the
//   tutorial's star step the tutorial moves on ("Guide_06").
// - AutoPickup collects the same way without the page test, the sound, the callback and the tutorial.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
} // namespace engine

class StarClick : public engine::Behaviour {
public:
    std::function<void(engine::GameObject&)> RecylseCallback;
    engine::Ref<engine::Button> click_trigger_img;

    void OnClick();
    void AutoPickup();

    static void Describe(engine::ComponentFields<StarClick>& fields);

protected:
    void Awake() override;

private:
    void Collect();
};
