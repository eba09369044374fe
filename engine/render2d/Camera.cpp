/*
 * Converts points between world, viewport and screen space for an orthographic view, and counts
 * living cameras so that Main can skip its search when there are none. WorldView underlies the
 * world conversions and is worked out on each call from the object's position, orthographicSize
 * and Aspect, so a moved object or resized screen shows at once. WorldToScreen and ScreenToWorld
 * chain two conversions through viewport coordinates.
 */
#include "engine/render2d/Camera.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

int alive = 0;

} // namespace

Camera::Counted::Counted() {
    ++alive;
}

// A copy is destroyed on its own later, so it must be counted too, or the count would fall too
// low.
Camera::Counted::Counted(const Counted&) {
    ++alive;
}

Camera::Counted::~Counted() {
    --alive;
}

Camera* Camera::Main() {
    return alive > 0 ? World::Current().FindObjectOfType<Camera>() : nullptr;
}

bool Camera::AnyAlive() {
    return alive > 0;
}

float Camera::OrthographicSize() const {
    return orthographicSize;
}

void Camera::SetOrthographicSize(float size) {
    orthographicSize = size;
}

Rect Camera::ViewportRect() const {
    return viewport;
}

void Camera::SetViewportRect(Rect rect) {
    viewport = rect;
}

Vector2 Camera::PixelSize() const {
    return pixelSize;
}

void Camera::SetPixelSize(Vector2 size) {
    pixelSize = size;
}

float Camera::Aspect() const {
    const float height = pixelSize.y * viewport.height;
    // The default 720 by 1280 pixels and full viewport give 0.5625; a height of zero or less gives
    // 1 instead of a division by zero.
    return height > 0 ? pixelSize.x * viewport.width / height : 1.0f;
}

Rect Camera::WorldView() const {
    const Vector3 centre = GetTransform().Position();
    const float halfHeight = orthographicSize, halfWidth = orthographicSize * Aspect();
    // A half height of 5 at aspect 0.5625 gives a view 5.625 wide and 10 high.
    return {centre.x - halfWidth, centre.y - halfHeight, halfWidth * 2, halfHeight * 2};
}

Vector2 Camera::WorldToViewport(Vector3 world) const {
    const Rect view = WorldView();
    if (view.width == 0 || view.height == 0) return {};
    return {(world.x - view.x) / view.width, (world.y - view.y) / view.height};
}

Vector3 Camera::ViewportToWorld(Vector2 viewportPoint) const {
    const Rect view = WorldView();
    // World depth is not kept on the way to the viewport, so z comes back as 0.
    return {view.x + viewportPoint.x * view.width, view.y + viewportPoint.y * view.height, 0};
}

Vector2 Camera::ViewportToScreen(Vector2 viewportPoint) const {
    return {(viewport.x + viewportPoint.x * viewport.width) * pixelSize.x,
            (viewport.y + viewportPoint.y * viewport.height) * pixelSize.y};
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
    const float width = viewport.width * pixelSize.x, height = viewport.height * pixelSize.y;
    if (width == 0 || height == 0) return {};
    return {(screen.x - viewport.x * pixelSize.x) / width, (screen.y - viewport.y * pixelSize.y) / height};
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    return ViewportToScreen(WorldToViewport(world));
}

Vector3 Camera::ScreenToWorld(Vector2 screen) const {
    return ViewportToWorld(ScreenToViewport(screen));
}

bool Camera::IsOnScreen(Vector3 world) const {
    const Vector2 v = WorldToViewport(world);
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

bool Camera::IsOnScreen(const Rect& worldBounds) const {
    return WorldView().Overlaps(worldBounds);
}

void Camera::Describe(ComponentFields<Camera>& fields) {
    fields.Setting("orthographicSize", &Camera::orthographicSize)
        .Setting("viewportRect", &Camera::viewport)
        .Setting("pixelSize", &Camera::pixelSize);
}

} // namespace engine
