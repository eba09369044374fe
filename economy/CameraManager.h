#pragma once
// CameraManager: the world camera, set up so that the world is 6.4 units wide on every screen.
// - When created it takes the scene's main camera unless one is set, gives it the orthographic size
//   6.4 / (2 × w / h) for its screen of w × h pixels, and sets ScreenHeight2D to twice that: the screen's height
//   in world units (11.378 on the 720 × 1280 design screen).
// - CurCamera, the camera effects and on-screen tests use, is the main camera once the manager has started.
// - A tap on the world (pressed and released in one spot, not over the interface) leaves a Ripple there, on top of
//   the floors; each press gives at most one.
// - A screen that changes size later is not followed.
#include "core/SingletonMoonBehaviour.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

#include <optional>

namespace engine {
class Camera;
template <class T> class ComponentFields;
} // namespace engine

class CameraManager : public SingletonMoonBehaviour<CameraManager> {
public:
    static constexpr float WorldWidth = 6.4f;
    // The height the floors are drawn for; taller screens stretch them, shorter ones scale them down.
    static constexpr float DesignHeight2D = 11.36f;
    static constexpr const char* RippleSprite = "tap_ripple";
    // Screen pixels a press may move and still count as a tap.
    static constexpr float TapSlop = 10;
    static constexpr const char* RippleSortingLayer = "2D";
    static constexpr int RippleSortingOrder = 1000;
    // Until a camera manager is created, the design height.
    static inline float ScreenHeight2D = DesignHeight2D;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> CurCamera;

    static void Describe(engine::ComponentFields<CameraManager>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SpawnRipple(engine::Vector2 screenPoint);

    // Where the pointer went down, until its release is taken.
    std::optional<engine::Vector2> pressedAt;
};
