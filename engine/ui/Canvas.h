#pragma once
// Canvas: the root of a tree of interface objects, and a sorting unit for drawing.
// - Overlay canvases draw after the world, over everything; camera and world canvases sort among the
//   world's sprites by sorting layer and order.
// - A root canvas drawn on the screen (overlay or camera) covers the screen: its rect is the screen size
//   divided by the scale factor (from a CanvasScaler on it, else 1), its pivot is the screen's centre, and
//   its world space is screen space. A world canvas keeps its own rect and maps to the screen through its
//   camera (or the main camera).
// - A nested canvas draws inline with its parent unless it overrides sorting; then it sorts by its own layer
//   and order like a root canvas of its parent's mode.
// - The screen size defaults to the 720 × 1280 design screen.
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UiBehaviour.h"

#include <optional>
#include <string>

namespace engine {

template <class T> class ComponentFields;
class Camera;
class GameObject;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public UiBehaviour {
public:
    Canvas() : UiBehaviour(UiRole::Canvas) {}

    static constexpr Vector2 kDesignScreen{720, 1280};

    RenderMode Mode() const; // a nested canvas takes its root's mode
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);
    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string name);
    int SortingOrder() const;
    void SetSortingOrder(int order);
    bool OverrideSorting() const;
    void SetOverrideSorting(bool value);

    bool IsRootCanvas() const;
    // The canvas this object is drawn on (its own or the nearest above it), or null.
    static Canvas* Of(const GameObject& object);

    Vector2 ScreenSize() const;
    void SetScreenSize(Vector2 size);
    float ScaleFactor() const;
    // The root rect's size (the interface's width and height in canvas units).
    Vector2 CanvasSize() const;
    // Places a root screen canvas over the screen; nothing for other canvases.
    void Fit();

    Vector2 WorldToScreen(Vector3 world) const;
    std::optional<Vector3> ScreenToWorld(Vector2 screen) const;

    void OnCloned(const CloneMap& map) override;
    static void Describe(ComponentFields<Canvas>& fields);

protected:
    void Awake() override;

private:
    Camera* MappingCamera() const;

    RenderMode mode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 screenSize = kDesignScreen;
};

} // namespace engine
