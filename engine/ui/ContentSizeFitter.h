#pragma once
// ContentSizeFitter: sizes its own rect to what its content asks for, in the layout pass.
// - Per axis: Unconstrained leaves the size alone; Preferred sets it to the object's preferred size (its
//   layout group's, else its graphic's, as PreferredSizeOf says), so a text or a row of children is
//   exactly as big as it needs to be.
// - The size changes about the pivot, anchors untouched.
// - The layout pass fits widths before heights, children before parents: a wrapping text is measured at
//   the width it ends up with, and a fitted group sees its fitted children.
#include "engine/ui/LayoutController.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

template <class T> class ComponentFields;

enum class FitMode { Unconstrained, Preferred };

const std::vector<std::pair<std::string, FitMode>>& FitModeNames();

class ContentSizeFitter : public LayoutController {
public:
    ContentSizeFitter() : LayoutController(true) {}

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Fits both axes now.
    void FitNow();

    static void Describe(ComponentFields<ContentSizeFitter>& fields);

protected:
    void LayoutAxis(int axis) override;
};

} // namespace engine
