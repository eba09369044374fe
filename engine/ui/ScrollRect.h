#pragma once
// ScrollRect: a content rect moved inside a viewport by dragging, kept in bounds (clamped).
// - Only enabled axes move and are kept in bounds. Where the content is larger than the viewport it may not leave a
//   gap at either edge; where it is smaller it sits at the left or top edge.
// - normalizedPosition: 0..1 on each axis, x 0 = left end shown, y 1 = top end shown (the usual list
//   start). Setting it clamps to 0..1.
// - Linked scrollbars show the position and the visible share, and scroll the content when moved.
// - The viewport is its own rect unless set; the content is normally the viewport's child.
// - The mouse wheel over the list (the pointer's hit is the rect or inside it) moves it WheelStep viewport units a
//   notch, towards its start (its top; its left for a list that only scrolls sideways) for a notch away from the
//   player; kept in bounds.
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

template <class T> class ComponentFields;
class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour, public DragHandler {
public:
    static constexpr float WheelStep = 120;

    RectTransform* Content() const;
    void SetContent(RectTransform* content);
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const;
    void SetHorizontal(bool value);
    bool Vertical() const;
    void SetVertical(bool value);
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    // Moves the content back in bounds (after its size changed).
    void Clamp();

    // The content's and the viewport's rects in the viewport's local space.
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void OnCloned(const CloneMap& map) override;
    static void Describe(ComponentFields<ScrollRect>& fields);

protected:
    void Start() override;
    void Update() override;

private:
    void SetAxis(int axis, float position);
    void MoveContent(Vector2 viewportDelta);
    void ShowOnScrollbars();
    void ListenToScrollbars();

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Ref<Scrollbar> listened[2]; // the bars whose moves already reach this rect
    Vector2 dragStartContent;
    bool dragging = false;
};

} // namespace engine
