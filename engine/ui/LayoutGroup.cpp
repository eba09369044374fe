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

} // namespace

Vector2 PreferredSizeOf(const RectTransform& child) {
    Vector2 size = child.Size();
    if (const auto* graphic = child.GetComponent<Graphic>()) size = graphic->PreferredSize();
    if (const auto* element = child.GetComponent<LayoutElement>()) {
        if (element->preferredWidth >= 0) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0) size.y = element->preferredHeight;
    }
    return size;
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const Transform& transform = GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i).GetGameObject();
        const auto* element = child.GetComponent<LayoutElement>();
        if (!child.ActiveSelf() || (element && element->ignoreLayout)) continue;
        if (auto* rect = RectTransform::Of(child)) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) const {
    child.SetAnchorMin({0, 1});
    child.SetAnchorMax({0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1 - pivot.y) * size.y});
}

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

void LinearLayoutGroup::LayoutNow() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const int cross = 1 - axis;
    const Vector2 size = GetComponent<RectTransform>() ? GetComponent<RectTransform>()->Size() : Vector2{};
    const Vector2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const bool controlMain = axis == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = axis == 0 ? childControlHeight : childControlWidth;
    const bool expandMain = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = axis == 0 ? childForceExpandHeight : childForceExpandWidth;

    std::vector<Vector2> sizes;
    float used = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        const Vector2 preferred = PreferredSizeOf(*child);
        Vector2 childSize = child->Size();
        if (controlMain) On(childSize, axis) = Of(preferred, axis);
        if (controlCross) On(childSize, cross) = expandCross ? Of(inner, cross) : Of(preferred, cross);
        used += Of(childSize, axis);
        sizes.push_back(childSize);
    }
    const float free = std::max(0.0f, Of(inner, axis) - used);
    const float share = expandMain ? free / static_cast<float>(children.size()) : 0.0f;
    const Vector2 align = AlignmentFractions(childAlignment);
    float along = axis == 0 ? padding.left : padding.top;
    if (!expandMain) along += free * Of(align, axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 childSize = sizes[i];
        float slot = Of(childSize, axis) + share;
        float offset = 0;
        if (controlMain)
            On(childSize, axis) = slot;
        else
            offset = (slot - Of(childSize, axis)) * Of(align, axis);
        Vector2 topLeft{padding.left, padding.top};
        On(topLeft, axis) = along + offset;
        On(topLeft, cross) += (Of(inner, cross) - Of(childSize, cross)) * Of(align, cross);
        Place(*children[i], topLeft, childSize);
        along += slot + spacing;
    }
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    const auto children = LaidOutChildren();
    const int cross = 1 - axis;
    Vector2 total;
    for (const RectTransform* child : children) {
        const Vector2 size =
            (axis == 0 ? childControlWidth : childControlHeight) ? PreferredSizeOf(*child) : child->Size();
        On(total, axis) += Of(size, axis);
        On(total, cross) = std::max(Of(total, cross), Of(PreferredSizeOf(*child), cross));
    }
    if (!children.empty()) On(total, axis) += spacing * static_cast<float>(children.size() - 1);
    return {total.x + padding.left + padding.right, total.y + padding.top + padding.bottom};
}

void GridLayoutGroup::LayoutNow() {
    const auto children = LaidOutChildren();
    const int columns = Columns(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float column = static_cast<float>(static_cast<int>(i) % columns);
        const float row = static_cast<float>(static_cast<int>(i) / columns);
        Place(*children[i],
              {padding.left + column * (cellSize.x + cellSpacing.x), padding.top + row * (cellSize.y + cellSpacing.y)},
              cellSize);
    }
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const auto count = LaidOutChildren().size();
    const int columns = Columns(count);
    const int rows = count == 0 ? 0 : static_cast<int>((count + columns - 1) / columns);
    const auto extent = [](int cells, float cell, float gap) {
        return cells == 0 ? 0.0f : static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap;
    };
    return {extent(std::min<int>(columns, static_cast<int>(count)), cellSize.x, cellSpacing.x) + padding.left +
                padding.right,
            extent(rows, cellSize.y, cellSpacing.y) + padding.top + padding.bottom};
}

int GridLayoutGroup::Columns(std::size_t count) const {
    if (constraintCount > 0) return constraintCount;
    const auto* rect = GetComponent<RectTransform>();
    const float width = rect ? rect->Size().x - padding.left - padding.right : 0.0f;
    const int fit = cellSize.x + cellSpacing.x > 0
                        ? static_cast<int>(std::floor((width + cellSpacing.x) / (cellSize.x + cellSpacing.x)))
                        : 1;
    return std::clamp(fit, 1, std::max(1, static_cast<int>(count)));
}

} // namespace engine
