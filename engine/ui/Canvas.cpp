/*
 * Fits a root screen canvas to the screen and converts points between canvas world space and the
 * screen. Mode and camera are settled by the topmost canvas, which nested ones reach by asking the
 * canvas above. Changing the mode or the screen size refits at once, as does Awake.
 */
#include "engine/ui/Canvas.h"

#include "engine/render2d/Camera.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The search starts at the parent because Of also finds a canvas on the object itself, which would
// make this call itself for ever. A nested canvas keeps its own mode stored but does not use it
// while one is above.
RenderMode Canvas::Mode() const {
    const Transform* parent = GetTransform().Parent();
    const Canvas* above = parent ? Of(parent->GetGameObject()) : nullptr;
    return above ? above->Mode() : mode;
}

void Canvas::SetRenderMode(RenderMode value) {
    mode = value;
    Fit();
}

Camera* Canvas::WorldCamera() const {
    return worldCamera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
}

const std::string& Canvas::SortingLayerName() const {
    return sortingLayerName;
}

void Canvas::SetSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
}

int Canvas::SortingOrder() const {
    return sortingOrder;
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder = order;
}

bool Canvas::OverrideSorting() const {
    return overrideSorting;
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = GetTransform().Parent();
    return !parent || !Of(parent->GetGameObject());
}

Canvas* Canvas::Of(const GameObject& object) {
    return object.GetComponentInParent<Canvas>(true);
}

Vector2 Canvas::ScreenSize() const {
    return screenSize;
}

void Canvas::SetScreenSize(Vector2 size) {
    screenSize = size;
    Fit();
}

float Canvas::ScaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(screenSize) : 1.0f;
}

// Without a rect, the size falls back to the unscaled screen size.
Vector2 Canvas::CanvasSize() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->Size() : screenSize;
}

// For a 1440 × 2560 screen at scale 2, the rect becomes 720 × 1280, the local scale 2 and the
// position (720, 1280). Testing the own mode is enough, since nested canvases are turned away by
// the second check.
void Canvas::Fit() {
    if (mode == RenderMode::WorldSpace || !IsRootCanvas()) return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) rect = &GetGameObject().AddComponent<RectTransform>();
    const float scale = ScaleFactor();
    // Both anchors sit at one point, so the size delta alone sets the rect's size.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screenSize * (1.0f / scale));
    Transform& transform = GetTransform();
    transform.SetRotationZ(0);
    // Undoes the division above, so the smaller rect still covers the full screen.
    transform.SetLocalScale({scale, scale, 1});
    transform.SetPosition({screenSize.x * 0.5f, screenSize.y * 0.5f, 0});
}

// On a screen canvas the two spaces are the same, so x and y pass through and z is dropped. A
// world canvas without a camera does the same.
Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (Mode() != RenderMode::WorldSpace) return {world.x, world.y};
    const Camera* camera = MappingCamera();
    return camera ? camera->WorldToScreen(world) : Vector2{world.x, world.y};
}

// Empty only for a world canvas with no camera to map through, so callers must check before using
// the point.
std::optional<Vector3> Canvas::ScreenToWorld(Vector2 screen) const {
    if (Mode() != RenderMode::WorldSpace) return Vector3{screen.x, screen.y, 0};
    const Camera* camera = MappingCamera();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorld(screen);
}

// A nested canvas uses the root's camera even if it has one set itself. The result can be null
// when the root has none and there is no main camera.
Camera* Canvas::MappingCamera() const {
    const Transform* parent = GetTransform().Parent();
    const Canvas* above = parent ? Of(parent->GetGameObject()) : nullptr;
    if (above) return above->MappingCamera();
    return worldCamera ? worldCamera.Get() : Camera::Main();
}

// Uses the design screen size unless SetScreenSize was called earlier.
void Canvas::Awake() {
    Fit();
}

void Canvas::OnCloned(const CloneMap& map) {
    worldCamera = map.Remap(worldCamera);
}

void Canvas::Describe(ComponentFields<Canvas>& fields) {
    fields
        .Enum("renderMode", &Canvas::mode,
              {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay},
               {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera},
               {"WorldSpace", RenderMode::WorldSpace}})
        .Setting("sortingLayer", &Canvas::sortingLayerName)
        .Setting("sortingOrder", &Canvas::sortingOrder)
        .Setting("overrideSorting", &Canvas::overrideSorting)
        .Bind("worldCamera", &Canvas::worldCamera);
}

} // namespace engine
