#pragma once
// SliderControl: a scroll bar that snaps to one of five stops (0, 0.25, 0.5, 0.75, 1).
// - Pressing stops any snapping; releasing snaps to the nearest stop; buttons 1 to 5 snap to their stop (any
//   other value is logged and the snapping goes on toward the previous target).
// - Snapping moves the value smoothly (critically damped, 0.2 s, game time) and lands on the stop once within
//   0.01 of it.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ScrollRect;
class Scrollbar;
template <class T> class ComponentFields;
} // namespace engine

class SliderControl : public engine::Behaviour {
public:
    static constexpr float MOVE_SPEED = 1;
    static constexpr float SMOOTH_TIME = 0.2f;
    static constexpr float SnapDistance = 0.01f;

    engine::Ref<engine::Scrollbar> m_Scrollbar;
    engine::Ref<engine::ScrollRect> m_ScrollRect;
    float mTargetValue = 0;
    bool mNeedMove = false;
    float mMoveSpeed = 0;

    void OnPointerDown();
    void OnPointerUp();
    void OnButtonClick(int value);

    static void Describe(engine::ComponentFields<SliderControl>& fields);

protected:
    void Update() override;
};
