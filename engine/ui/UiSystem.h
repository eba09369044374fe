#pragma once
// UiSystem: the interface's per-frame work, and how a world gets it.
// - Install adds the event system (Input phase, reading `pointer`) and the layout pass (AfterLateUpdate).
// - The layout pass settles widths, then heights. On each axis, every active content size fitter fits
//   its rect (children before parents), then every active layout group lays out its children (parents
//   before children).
// - LayoutAll can be called at any time for an immediate rebuild; it adds the pass to a world that lacks it.
#include "engine/scene/System.h"
#include "engine/ui/PointerEvents.h"

#include <cstdint>
#include <vector>

namespace engine {

class EventSystem;
class LayoutController;
class World;

class UiLayoutSystem final : public System {
public:
    explicit UiLayoutSystem(World& world);
    void Tick(const Time& time) override;

    // The world's pass, added on first use (in its phase, as InstallUi adds it).
    static UiLayoutSystem& Of(World& world);
    static void LayoutAll(World& world);

private:
    // Every controller in the order the pass runs them.
    struct PassOrder {
        std::vector<LayoutController*> fitters;
        std::vector<LayoutController*> groups;
        std::uint64_t listVersion = 0;
        std::uint64_t parentingVersion = 0;
        bool built = false;

        void Refresh();
    };

    void Layout();

    World& world;
    PassOrder order;
    // Those of the order in this world's pass, kept from pass to pass for their room; no controller's
    // layout starts a pass of its own.
    std::vector<LayoutController*> fitters;
    std::vector<LayoutController*> groups;
};

EventSystem& InstallUi(World& world, PointerSource pointer);

} // namespace engine
