/*
 * Counts a shake down frame by frame while the static flag is set, moving the camera's viewport at
 * a capped rate. Raising the flag is the whole request. The timers belong to the component and are
 * put back when the shake ends, ready for the next one.
 */
#include "ui/effects/ScreenShake.h"

#include "core/ProcessReset.h"
#include "engine/platform/Random.h"
#include "engine/render2d/Camera.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"

// Defined here, beside its reset, so that whatever reads the flag also links the reset in.
bool ScreenShake::isshakeCamera = false;

namespace {
const ProcessReset reset([] { ScreenShake::isshakeCamera = false; });
} // namespace

void ScreenShake::Describe(engine::ComponentFields<ScreenShake>& fields) {
    fields.Bind("cam", &ScreenShake::cam);
}

engine::Camera* ScreenShake::Target() const {
    return cam ? cam.Get() : engine::Camera::Main();
}

void ScreenShake::Update() {
    if (!isshakeCamera || shakeTime <= 0) return;
    const float dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
    shakeTime -= dt;
    engine::Camera* camera = Target();
    if (shakeTime <= 0) {
        if (camera) camera->SetViewportRect({0, 0, 1, 1});
        isshakeCamera = false;
        shakeTime = 1;
        fps = 20;
        frameTime = 0.03f;
        shakeDelta = 0.005f;
        return;
    }
    frameTime += dt;
    // At fps 20 a move needs more than 0.05 s since the last; frameTime starts at 0.03, so the
    // first comes after about 0.02 s.
    if (1 / fps >= frameTime) return;
    frameTime = 0;
    engine::Random& random = engine::Random::Global();
    // Spreads 0..1 over both directions: 0.75 gives 0.005 * 0.5 = 0.0025.
    const float x = shakeDelta * (2 * static_cast<float>(random.Value01()) - 1);
    const float y = shakeDelta * (2 * static_cast<float>(random.Value01()) - 1);
    if (camera) camera->SetViewportRect({x, y, 1, 1});
}
