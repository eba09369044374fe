#pragma once
// CanvasGroup: alpha and input rules for a whole subtree.
// - The alpha of every graphic below is multiplied by the alphas of all groups above it.
// - interactable false: buttons and other controls below ignore the pointer (but still catch it).
// - blocksRaycasts false: graphics below are not hit by the pointer at all.
// - ignoreParentGroups: the groups above this one stop counting here.
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class ComponentFields;
class GameObject;

class CanvasGroup : public UiBehaviour {
public:
    CanvasGroup() : UiBehaviour(UiRole::CanvasGroup) {}

    float Alpha() const;
    void SetAlpha(float alpha);
    bool Interactable() const;
    void SetInteractable(bool value);
    bool BlocksRaycasts() const;
    void SetBlocksRaycasts(bool value);
    bool IgnoreParentGroups() const;
    void SetIgnoreParentGroups(bool value);

    // The combined effect of every enabled group on the object and above it.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const GameObject& object);
    Effect Apply(Effect above) const;

    static void Describe(ComponentFields<CanvasGroup>& fields);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

} // namespace engine
