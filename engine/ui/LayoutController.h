#pragma once
// LayoutController: what the layout pass drives, one axis at a time (0 across, 1 down).
// - A controller that sizes itself (a content size fitter) runs after those of its children; one that
//   places its children (a layout group) runs before them.
// - Every controller is listed from its making to its end (copies too), so the layout pass finds them without
//   walking the scene.
#include "engine/ui/UiBehaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

class LayoutController : public UiBehaviour {
public:
    ~LayoutController() override;
    // Every controller that exists, of every world, in the order they were made.
    static const std::vector<LayoutController*>& All();
    // Changes whenever a controller is made or ends: what caches a view of All() checks it.
    static std::uint64_t ListVersion();

protected:
    explicit LayoutController(bool sizesItself);
    LayoutController(const LayoutController& other);
    LayoutController& operator=(const LayoutController&) = delete;

    friend class UiLayoutSystem;
    // The layout pass calls it with axis 0, then with axis 1, for every controller it found, and changes
    // nothing in the tree in between.
    virtual void LayoutAxis(int axis) = 0;
};

} // namespace engine
