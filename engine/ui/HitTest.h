#pragma once
// HitTest: what the pointer lands on at a screen point, walking a draw list from the top-most item down, so that
// what is drawn above takes the pointer before what is drawn below.
// - An interface item (on a screen canvas) takes the point when it is a raycast target whose raycast filters accept
//   it; any other interface item lets it through.
// - A world item (a sprite, an armature's part, a graphic on a canvas placed in the world) takes the point when it
//   is a raycast target whose filters accept it (an invisible tap area), or when it shows (not fully transparent)
//   and its object, or one above it, takes taps (PointerHandlers' TakesTaps): a bubble, a body or a picture of a
//   thing that answers a tap is that thing's to tap. Other world art lets the point through.
// - Particles never take the point.
// - The hit names the object whose item took the point and whether that item is the interface's.
#include "engine/math/Vector.h"

#include <optional>

namespace engine {

class DrawList;
class GameObject;

struct Hit {
    GameObject* object = nullptr;
    bool interface = false;
};

std::optional<Hit> HitAt(const DrawList& list, Vector2 screenPoint);

} // namespace engine
