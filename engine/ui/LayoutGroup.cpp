/*
 * Measures and places the children of rows, columns and grids. A layout run lists the children
 * once, then calls LayOut for axis 0 and axis 1, in that order, because widths set first may
 * change the heights measured next. Each LayOut works out a start and a size for a child and hands
 * them to Place, which writes the rect. PreferredSize answers the opposite question, how much room
 * the children need, and reaches nested groups through PreferredSizeOf.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float& On(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Of(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// What layout asks of an object, found in one look at its components (enabled or not).
struct LayoutParts {
    const LayoutGroup* group = nullptr;
    const Graphic* graphic = nullptr;
    const LayoutElement* element = nullptr;
};

// The first component of each role wins. The casts rest on the role alone, so a class that takes
// the LayoutGroup role must derive from LayoutGroup.
LayoutParts PartsOf(const GameObject& object) {
    LayoutParts parts;
    for (const auto& component : object.Components()) {
        if (component->Kind() != ComponentKind::Interface) continue;
        const auto* ui = static_cast<const UiBehaviour*>(component.get());
        if (ui->Role() == UiRole::LayoutGroup && !parts.group) parts.group = static_cast<const LayoutGroup*>(ui);
        if (ui->Role() == UiRole::Graphic && !parts.graphic) parts.graphic = static_cast<const Graphic*>(ui);
        if (ui->Role() == UiRole::LayoutElement && !parts.element)
            parts.element = static_cast<const LayoutElement*>(ui);
    }
    return parts;
}

} // namespace

Vector2 PreferredSizeOf(const RectTransform& rect) {
    const LayoutParts parts = PartsOf(rect.GetGameObject());
    Vector2 size = rect.Size();
    if (parts.group)
        size = parts.group->PreferredSize();
    else if (parts.graphic)
        size = parts.graphic->PreferredSize();
    // Each axis is overridden by itself: with preferredWidth 80 and preferredHeight -1, a graphic
    // that prefers 50 by 20 counts as 80 by 20.
    if (const auto* element = parts.element) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

void LayoutGroup::LayoutNow() {
    const auto children = LaidOutChildren();
    LayOut(0, children);
    LayOut(1, children);
}

// The children are listed once a pass: the tree does not change between its two axes.
void LayoutGroup::LayoutAxis(int axis) {
    if (axis == 0) ListLaidOutChildren(passChildren);
    LayOut(axis, passChildren);
    // The raw pointers are not kept past the pass, as children may be gone by the next one; the
    // list's capacity stays.
    if (axis == 1) passChildren.clear();
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    ListLaidOutChildren(children);
    return children;
}

void LayoutGroup::ListLaidOutChildren(std::vector<RectTransform*>& children) const {
    children.clear();
    for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i) {
        if (RectTransform* rect = LaidOutChild(i)) children.push_back(rect);
    }
}

RectTransform* LayoutGroup::LaidOutChild(std::size_t index) const {
    const GameObject& child = GetTransform().GetChild(index).GetGameObject();
    if (!child.ActiveSelf()) return nullptr;
    const auto* element = PartsOf(child).element;
    return element && element->ignoreLayout ? nullptr : RectTransform::Of(child);
}

bool LayoutGroup::Controls(int axis) const {
    return axis == 0 ? childControlWidth : childControlHeight;
}

// Pins the child to the left or top edge on one axis and leaves its anchors, size and position on
// the other as they were. Both anchors are equal on the placed axis, so the size delta is the full
// size.
void LayoutGroup::Place(RectTransform& child, int axis, float start, float size) const {
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax(), sizeDelta = child.SizeDelta();
    On(anchorMin, axis) = On(anchorMax, axis) = axis == 0 ? 0.0f : 1.0f;
    On(sizeDelta, axis) = size;
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    Vector2 position = child.AnchoredPosition();
    const float pivot = Of(child.Pivot(), axis);
    // The position is that of the pivot, and down from the top is negative. With start 10, size 40
    // and pivot 0.25, across gives 10 + 10 = 20 and down gives -10 - 30 = -40.
    const float placed = axis == 0 ? start + pivot * size : -start - (1 - pivot) * size;
    if (Of(position, axis) == placed) return; // laid out as last frame
    On(position, axis) = placed;
    child.SetAnchoredPosition(position);
}

// The template's body is in this source file, so a group described from another one needs it moved
// to a header or instantiated here.
template <class T> void LayoutGroup::DescribeGroup(ComponentFields<T>& fields) {
    const auto flag = [&](std::string name, bool LayoutGroup::*member) {
        fields.template SettingBy<bool>(std::move(name), [member](T& group, bool value) { group.*member = value; });
    };
    const auto number = [&](std::string name, float LayoutGroup::*member) {
        fields.template SettingBy<float>(std::move(name), [member](T& group, float value) { group.*member = value; });
    };
    // [left, right, top, bottom]
    fields.template SettingBy<Rect>("padding", [](T& group, Rect value) {
        group.padding = {value.x, value.y, value.width, value.height};
    });
    number("spacing", &LayoutGroup::spacing);
    fields.template EnumBy<TextAnchor>(
        "childAlignment", [](T& group, TextAnchor value) { group.childAlignment = value; }, TextAnchorNames());
    flag("childControlWidth", &LayoutGroup::childControlWidth);
    flag("childControlHeight", &LayoutGroup::childControlHeight);
    flag("childForceExpandWidth", &LayoutGroup::childForceExpandWidth);
    flag("childForceExpandHeight", &LayoutGroup::childForceExpandHeight);
}

void LayoutElement::Describe(ComponentFields<LayoutElement>& fields) {
    fields.Setting("preferredWidth", &LayoutElement::preferredWidth)
        .Setting("preferredHeight", &LayoutElement::preferredHeight)
        .Setting("ignoreLayout", &LayoutElement::ignoreLayout);
}

void HorizontalLayoutGroup::Describe(ComponentFields<HorizontalLayoutGroup>& fields) {
    DescribeGroup(fields);
}

void VerticalLayoutGroup::Describe(ComponentFields<VerticalLayoutGroup>& fields) {
    DescribeGroup(fields);
}

void GridLayoutGroup::Describe(ComponentFields<GridLayoutGroup>& fields) {
    DescribeGroup(fields);
    fields.Setting("cellSize", &GridLayoutGroup::cellSize)
        .Setting("cellSpacing", &GridLayoutGroup::cellSpacing)
        .Setting("constraintCount", &GridLayoutGroup::constraintCount);
}

void LinearLayoutGroup::LayOut(int laidOut, const std::vector<RectTransform*>& children) {
    // An empty list must stop here: LayOutAlong subtracts one from the count and divides by it.
    if (children.empty()) return;
    const Vector2 size = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->Size() : Vector2{};
    const float inner = laidOut == 0 ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
    // laidOut is the axis of this call, axis the one the group runs along: a column gets
    // LayOutAcross for 0 and LayOutAlong for 1.
    if (laidOut == axis)
        LayOutAlong(children, inner);
    else
        LayOutAcross(children, inner);
}

// Two children of 50 and 70 with spacing 10 in an inner 200 use 130 and leave 70 free. With expand
// each slot grows by 35: the slots are 85 and 105, the second starts 95 in and the line ends at
// 200. Without expand the free 70 shifts the whole line by the alignment fraction.
void LinearLayoutGroup::LayOutAlong(const std::vector<RectTransform*>& children, float inner) {
    const bool control = Controls(axis);
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    std::vector<float>& sizes = alongSizes;
    sizes.clear();
    float used = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        sizes.push_back(Of(control ? PreferredSizeOf(*child) : child->Size(), axis));
        used += sizes.back();
    }
    // Held at zero, so children that need more than the inner size run past the end instead of
    // shrinking.
    const float free = std::max(0.0f, inner - used);
    const float share = expand ? free / static_cast<float>(children.size()) : 0.0f;
    const float align = Of(AlignmentFractions(childAlignment), axis);
    float along = (axis == 0 ? padding.left : padding.top) + (expand ? 0.0f : free * align);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float slot = sizes[i] + share;
        if (control)
            Place(*children[i], axis, along, slot);
        else
            Place(*children[i], axis, along + (slot - sizes[i]) * align, sizes[i]);
        along += slot + spacing;
    }
}

// Force-expand counts only with control; the extent then equals inner and the alignment moves
// nothing. With inner 200, extent 50 and fraction 0.5 the child starts 75 in. An extent above
// inner makes the offset negative, unless the fraction is 0, and the child begins before the
// padding.
void LinearLayoutGroup::LayOutAcross(const std::vector<RectTransform*>& children, float inner) const {
    const int cross = 1 - axis;
    const bool control = Controls(cross);
    const bool expand = cross == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float align = Of(AlignmentFractions(childAlignment), cross);
    const float start = cross == 0 ? padding.left : padding.top;
    for (RectTransform* child : children) {
        const float extent = !control ? Of(child->Size(), cross) : expand ? inner : Of(PreferredSizeOf(*child), cross);
        Place(*child, cross, start + (inner - extent) * align, extent);
    }
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const int cross = 1 - axis;
    Vector2 total;
    std::size_t count = 0;
    // Asked every frame by a fitter above: the children are walked, not listed, so that asking allocates nothing.
    for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i) {
        const RectTransform* child = LaidOutChild(i);
        if (!child) continue;
        ++count;
        // Measuring can go down through nested groups, so it is skipped when neither axis is
        // controlled.
        const Vector2 preferred = Controls(0) || Controls(1) ? PreferredSizeOf(*child) : Vector2{};
        const Vector2 own = child->Size();
        const Vector2 size{Controls(0) ? preferred.x : own.x, Controls(1) ? preferred.y : own.y};
        On(total, axis) += Of(size, axis);
        On(total, cross) = std::max(Of(total, cross), Of(size, cross));
    }
    // The count is unsigned: without the check, a group with no children would wrap around to a
    // huge spacing.
    if (count > 0) On(total, axis) += spacing * static_cast<float>(count - 1);
    return {total.x + padding.left + padding.right, total.y + padding.top + padding.bottom};
}

// Child 5 in 3 columns gets column 2, row 1; with cells of 100 and gaps of 10 it starts 220 right
// of and 110 below the padded corner. Each child gets the cell's size, whatever it prefers.
void GridLayoutGroup::LayOut(int axis, const std::vector<RectTransform*>& children) {
    const int columns = Columns(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int cell = axis == 0 ? static_cast<int>(i) % columns : static_cast<int>(i) / columns;
        const float start = axis == 0 ? padding.left : padding.top;
        Place(*children[i], axis, start + static_cast<float>(cell) * (Of(cellSize, axis) + Of(cellSpacing, axis)),
              Of(cellSize, axis));
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < GetTransform().ChildCount(); ++i)
        count += LaidOutChild(i) ? 1 : 0;
    const int columns = Columns(count);
    // Rounds up: 5 children in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = count == 0 ? 0 : static_cast<int>((count + columns - 1) / columns);
    const auto extent = [](int cells, float cell, float gap) {
        return cells == 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    // A single unfilled row counts only its children: 2 children under a constraint of 3 are two
    // cells wide.
    return {extent(std::min<int>(columns, static_cast<int>(count)), cellSize.x, cellSpacing.x) + padding.left +
                padding.right,
            extent(rows, cellSize.y, cellSpacing.y) + padding.top + padding.bottom};
}

// A row of n cells has n - 1 gaps, so one gap is added to the width before dividing: width 320,
// cell 100 and gap 10 give 330 / 110 = 3.
int GridLayoutGroup::Columns(std::size_t count) const {
    if (constraintCount > 0) return constraintCount;
    const auto* rect = GetComponent<RectTransform>();
    const float width = rect ? rect->Size().x - padding.left - padding.right : 0.0f;
    const int fit = cellSize.x + cellSpacing.x > 0
                        ? static_cast<int>(std::floor((width + cellSpacing.x) / (cellSize.x + cellSpacing.x)))
                        : 1;
    // At least 1, since the callers divide by the result; the upper bound is also 1 for an empty
    // grid, as clamp needs its bounds in order.
    return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

} // namespace engine
