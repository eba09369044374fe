#pragma once
// ScreenShake: shakes the camera's viewport while the shared request flag is set.
// - A shake lasts 1 s of game time: at most 20 times a second the viewport's origin moves by up to 0.005 of the
//   screen each way; at the end the viewport is the full screen again and the flag clears. A request during a
//   shake neither restarts nor lengthens it.
// - `cam` is the camera to shake; unset, the main camera.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class Camera;
} // namespace engine

class ScreenShake : public engine::Behaviour {
public:
    static bool isshakeCamera;

    float shakeTime = 1;
    float fps = 20;
    float frameTime = 0.03f;
    float shakeDelta = 0.005f;
    engine::Ref<engine::Camera> cam;

    static void Describe(engine::ComponentFields<ScreenShake>& fields);

protected:
    void Update() override;

private:
    engine::Camera* Target() const;
};
