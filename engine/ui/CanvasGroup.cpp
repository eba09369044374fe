/*
 * Works out the combined alpha, interactable and raycast state that the groups on an object and
 * its ancestors give it. On gathers the groups and feeds each one's result into the next through
 * Apply. Nothing is cached, so a changed setting counts from the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

float CanvasGroup::Alpha() const {
    return alpha;
}

void CanvasGroup::SetAlpha(float value) {
    alpha = value;
}

bool CanvasGroup::Interactable() const {
    return interactable;
}

void CanvasGroup::SetInteractable(bool value) {
    interactable = value;
}

bool CanvasGroup::BlocksRaycasts() const {
    return blocksRaycasts;
}

void CanvasGroup::SetBlocksRaycasts(bool value) {
    blocksRaycasts = value;
}

bool CanvasGroup::IgnoreParentGroups() const {
    return ignoreParentGroups;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    ignoreParentGroups = value;
}

CanvasGroup::Effect CanvasGroup::On(const GameObject& object) {
    // Collected nearest first, then applied from the top down so ignoreParentGroups can cut the chain.
    std::vector<const CanvasGroup*> groups;
    // The walk starts at the object itself, so its own groups count too.
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        for (const auto* group : at->GetGameObject().GetComponents<CanvasGroup>()) {
            // A disabled group is left out entirely, including its power to cut off the groups
            // above.
            if (group->Enabled()) groups.push_back(group);
        }
    }
    // With no enabled group on the way up, this default is the answer.
    Effect effect;
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        effect = (*group)->Apply(effect);
    return effect;
}

// Alphas multiply and flags must all agree: 0.5 from above and 0.5 here give 0.25, and one false
// above stays false below.
CanvasGroup::Effect CanvasGroup::Apply(Effect above) const {
    // Drops only what came from above; groups further down still build on this one's result.
    if (ignoreParentGroups) above = Effect{};
    return {above.alpha * alpha, above.interactable && interactable, above.blocksRaycasts && blocksRaycasts};
}

void CanvasGroup::Describe(ComponentFields<CanvasGroup>& fields) {
    fields.Setting("alpha", &CanvasGroup::alpha)
        .Setting("interactable", &CanvasGroup::interactable)
        .Setting("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Setting("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

} // namespace engine
