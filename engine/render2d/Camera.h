#pragma once
// Camera: an orthographic view of the 2D world onto the screen.
// - The view is centred on the object's world position (x, y); rotation is not applied.
// - orthographicSize is half the view's height in world units; its width follows the aspect of the
//   viewport rect on the screen.
// - Viewport coordinates run 0..1 over the viewport rect, y up; screen coordinates are pixels of the
//   screen size, origin at the lower left, y up.
// - IsOnScreen(point) is strict on all four sides; IsOnScreen(bounds) is true when any part is in view.
// - Main() is the first active camera of the current world, or null.
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"

namespace engine {

template <class T> class ComponentFields;

class Camera : public Behaviour {
public:
    static Camera* Main();
    // Whether any camera exists at all: without one, nothing needs searching for.
    static bool AnyAlive();

    float OrthographicSize() const;
    void SetOrthographicSize(float size);
    // The part of the screen drawn to, in 0..1 of the screen.
    Rect ViewportRect() const;
    void SetViewportRect(Rect rect);
    Vector2 PixelSize() const;
    void SetPixelSize(Vector2 size);
    float Aspect() const;
    // The world rect in view.
    Rect WorldView() const;

    Vector2 WorldToViewport(Vector3 world) const;
    Vector3 ViewportToWorld(Vector2 viewport) const;
    Vector2 ViewportToScreen(Vector2 viewport) const;
    Vector2 ScreenToViewport(Vector2 screen) const;
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    bool IsOnScreen(Vector3 world) const;
    bool IsOnScreen(const Rect& worldBounds) const;

    static void Describe(ComponentFields<Camera>& fields);

private:
    float orthographicSize = 5.0f;
    Rect viewport{0, 0, 1, 1};
    Vector2 pixelSize{720, 1280};

    // Counts the cameras alive, copies included.
    struct Counted {
        Counted();
        Counted(const Counted&);
        Counted& operator=(const Counted&) = default;
        ~Counted();
    };
    Counted counted;
};

} // namespace engine
