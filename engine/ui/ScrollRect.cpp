/*
 * Scrolls by moving the content's Transform, and reads the position back from where the content
 * lies, so no separate scroll offset is stored. Drags, the wheel, Clamp and position setters end
 * in MoveContent, which turns a viewport-space step into a world-space one and refreshes the
 * scrollbars. The bars call back into SetAxis when moved, and are refreshed without notifying,
 * which keeps the two from calling each other in a loop. Measurements are taken in the viewport's
 * local space.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace engine {

namespace {

float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far the content must move on one axis to be in bounds. A small content keeps to the start edge:
// the left for x, the top for y.
float ClampOffset(float contentMin, float contentMax, float viewMin, float viewMax, int axis) {
    // Content that fits, or fits exactly, is aligned to the start edge. On y the top is the larger
    // coordinate, hence the max edges.
    if (contentMax - contentMin <= viewMax - viewMin) return axis == 0 ? viewMin - contentMin : viewMax - contentMax;
    // Content from 20 to 320 in a view from 0 to 100 leaves a gap of 20 at the low edge and must
    // move by -20.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0;
}

} // namespace

RectTransform* ScrollRect::Content() const {
    return content.Get();
}

void ScrollRect::SetContent(RectTransform* value) {
    content = value;
}

RectTransform* ScrollRect::Viewport() const {
    // Falls back to this object's own rect, and can still be null if there is none.
    return viewport ? viewport.Get() : GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* value) {
    viewport = value;
}

bool ScrollRect::Horizontal() const {
    return horizontal;
}

void ScrollRect::SetHorizontal(bool value) {
    horizontal = value;
}

bool ScrollRect::Vertical() const {
    return vertical;
}

void ScrollRect::SetVertical(bool value) {
    vertical = value;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    horizontalScrollbar = scrollbar;
    ListenToScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    verticalScrollbar = scrollbar;
    ListenToScrollbars();
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    const Rect contentRect = ContentBounds(), view = ViewBounds();
    const float hidden = contentRect.width - view.width;
    // A view from -50 and content from -150, with 200 units hidden, give 100 / 200 = 0.5. With
    // nothing hidden the answer is 0, the left end.
    return hidden > 0 ? (view.x - contentRect.x) / hidden : 0.0f;
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    SetAxis(0, position);
}

float ScrollRect::VerticalNormalizedPosition() const {
    const Rect contentRect = ContentBounds(), view = ViewBounds();
    const float hidden = contentRect.height - view.height;
    // With nothing hidden the answer is 1, because the list's start is its top.
    return hidden > 0 ? (view.y - contentRect.y) / hidden : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    SetAxis(1, position);
}

void ScrollRect::Clamp() {
    const Rect contentRect = ContentBounds(), view = ViewBounds();
    Vector2 delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue; // a fixed axis keeps where its layout put it
        AxisOf(delta, axis) = ClampOffset(Axis(contentRect.Min(), axis), Axis(contentRect.Max(), axis),
                                          Axis(view.Min(), axis), Axis(view.Max(), axis), axis);
    }
    MoveContent(delta);
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* view = Viewport();
    // An empty rect makes the hidden length zero or less, so SetAxis then moves nothing.
    if (!content || !view) return {};
    const auto corners = content->WorldCorners();
    Vector2 min{1e30f, 1e30f}, max{-1e30f, -1e30f};
    // All four corners are needed: content turned relative to the viewport has its extremes at any
    // of them, and the result is the box around it.
    for (const Vector3& corner : corners) {
        const Vector3 local = view->GetTransform().InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    return Rect::FromMinMax(min, max);
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    // OnDrag places the content relative to this corner, so it must be taken before the first
    // move.
    dragStartContent = ContentBounds().Min();
    dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    const RectTransform* view = Viewport();
    if (!dragging || !view) return;
    // Travel is measured from the press, not from the last event. Clamped steps therefore do not
    // add up: after pulling past an end, the content moves again only once the pointer has come
    // back to where the end was reached.
    const auto from = view->ScreenToLocal(event.pressPosition), to = view->ScreenToLocal(event.position);
    if (!from || !to) return;
    const Vector2 travel = *to - *from;
    // An axis that is switched off aims at its place at the start of the drag.
    const Vector2 target = dragStartContent + Vector2{horizontal ? travel.x : 0.0f, vertical ? travel.y : 0.0f};
    MoveContent(target - ContentBounds().Min());
    Clamp();
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging = false;
}

void ScrollRect::Start() {
    // Describe binds the bars straight to the fields, bypassing the setters that would register
    // the listeners.
    ListenToScrollbars();
    ShowOnScrollbars();
}

void ScrollRect::SetAxis(int axis, float position) {
    const Rect contentRect = ContentBounds(), view = ViewBounds();
    const float hidden = Axis(contentRect.Size(), axis) - Axis(view.Size(), axis);
    if (hidden <= 0) return;
    // With a view from 0 to 100 and content 300 long, position 0.25 puts the content's low edge at
    // -50. At 1 it is at -200 and the high edges meet, which for y shows the top.
    const float targetMin = Axis(view.Min(), axis) - std::clamp(position, 0.0f, 1.0f) * hidden;
    Vector2 delta;
    AxisOf(delta, axis) = targetMin - Axis(contentRect.Min(), axis);
    MoveContent(delta);
}

void ScrollRect::Update() {
    const auto* events = GetWorld().FindSystem<EventSystem>();
    // The hit test comes last, so frames without wheel movement do no raycast.
    if (!events || events->Pointer().scroll == 0 || (!vertical && !horizontal)) return;
    const GameObject* hit = events->Raycast(events->Pointer().position);
    if (!hit || !hit->GetTransform().IsChildOf(GetTransform())) return;
    const float step = events->Pointer().scroll * WheelStep;
    // Vertical wins when both axes are on. A positive notch moves the content down, or right for a
    // sideways list, which brings its start into view.
    MoveContent(vertical ? Vector2{0, -step} : Vector2{step, 0});
    Clamp();
}

void ScrollRect::MoveContent(Vector2 viewportDelta) {
    const RectTransform* view = Viewport();
    if (!content || !view || (viewportDelta.x == 0 && viewportDelta.y == 0)) return;
    const Transform& viewTransform = view->GetTransform();
    // Subtracting the transformed origin drops the viewport's place and leaves its rotation and
    // scale. In a viewport scaled by 2, a step of (0, 10) becomes (0, 20) in the world.
    const Vector3 worldDelta =
        viewTransform.TransformPoint({viewportDelta.x, viewportDelta.y, 0}) - viewTransform.TransformPoint({});
    Transform& moved = content->GetTransform();
    moved.SetPosition(moved.Position() + worldDelta);
    ShowOnScrollbars();
}

void ScrollRect::ShowOnScrollbars() {
    const Rect contentRect = ContentBounds(), view = ViewBounds();
    const auto show = [](Scrollbar* bar, float position, float viewSize, float contentSize) {
        if (!bar) return;
        // The handle's share is the visible part: a view of 100 over content of 400 gives 0.25. It
        // is capped at 1 for content that fits.
        bar->SetSize(contentSize > 0 ? std::min(1.0f, viewSize / contentSize) : 1.0f);
        bar->SetValueWithoutNotify(position);
    };
    show(horizontalScrollbar.Get(), HorizontalNormalizedPosition(), view.width, contentRect.width);
    show(verticalScrollbar.Get(), VerticalNormalizedPosition(), view.height, contentRect.height);
}

void ScrollRect::ListenToScrollbars() {
    const Ref<ScrollRect> self(this);
    const Ref<Scrollbar> bars[2] = {horizontalScrollbar, verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        // Start and both setters come through here, so a bar already registered for its axis is
        // skipped; a second listener would run SetAxis twice for each move.
        if (!bars[axis] || bars[axis] == listened[axis]) continue;
        listened[axis] = bars[axis];
        // Captures a Ref and tests it before use, as the bar holds this listener and may outlast
        // the rect.
        bars[axis]->AddListener([self, axis](float value) {
            if (self) self->SetAxis(axis, value);
        });
    }
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content = map.Remap(content);
    viewport = map.Remap(viewport);
    horizontalScrollbar = map.Remap(horizontalScrollbar);
    verticalScrollbar = map.Remap(verticalScrollbar);
    // A cloned Scrollbar drops its listeners, so these marks must go too, or ListenToScrollbars
    // would take the bar as registered and skip it.
    listened[0].Reset();
    listened[1].Reset();
}

void ScrollRect::Describe(ComponentFields<ScrollRect>& fields) {
    fields.Bind("content", &ScrollRect::content)
        .Bind("viewport", &ScrollRect::viewport)
        .Setting("horizontal", &ScrollRect::horizontal)
        .Setting("vertical", &ScrollRect::vertical)
        .Bind("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Bind("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

} // namespace engine
