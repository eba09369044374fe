#pragma once
// PointerEvents: what the event system reads from input, and what it tells components.
// - PointerState is one frame of the pointer: where it is (screen space: lower-left origin, y up, the
//   screen the canvases cover) and whether it went down or up this frame. The input module fills it.
// - A component takes an event by deriving from its handler. An event goes to the first object, from the
//   one hit up through its parents, that has a handler for it, and to every such handler on that object.
// - Up goes to the up handler found at the press, wherever the release lands; click to the click handler found
//   at the press, when the pointer is released over it (and no drag began elsewhere); drag to the drag handler
//   found at the press; enter to what the pointer came over (a mouse hovering, or a press), exit to what it left.
#include "engine/math/Vector.h"

#include <functional>

namespace engine {

class GameObject;

struct PointerState {
    Vector2 position;
    bool down = false; // pressed this frame
    bool up = false;   // released this frame
    bool held = false; // pressed now (after this frame's edges)
    float scroll = 0;  // wheel notches this frame, positive away from the player
};

using PointerSource = std::function<PointerState()>;

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta; // since the last event of this press
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
    virtual void OnDrag(const PointerEventData& event) = 0;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

} // namespace engine
