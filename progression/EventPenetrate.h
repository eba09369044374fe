#pragma once
// EventPenetrate: the touch filter of the tutorial's dark overlay.
// - With no target the overlay takes every touch. With one, a touch inside the target's screen rectangle is the
//   target's, whatever else is drawn there (a guest before the counter, a star on it, a label on the card): the hit
//   test gives it to the target's own handlers (HitTest's held point); any other touch is the overlay's.
// - A scene target without a rectangle lets through the box of its sprites and armatures, as the hole shows it; one
//   with none of them passes nothing.
// - A target that is gone counts as no target. The filter keeps its target until it is aimed again.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTest.h"

namespace engine {
class GameObject;
}

class EventPenetrate : public engine::Behaviour, public engine::RaycastFilter, public engine::HitTargetOverride {
public:
    static constexpr int SceneTarget = 0;
    static constexpr int UiTarget = 1;

    void SetTargetImage(engine::GameObject* target, int type);
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;
    engine::GameObject* HitTargetFor(engine::Vector2 screenPoint) const override;

    engine::GameObject* Target() const { return target.Get(); }
    int TargetType() const { return targetType; }

private:
    engine::Ref<engine::GameObject> target;
    int targetType = SceneTarget;
};
