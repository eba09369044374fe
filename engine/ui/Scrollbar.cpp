/*
 * Keeps a value and a handle size, both as fractions from 0 to 1, and shows them by setting the
 * handle's anchors along the bar's direction. Dragging turns pointer travel into a value and goes
 * through SetValue, which tells the listeners; SetValueWithoutNotify is the quiet way in, for an
 * owner showing its own state.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

float Scrollbar::Value() const {
    return value;
}

void Scrollbar::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so pushing further past an end that is already reached calls no
    // one.
    if (value == before) return;
    // Iterates over a copy, since a listener may call AddListener and make the vector reallocate.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot)
        listener(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    value = std::clamp(newValue, 0.0f, 1.0f);
    PlaceHandle();
}

float Scrollbar::Size() const {
    return size;
}

void Scrollbar::SetSize(float newSize) {
    size = std::clamp(newSize, 0.0f, 1.0f);
    PlaceHandle();
}

ScrollbarDirection Scrollbar::Direction() const {
    return direction;
}

void Scrollbar::SetDirection(ScrollbarDirection newDirection) {
    direction = newDirection;
    PlaceHandle();
}

RectTransform* Scrollbar::HandleRect() const {
    return handleRect.Get();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
    handleRect = handle;
    PlaceHandle();
}

void Scrollbar::AddListener(std::function<void(float)> listener) {
    listeners.push_back(std::move(listener));
}

void Scrollbar::OnBeginDrag(const PointerEventData&) {
    // The value at the start is kept because OnDrag adds the whole travel since the press to it.
    dragStartValue = value;
}

void Scrollbar::OnDrag(const PointerEventData& event) {
    const auto* track = GetComponent<RectTransform>();
    if (!track) return;
    const auto from = track->ScreenToLocal(event.pressPosition), to = track->ScreenToLocal(event.position);
    if (!from || !to) return;
    const float travel = Vertical() ? to->y - from->y : to->x - from->x;
    // The handle can travel only the part of the track it does not cover: on a track of 200 with
    // size 0.25 that is 150, so a drag of 30 adds 0.2.
    const float free = (Vertical() ? track->Size().y : track->Size().x) * (1 - size);
    // A handle filling the track has nowhere to go, and dividing by zero is avoided.
    if (free <= 0) return;
    SetValue(dragStartValue + (Reversed() ? -travel : travel) / free);
}

// Nothing to finish: OnDrag has already applied each step.
void Scrollbar::OnEndDrag(const PointerEventData&) {}

void Scrollbar::Awake() {
    // Describe names the fields and not their setters, so values set that way have not placed the
    // handle.
    PlaceHandle();
}

bool Scrollbar::Vertical() const {
    return direction == ScrollbarDirection::BottomToTop || direction == ScrollbarDirection::TopToBottom;
}

bool Scrollbar::Reversed() const {
    // Local x grows rightwards and y upwards, so the directions running against them are reversed.
    return direction == ScrollbarDirection::RightToLeft || direction == ScrollbarDirection::TopToBottom;
}

void Scrollbar::PlaceHandle() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    // Value 0.25 with size 0.2 starts at 0.2 and ends at 0.4; reversed, it runs from 0.6 to 0.8.
    // The other axis stays at 0 to 1, filling the bar's width.
    const float start = (Reversed() ? 1 - value : value) * (1 - size);
    Vector2 min{0, 0}, max{1, 1};
    (Vertical() ? min.y : min.x) = start;
    (Vertical() ? max.y : max.x) = start + size;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
}

void Scrollbar::OnCloned(const CloneMap& map) {
    handleRect = map.Remap(handleRect);
    // Copied listeners would still act for the original's owners; the clone's must register anew.
    listeners.clear();
}

void Scrollbar::Describe(ComponentFields<Scrollbar>& fields) {
    fields.Setting("value", &Scrollbar::value)
        .Setting("size", &Scrollbar::size)
        .Enum("direction", &Scrollbar::direction,
              {{"LeftToRight", ScrollbarDirection::LeftToRight},
               {"RightToLeft", ScrollbarDirection::RightToLeft},
               {"BottomToTop", ScrollbarDirection::BottomToTop},
               {"TopToBottom", ScrollbarDirection::TopToBottom}})
        .Bind("handleRect", &Scrollbar::handleRect);
}

} // namespace engine
