#pragma once
// LayoutGroup: places its active children in a row, a column or a grid inside its rect.
// - Children go in sibling order, from the padded top-left corner; a LayoutElement with ignoreLayout is
//   skipped. Placed children get top-left point anchors.
// - Row and column: `spacing` between children. With control of a child's size the group sets it to the
//   child's preferred size (with force-expand: the row's free space shared out; on the cross axis: the
//   full padded size). Without control the child keeps its size. childAlignment places the whole line.
// - Grid: fixed cells of cellSize with spacing, filled row by row; constraintCount columns (0: as many
//   as fit).
// - Layout happens when LayoutNow() is called and once a frame through the interface system, one axis
//   at a time (widths first), so a child's height may depend on the width it was given.
// - PreferredSize is the padded size the children need, for content that should fit them: a child's
//   preferred size on an axis the group controls, its own size on the others.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

template <class T> class ComponentFields;
class RectTransform;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Overrides a child's preferred size for layout, or keeps it out of layout.
class LayoutElement : public UiBehaviour {
public:
    LayoutElement() : UiBehaviour(UiRole::LayoutElement) {}

    float preferredWidth = -1; // negative: the content's own
    float preferredHeight = -1;
    bool ignoreLayout = false;

    static void Describe(ComponentFields<LayoutElement>& fields);
};

class LayoutGroup : public LayoutController {
public:
    LayoutGroup() : LayoutController(false) {}

    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // Both axes now.
    void LayoutNow();
    virtual Vector2 PreferredSize() const = 0;

protected:
    void LayoutAxis(int axis) override;
    // Sizes and places the children along one axis: 0 across, 1 down.
    virtual void LayOut(int axis, const std::vector<RectTransform*>& children) = 0;
    std::vector<RectTransform*> LaidOutChildren() const;
    void ListLaidOutChildren(std::vector<RectTransform*>& children) const; // into a list kept for its room
    // The rect of the child at `index` when the group lays it out (active, not ignoring layout), else null.
    RectTransform* LaidOutChild(std::size_t index) const;
    bool Controls(int axis) const;
    // Puts a child's rect on one axis `start` from the group's left (axis 0) or top (axis 1) edge.
    void Place(RectTransform& child, int axis, float start, float size) const;
    template <class T> static void DescribeGroup(ComponentFields<T>& fields);

private:
    std::vector<RectTransform*> passChildren; // from axis 0 to axis 1 of the layout pass; emptied, not freed
};

// Preferred size of an object: its layout group's, else its graphic's, else its rect's; a LayoutElement's
// preferred values override any of these.
Vector2 PreferredSizeOf(const RectTransform& rect);

class LinearLayoutGroup : public LayoutGroup {
public:
    Vector2 PreferredSize() const override;

protected:
    explicit LinearLayoutGroup(int axis) : axis(axis) {}
    void LayOut(int axis, const std::vector<RectTransform*>& children) override;

private:
    void LayOutAlong(const std::vector<RectTransform*>& children, float inner);
    void LayOutAcross(const std::vector<RectTransform*>& children, float inner) const;

    int axis;                      // 0: a row, 1: a column
    std::vector<float> alongSizes; // the children's sizes along the axis, in each pass; emptied, not freed
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
    static void Describe(ComponentFields<HorizontalLayoutGroup>& fields);
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
    static void Describe(ComponentFields<VerticalLayoutGroup>& fields);
};

class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 cellSpacing;
    int constraintCount = 0;

    Vector2 PreferredSize() const override;

    static void Describe(ComponentFields<GridLayoutGroup>& fields);

protected:
    void LayOut(int axis, const std::vector<RectTransform*>& children) override;

private:
    int Columns(std::size_t count) const;
};

} // namespace engine
