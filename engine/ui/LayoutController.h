#pragma once
// LayoutController: what the layout pass drives, one axis at a time (0 across, 1 down).
// - A controller that sizes itself (a content size fitter) runs after those of its children; one that
//   places its children (a layout group) runs before them.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class LayoutController : public UiBehaviour {
protected:
    explicit LayoutController(bool sizesItself) : UiBehaviour(sizesItself ? UiRole::Fitter : UiRole::LayoutGroup) {}

    friend class UiLayoutSystem;
    // The layout pass calls it with axis 0, then with axis 1, for every controller it found, and changes
    // nothing in the tree in between.
    virtual void LayoutAxis(int axis) = 0;
};

} // namespace engine
