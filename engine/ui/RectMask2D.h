#pragma once
// RectMask2D: clips the graphics below it to its rect, for drawing and for the pointer.
// - Nested masks clip to their overlap. The mask's own graphic is not clipped by it.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask2D : public UiBehaviour {
public:
    RectMask2D() : UiBehaviour(UiRole::Mask) {}
};

} // namespace engine
