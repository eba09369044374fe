#include "economy/CameraManager.h"

#include "core/ProcessReset.h"
#include "engine/platform/Log.h"
#include "engine/render2d/Camera.h"
#include "engine/res/ComponentFields.h"

namespace {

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
    if (screen.x <= 0 || screen.y <= 0) {
        engine::Log::Error("CameraManager: the screen has no size; the camera keeps its view");
        return;
    }
    const float size = WorldWidth / (2 * screen.x / screen.y);
    mainCamera->SetOrthographicSize(size);
    ScreenHeight2D = 2 * size;
}

void CameraManager::Start() {
    CurCamera = mainCamera;
}
