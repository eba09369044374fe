#pragma once
// Scrollbar: a value in 0..1 shown by a handle over a track.
// - size (0..1) is the handle's share of the track; the handle's anchors follow value and size.
// - Dragging moves the value by the pointer's travel along the track, over the track's free length.
// - SetValue clamps and tells the listeners when it changed; SetValueWithoutNotify does not tell them.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <vector>

namespace engine {

template <class T> class ComponentFields;
class RectTransform;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Behaviour, public DragHandler {
public:
    float Value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float Size() const;
    void SetSize(float size);
    ScrollbarDirection Direction() const;
    void SetDirection(ScrollbarDirection direction);
    RectTransform* HandleRect() const;
    void SetHandleRect(RectTransform* handle);
    void AddListener(std::function<void(float)> listener);

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

    void OnCloned(const CloneMap& map) override;
    static void Describe(ComponentFields<Scrollbar>& fields);

protected:
    void Awake() override;

private:
    bool Vertical() const;
    bool Reversed() const;
    void PlaceHandle();

    float value = 0;
    float size = 0.2f;
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    std::vector<std::function<void(float)>> listeners;
    float dragStartValue = 0;
};

} // namespace engine
