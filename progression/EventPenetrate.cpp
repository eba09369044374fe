/*
 * Splits touches between the dark overlay and the object it points at, working out the target's
 * screen rectangle anew on each call.
 */
#include "progression/EventPenetrate.h"

#include "engine/scene/GameObject.h"
#include "progression/SpotlightTarget.h"

void EventPenetrate::SetTargetImage(engine::GameObject* target_, int type) {
    target = target_;
    targetType = type;
}

bool EventPenetrate::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    if (!target) return true;
    const auto corners = SpotlightScreenCorners(*target);
    // True keeps the touch on the overlay, which is also the answer when the target has no
    // corners.
    return !corners || !SpotlightScreenRect(*corners).Contains(screenPoint);
}

engine::GameObject* EventPenetrate::HitTargetFor(engine::Vector2 screenPoint) const {
    return IsRaycastLocationValid(screenPoint) ? nullptr : target.Get();
}
