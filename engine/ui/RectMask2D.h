#pragma once
// RectMask2D: clips the graphics below it to its rect, for drawing and for the pointer.
// - Nested masks clip to their overlap. The mask's own graphic is not clipped by it.
#include "engine/scene/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

} // namespace engine
