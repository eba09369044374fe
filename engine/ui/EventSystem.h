#pragma once
// EventSystem: turns the pointer into events on interface objects, once a frame (Input phase).
// - Hit testing follows the draw list from the top-most item down (HitTest): interface raycast targets, world tap
//   areas, and what is drawn in the world of a thing that takes taps. Graphics under a canvas group with
//   blocksRaycasts off are not hit; a non-interactable group still catches the pointer.
// - Down goes to the down handler above the hit; up to the up handler above what was pressed, wherever the
//   release lands (an up handler needs no down handler). Click goes to the click handler
//   found at the press when the release hits below the same handler, unless a drag began on another.
// - Drag begins once the pointer has moved dragThreshold pixels from the press, at the drag handler found
//   at the press; then drag each frame it moves, end drag on release.
// - Enter goes to what the pointer comes over (the first enter handler above the hit, when it differs from
//   the one above the last hit); exit goes to what it was over when it moves off it. Exits come first.
// - Hit tests use the frame's draw list: rebuilt when the pointer does something, else built at the first
//   question in a frame and kept for the rest of it.
// - Pointer() is the pointer as this frame processed it, for world input that is not an interface event.
//   Without a source each frame processes a still pointer, so an edge given to Process lasts one frame.
// - Post queues a pointer state of a player without a device (the headless player's finger): each tick processes
//   the oldest posted state in place of the source's, until none is left.
// - IsPointerOverUI: the top-most hit is the interface's (a screen canvas), not the world's.
// - OnAnyPress: told of every press, wherever it lands, before its handlers are.
#include "engine/base/Signal.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace engine {

class GameObject;
class World;

class EventSystem final : public System {
public:
    explicit EventSystem(World& world, PointerSource source = nullptr);

    void Tick(const Time& time) override;
    // One frame of the pointer.
    void Process(const PointerState& state);
    void Post(const PointerState& state);

    // The object of the top-most hit at a screen point, or null.
    GameObject* Raycast(Vector2 screenPoint) const;
    bool IsPointerOverUI(Vector2 screenPoint) const;
    // At the last position processed.
    bool IsPointerOverUI() const;
    Vector2 PointerPosition() const { return lastPosition; }
    bool IsDragging() const;
    Connection OnAnyPress(std::function<void()> listener);
    const PointerState& Pointer() const { return pointer; }

    float dragThreshold = 10;

private:
    void UpdateHover(GameObject* hit, const PointerEventData& event);
    void Press(GameObject* hit, const PointerEventData& event);
    void Move(const PointerEventData& event);
    void Release(GameObject* hit, const PointerEventData& event);

    const DrawList& FrameList() const;

    World& world;
    PointerSource source;
    mutable DrawList frameList;
    mutable std::optional<std::int64_t> listFrame;
    Ref<GameObject> hovered;
    Ref<GameObject> downTarget;
    Ref<GameObject> upTarget;
    Ref<GameObject> clickTarget;
    Ref<GameObject> dragTarget;
    bool pressing = false;
    bool dragging = false;
    Vector2 pressPosition;
    Vector2 lastPosition;
    PointerState pointer;
    std::deque<PointerState> posted;
    Signal<> pressed;
};

} // namespace engine
