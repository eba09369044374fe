#pragma once
// CameraManager: the world camera, set up so that the world is 6.4 units wide on every screen.
// - When created it takes the scene's main camera unless one is set, gives it the orthographic size
//   6.4 / (2 × w / h) for its screen of w × h pixels, and sets ScreenHeight2D to twice that: the screen's height
//   in world units (11.378 on the 720 × 1280 design screen).
// - CurCamera, the camera effects and on-screen tests use, is the main camera once the manager has started.
// - A screen that changes size later is not followed.
#include "core/SingletonMoonBehaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
template <class T> class ComponentFields;
} // namespace engine

class CameraManager : public SingletonMoonBehaviour<CameraManager> {
public:
    static constexpr float WorldWidth = 6.4f;
    // The height the floors are drawn for; taller screens stretch them, shorter ones scale them down.
    static constexpr float DesignHeight2D = 11.36f;
    // Until a camera manager is created, the design height.
    static inline float ScreenHeight2D = DesignHeight2D;

    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Camera> CurCamera;

    static void Describe(engine::ComponentFields<CameraManager>& fields);

protected:
    void Awake() override;
    void Start() override;
};
