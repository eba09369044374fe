/*
 * Tests whether an object's origin is in the camera's view and plays or stops its armature
 * accordingly. Start launches the first test as a coroutine, while Update repeats it on a timer
 * and calls CameIntoView or LeftView when the answer changes. Both store the result through
 * SetInScreen, which also wakes the registered follower.
 */
#include "floor/ObjInScreen.h"

#include "economy/CameraManager.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/coro/Wait.h"
#include "engine/render2d/Camera.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void ObjInScreen::Describe(engine::ComponentFields<ObjInScreen>& fields) {
    fields.Bind("armature", &ObjInScreen::armature);
}

bool ObjInScreen::IsOriginOnScreen(const engine::Transform& transform) {
    const CameraManager* cameras = CameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->CurCamera.Get() : nullptr;
    return camera && camera->IsOnScreen(transform.Position());
}

void ObjInScreen::Awake() {
    if (!armature) armature = GetGameObject().GetComponentInChildren<engine::ArmatureComponent>(true);
}

engine::Armature* ObjInScreen::Body() const {
    engine::ArmatureComponent* component = armature.Get();
    return component && component->GetArmature().IsBuilt() ? &component->GetArmature() : nullptr;
}

void ObjInScreen::Start() {
    // Taken before the early return, because Update reads the clock even if no camera existed at
    // start.
    clock = &GetWorld().GetTime();
    const CameraManager* cameras = CameraManager::Instance();
    if (!cameras || !cameras->CurCamera) return;
    BeforeFirstTest();
    StartCoroutine(RunFirstTest());
}

engine::Coroutine ObjInScreen::RunFirstTest() {
    co_await engine::WaitForSeconds(FirstTestDelay);
    SetInScreen(IsOriginOnScreen(GetTransform()));
    FirstTest(isInScreen);
}

// Acts even when nothing changed: isInScreen starts true, so an object already in view would
// otherwise get no Play.
void ObjInScreen::FirstTest(bool onScreen) {
    engine::Armature* body = Body();
    if (!body) return;
    if (onScreen)
        body->Play();
    else
        body->Stop();
}

void ObjInScreen::Update() {
    if (!bodySeen && !Body()) return;
    bodySeen = true;
    const CameraManager* cameras = CameraManager::Instance();
    if (!cameras || !cameras->CurCamera) return;
    time += static_cast<float>(clock->UnscaledDeltaTime());
    if (time < TestPeriod) return;
    // The excess is dropped: a 1.2 s frame gives one test, not two.
    time = 0;
    // Only a destroyed armature fails here: wait for a new one, as for the first.
    bodySeen = Body() != nullptr;
    if (!bodySeen) return;
    const bool onScreen = IsOriginOnScreen(GetTransform());
    // The hooks run before SetInScreen, so they still see the old isInScreen, and the follower
    // wakes after them.
    if (onScreen && !isInScreen) CameIntoView();
    if (!onScreen && isInScreen) LeftView();
    SetInScreen(onScreen);
}

void ObjInScreen::SetInScreen(bool onScreen) {
    const bool cameIn = onScreen && !isInScreen;
    isInScreen = onScreen;
    if (cameIn && follower) follower->Wake();
}

bool ObjInScreen::WakeOnView(engine::Behaviour& follower) {
    // The same follower may register again, and a destroyed one gives up its place.
    if (going || (this->follower && this->follower.Get() != &follower)) return false;
    this->follower = &follower;
    return true;
}

void ObjInScreen::OnDestroy() {
    // Set before the wake, so a follower registering again from then on is refused.
    going = true;
    if (follower) follower->Wake();
}

void ObjInScreen::CameIntoView() {
    // Body() needs no null check because Update has just found it built.
    Body()->Play();
}

void ObjInScreen::LeftView() {
    Body()->Stop();
}
