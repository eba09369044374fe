#pragma once
// SceneSilder: the vertical slider over the ten stacked floors; the camera follows a drag and settles on a floor.
// - Floor i (0-based) lies at height ScreenHeight2D × i whatever the screen: on a screen shorter than the design
//   the floor is drawn 11.36 high and scaled down by ScreenHeight2D / 11.36.
// - MoveTo(i) makes floor i the target (i is clamped to the floors there are, so settling always ends), starts
//   the camera settling on it and, when the shown factory changes, sets it and announces factory_change "10" at
//   once, before the camera arrives. DirectMoveTo puts the camera there at once. The shown factory is the one
//   the camera rests on or settles toward, so no move changes it without the camera following.
// - A drag moves the camera with the finger; a drag of more than 15 pixels from the touch sets isSilding until
//   the release. At the release a floor is chosen with an offset of 4 world units in the drag's direction (none
//   without vertical movement: the camera settles back on its target), and the camera settles on it.
// - The mouse wheel moves one floor a notch, up the stack away from the player.
// - Touches and the wheel count only while isCanSilder, outside the hot-sale frenzy, once the tutorial is over and
//   while the manager lesson does not run;
//   a touch that begins or moves while a page is open is ignored, a release is always handled.
// - Settling runs at each fixed step: a smooth-damp toward the target with smoothing time 0.2 s, put exactly on
//   it within 0.01; then moveOverCallback runs once and is cleared. A new touch stops settling.
// - factory_silder_request "51" (factory id, callback) moves to that factory and calls back once settled.
// - After every update the camera is clamped to [minY, maxY] with x at 0.
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class SpriteRenderer;
struct PointerState;
template <class T> class ComponentFields;
} // namespace engine

class SceneSilder : public engine::Behaviour {
public:
    static constexpr float SMOOTH_TIME = 0.2f;
    static constexpr float SlideThreshold = 15; // pixels
    static constexpr float SnapOffset = 4;      // world units
    static constexpr float SettledDistance = 0.01f;
    static inline bool isSilding = false;
    static inline float devWidth = 10;
    static inline bool isCanSilder = true;

    std::vector<engine::Ref<engine::SpriteRenderer>> items;
    engine::Ref<engine::Camera> mainCamera;
    float minY = 0;
    float maxY = 0;
    engine::Vector2 touchBeginPos;
    engine::Vector2 _prevPosition;
    float mTargetValue = 0;
    bool mNeedMove = false;
    float mMoveSpeed = 0;
    int curIndex = 0;
    std::function<void()> moveOverCallback;

    void MoveTo(int index);
    void DirectMoveTo(int index);
    void SetPosition(engine::Vector3 position);
    engine::Vector2 ApplyBounds(engine::Vector2 position) const;
    void MoveCamera(engine::Vector2 prevPosition, engine::Vector2 curPosition);
    void HandleTouchBegin(engine::Vector2 position);
    void HandleTouchMove(engine::Vector2 position);
    void HandleTouchOver(engine::Vector2 position);

    static void Describe(engine::ComponentFields<SceneSilder>& fields);

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void LayOutFloors();
    engine::Coroutine PlaceFirst();
    bool TakesInput() const;
    void ReadPointer(const engine::PointerState& pointer);
    void ReadWheel(float notches);
    void Target(int index);

    Subscription request;
    engine::Vector2 lastPointer;
};
