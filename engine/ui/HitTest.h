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
// - A point an interface item's filters refuse may be held for one object by a HitTargetOverride on the item's
//   object or above it (a spotlight's hole for what it shows). The point then goes to that object's own handlers,
//   whatever else is drawn there: to the top-most of its parts below that takes the point and takes taps, else to
//   the first part of it, itself first, that has a handler of its own, else to the object itself (taken by the
//   handlers above it, or by none).
// - The hit names the object whose item took the point and whether that item is the interface's (for a held point:
//   whether the object it went to is on a screen canvas).
#include "engine/math/Vector.h"

#include <optional>

namespace engine {

class DrawList;
class GameObject;

struct Hit {
    GameObject* object = nullptr;
    bool interface = false;
};

class HitTargetOverride {
public:
    virtual ~HitTargetOverride() = default;
    // The object a refused point is held for, or null to let it go on down.
    virtual GameObject* HitTargetFor(Vector2 screenPoint) const = 0;
};

std::optional<Hit> HitAt(const DrawList& list, Vector2 screenPoint);

} // namespace engine
