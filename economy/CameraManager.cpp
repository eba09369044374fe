/*
 * Fits the scene's camera to a fixed world width and turns taps into ripples. Awake picks the
 * camera and publishes the visible height, Start hands the camera to CurCamera, and Update does
 * nothing while that is unset. A press is remembered in pressedAt across frames until a release
 * uses it up.
 */
#include "economy/CameraManager.h"

#include "core/GeneralUtils.h"
#include "core/ProcessReset.h"
#include "engine/platform/Log.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "ui/decorators/Ripple.h"

namespace {

// The height is static and keeps the last screen's value, so a reset returns it to the design
// height.
const ProcessReset reset([] { CameraManager::ScreenHeight2D = CameraManager::DesignHeight2D; });

} // namespace

void CameraManager::Describe(engine::ComponentFields<CameraManager>& fields) {
    fields.Bind("mainCamera", &CameraManager::mainCamera);
}

void CameraManager::Awake() {
    if (!mainCamera) mainCamera = engine::Camera::Main();
    if (!mainCamera) {
        engine::Log::Error("CameraManager: the scene has no camera");
        return;
    }
    const engine::Vector2 screen = mainCamera->PixelSize();
    // Guards the divisions below; ScreenHeight2D keeps its value too.
    if (screen.x <= 0 || screen.y <= 0) {
        engine::Log::Error("CameraManager: the screen has no size; the camera keeps its view");
        return;
    }
    // Orthographic size is half the visible height. At 720 × 1280, w / h is 0.5625, so 6.4 / 1.125
    // gives about 5.689.
    const float size = WorldWidth / (2 * screen.x / screen.y);
    mainCamera->SetOrthographicSize(size);
    ScreenHeight2D = 2 * size;
}

void CameraManager::Start() {
    CurCamera = mainCamera;
}

void CameraManager::Update() {
    const auto* events = GetWorld().FindSystem<engine::EventSystem>();
    if (!events || !CurCamera) return;
    const engine::PointerState& pointer = events->Pointer();
    // Stored before the release is looked at, so a press and release within one frame still make a
    // tap.
    if (pointer.down) pressedAt = pointer.position;
    // A release is one tap: a feed that reports it again in later frames leaves no second ring.
    if (!pointer.up || !pressedAt) return;
    const engine::Vector2 moved = pointer.position - *pressedAt;
    // Cleared ahead of the checks, so a rejected release uses up its press as well.
    pressedAt.reset();
    // Squares are compared to avoid a root: a move of (6, 8) gives 100, which is not above 10 ×
    // 10, so it still counts as a tap.
    if (moved.x * moved.x + moved.y * moved.y > TapSlop * TapSlop) return;
    if (GeneralUtils::IsTouchUI(pointer.position)) return;
    SpawnRipple(pointer.position);
}

void CameraManager::SpawnRipple(engine::Vector2 screenPoint) {
    const engine::Vector3 at = CurCamera->ScreenToWorld(screenPoint);
    engine::GameObject& ring = GetWorld().CreateGameObject("ripple");
    ring.GetTransform().SetPosition({at.x, at.y, 0});
    auto& sprite = ring.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(RippleSprite);
    sprite.SetSortingLayerName(RippleSortingLayer);
    sprite.SetSortingOrder(RippleSortingOrder);
    ring.AddComponent<Ripple>();
}
