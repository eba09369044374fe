/*
 * Turns pointer states into hover, press, drag and click calls on scene objects. Tick feeds one
 * state a frame to Process, which drops it when there is no edge and no movement. Otherwise
 * Process finds the hit in a freshly built draw list and runs hover, press, move and release in
 * that order. Press stores the handler objects found under the pointer; Move and Release work from
 * those refs, and a drag takes a press over by clearing some of them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/PointerHandlers.h"

#include <cmath>
#include <vector>

namespace engine {

namespace {

// Calls every live handler of kind H on the object, over a snapshot (a handler may add or remove others).
template <class H, class Call> void Send(GameObject* target, Call call) {
    // Refs are collected first because a call may destroy a later handler or change the component
    // list. Each one is tested again just before its call, so a handler that died or stopped
    // listening meanwhile is skipped.
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& component : target->Components()) {
        if (dynamic_cast<H*>(component.get())) handlers.emplace_back(component.get());
    }
    for (const auto& handler : handlers) {
        if (handler && Listens(*handler)) call(*dynamic_cast<H*>(handler.Get()));
    }
}

} // namespace

EventSystem::EventSystem(World& world, PointerSource source) : world(world), source(std::move(source)) {}

void EventSystem::Tick(const Time&) {
    // One posted state is used per tick, so a press and a release posted together arrive in
    // separate frames, in order.
    if (!posted.empty()) {
        const PointerState state = posted.front();
        posted.pop_front();
        return Process(state);
    }
    // Without a source (tests that call Process themselves) a frame still passes: an edge lasts one frame.
    Process(source ? source() : PointerState{pointer.position, false, false, pointer.held});
}

void EventSystem::Post(const PointerState& state) {
    posted.push_back(state);
}

void EventSystem::Process(const PointerState& state) {
    pointer = state;
    // Compared with the last position that got past the early return below, which is also the base
    // of the event's delta.
    const bool moved = !(pointer.position == lastPosition);
    if (!pointer.down && !pointer.up && !moved) return;
    listFrame.reset(); // the pointer acts on what is there now
    GameObject* hit = Raycast(pointer.position);
    // Built before lastPosition is overwritten, or the delta would be zero. On the frame of a
    // press, pressing is still false, so the press position is the current one.
    const PointerEventData event{pointer.position, pressing ? pressPosition : pointer.position,
                                 pointer.position - lastPosition};
    lastPosition = pointer.position;
    UpdateHover(hit, event);
    // Press runs before Release, so a state with both edges set gives a whole press and can click
    // within one frame.
    if (pointer.down) Press(hit, event);
    if (pressing && moved) Move(event);
    if (pointer.up && pressing) Release(hit, event);
}

const DrawList& EventSystem::FrameList() const {
    const std::int64_t frame = world.GetTime().FrameCount();
    // An empty listFrame equals no frame number, so the reset in Process forces a rebuild here
    // even within the same frame.
    if (listFrame != frame) {
        frameList = DrawList::Build(world);
        listFrame = frame;
    }
    return frameList;
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) const {
    const auto hit = HitAt(FrameList(), screenPoint);
    return hit ? hit->object : nullptr;
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) const {
    const auto hit = HitAt(FrameList(), screenPoint);
    return hit && hit->interface;
}

bool EventSystem::IsPointerOverUI() const {
    return IsPointerOverUI(lastPosition);
}

bool EventSystem::IsDragging() const {
    return dragging;
}

// Compares the handlers above the old and new hit, not the hits themselves, so moving between two
// children of one handler sends neither exit nor enter.
void EventSystem::UpdateHover(GameObject* hit, const PointerEventData& event) {
    GameObject* before = hovered.Get();
    hovered = hit;
    GameObject* left = HandlerAbove<PointerExitHandler>(before);
    if (left && left != HandlerAbove<PointerExitHandler>(hit))
        Send<PointerExitHandler>(left, [&](PointerExitHandler& handler) { handler.OnPointerExit(event); });
    GameObject* entered = HandlerAbove<PointerEnterHandler>(hit);
    if (entered && entered != HandlerAbove<PointerEnterHandler>(before))
        Send<PointerEnterHandler>(entered, [&](PointerEnterHandler& handler) { handler.OnPointerEnter(event); });
}

Connection EventSystem::OnAnyPress(std::function<void()> listener) {
    return pressed.Connect(std::move(listener));
}

void EventSystem::Press(GameObject* hit, const PointerEventData& event) {
    pressed.Emit();
    pressing = true;
    dragging = false;
    pressPosition = event.position;
    // Each kind is looked up separately, so one press may hold four different objects, such as a
    // button for the click and a list around it for the drag.
    downTarget = HandlerAbove<PointerDownHandler>(hit);
    upTarget = HandlerAbove<PointerUpHandler>(hit);
    clickTarget = HandlerAbove<PointerClickHandler>(hit);
    dragTarget = HandlerAbove<DragHandler>(hit);
    Send<PointerDownHandler>(downTarget.Get(), [&](PointerDownHandler& handler) { handler.OnPointerDown(event); });
}

void EventSystem::Move(const PointerEventData& event) {
    if (!dragTarget) return;
    if (!dragging) {
        const Vector2 travel = event.position - pressPosition;
        // The distance is straight-line from the press: with a threshold of 10, a travel of (6, 8)
        // is exactly 10 and starts the drag.
        if (std::hypot(travel.x, travel.y) < dragThreshold) return;
        dragging = true;
        Send<DragHandler>(dragTarget.Get(), [&](DragHandler& handler) { handler.OnBeginDrag(event); });
        // A drag taken by another object (a list under a button) ends the press on the button.
        if (clickTarget != dragTarget) clickTarget.Reset();
        // The early up lets the pressed object leave its pressed state; clearing the ref keeps
        // Release from sending a second one.
        if (upTarget != dragTarget) {
            Send<PointerUpHandler>(upTarget.Get(), [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
            upTarget.Reset();
        }
    }
    // Also reached on the frame the drag begins, so OnBeginDrag is followed at once by a first
    // OnDrag.
    Send<DragHandler>(dragTarget.Get(), [&](DragHandler& handler) { handler.OnDrag(event); });
}

void EventSystem::Release(GameObject* hit, const PointerEventData& event) {
    pressing = false;
    Send<PointerUpHandler>(upTarget.Get(), [&](PointerUpHandler& handler) { handler.OnPointerUp(event); });
    // An empty clickTarget, after a drag by another object or the target's destruction, means no
    // click. An object that handles both drag and click still gets its click here, before
    // OnEndDrag.
    if (clickTarget && HandlerAbove<PointerClickHandler>(hit) == clickTarget.Get())
        Send<PointerClickHandler>(clickTarget.Get(),
                                  [&](PointerClickHandler& handler) { handler.OnPointerClick(event); });
    if (dragging) Send<DragHandler>(dragTarget.Get(), [&](DragHandler& handler) { handler.OnEndDrag(event); });
    dragging = false;
    downTarget.Reset();
    upTarget.Reset();
    clickTarget.Reset();
    dragTarget.Reset();
}

} // namespace engine
