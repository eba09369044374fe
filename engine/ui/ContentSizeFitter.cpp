/*
 * Replaces a rect's width or height with its preferred one, an axis at a time, leaving an
 * unconstrained axis or an object without a RectTransform as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const std::vector<std::pair<std::string, FitMode>>& FitModeNames() {
    static const std::vector<std::pair<std::string, FitMode>> names = {{"Unconstrained", FitMode::Unconstrained},
                                                                       {"Preferred", FitMode::Preferred}};
    return names;
}

void ContentSizeFitter::LayoutAxis(int axis) {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || (axis == 0 ? horizontalFit : verticalFit) == FitMode::Unconstrained) return;
    const Vector2 preferred = PreferredSizeOf(*rect);
    // Starts from the current size so that the other axis is written back unchanged.
    Vector2 size = rect->Size();
    (axis == 0 ? size.x : size.y) = axis == 0 ? preferred.x : preferred.y;
    rect->SetSize(size);
}

void ContentSizeFitter::FitNow() {
    // LayoutAxis measures afresh on each call, so the height sees the width just set.
    LayoutAxis(0);
    LayoutAxis(1);
}

void ContentSizeFitter::Describe(ComponentFields<ContentSizeFitter>& fields) {
    fields.Enum("horizontalFit", &ContentSizeFitter::horizontalFit, FitModeNames())
        .Enum("verticalFit", &ContentSizeFitter::verticalFit, FitModeNames());
}

} // namespace engine
