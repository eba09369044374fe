#pragma once
// UiBehaviour: an interface component that the draw list or the layout pass looks for, labelled with its
// role, so that one look at each component of an object finds all of them (searching once per type costs
// a failed cast per component and type, every frame).
#include "engine/scene/Behaviour.h"

namespace engine {

enum class UiRole { Canvas, CanvasGroup, Mask, Graphic, Effect, LayoutGroup, Fitter, LayoutElement };

class UiBehaviour : public Behaviour {
public:
    UiRole Role() const { return role; }

protected:
    explicit UiBehaviour(UiRole role) : Behaviour(ComponentKind::Interface), role(role) {}

private:
    UiRole role;
};

} // namespace engine
