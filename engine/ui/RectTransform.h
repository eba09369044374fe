#pragma once
// RectTransform: the rectangle of an interface object, placed by anchors inside its parent's rectangle.
// - It drives the object's Transform: the Transform's local x, y is the pivot's place in the parent's
//   local space, whose origin is the parent's pivot. So moving the Transform (a tween, SetPosition) moves
//   the rect, and AnchoredPosition reads it back.
// - The anchors are fractions of the parent rect (min lower-left, max upper-right); the anchor reference
//   point is the anchors' box at the pivot fraction. AnchoredPosition is the pivot relative to it.
// - Size = parent size × (anchorMax − anchorMin) + sizeDelta. A parent without a RectTransform counts as
//   a zero-size rect at its origin.
// - Changing a rect (size, anchors, pivot, offsets) keeps every descendant's anchoredPosition: children
//   anchored to an edge follow it.
// - GetRect is in the object's own local space: its lower-left corner at −pivot × size.
// - A template's anchors and pivot outside 0..1, or lengths (size, position, offsets) past ±100000, are bad
//   values: no screen could show or tap such a rect.
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

template <class T> class ComponentFields;
class Camera;
class Transform;

class RectTransform final : public Component {
public:
    static constexpr ComponentKind kOwnKind = ComponentKind::RectTransform;
    RectTransform() : Component(kOwnKind) {}

    Vector2 AnchorMin() const;
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const;
    void SetAnchorMax(Vector2 anchor);
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offset);
    // Anchors (0,0)-(1,1) and zero offsets: fill the parent.
    void Stretch();

    Rect GetRect() const;
    Vector2 Size() const;
    void SetSize(Vector2 size); // through sizeDelta, whatever the anchors

    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> WorldCorners() const;
    // Where the pivot is on the screen, by the canvas this rect is drawn on.
    Vector2 ScreenPoint() const;
    // The screen point in this rect's local space; none when no camera can map it.
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    static RectTransform* Of(const GameObject& object);
    RectTransform* ParentRect() const;

    static void Describe(ComponentFields<RectTransform>& fields);

private:
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;
    // Applies a change to this rect while every descendant keeps its anchoredPosition.
    void Reshape(const std::function<void()>& change);
    void Reshape(Vector2& field, Vector2 value);

    // The parent's rect (or its lack), found once per parent while no rect is made or goes (sizes ask for it
    // all the way up, every frame).
    mutable const Transform* knownParent = nullptr;
    mutable Ref<RectTransform> knownParentRect;
    mutable std::uint64_t knownRectCount = 0;

    // Any rect made, changed or gone anywhere may change sizes below it; a size is kept until then.
    struct ShapeChange {
        ShapeChange();
        ShapeChange(const ShapeChange&);
        ShapeChange& operator=(const ShapeChange&) = default;
        ~ShapeChange();
    };
    struct KeptSize {
        Vector2 size;
        std::uint64_t shape = 0;
        std::uint64_t parenting = 0;
    };
    ShapeChange shapeChange;
    mutable KeptSize keptSize;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
};

} // namespace engine
