#pragma once
// GraphicEffect: a look added to the graphics on its object (outline, colour fill, dissolve).
// - It changes only how the graphics are drawn: hit tests, sizes and meshes stay as they are.
// - The draw list applies the enabled effects of an object to each of its graphics, in component order.
#include "engine/ui/UiBehaviour.h"

namespace engine {

struct DrawItem;

class GraphicEffect : public UiBehaviour {
public:
    GraphicEffect() : UiBehaviour(UiRole::Effect) {}

    virtual void Apply(DrawItem& item) const = 0;
};

} // namespace engine
