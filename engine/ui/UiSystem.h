#pragma once
// UiSystem: the interface's per-frame work, and how a world gets it.
// - Install adds the event system (Input phase, reading `pointer`) and the layout pass (AfterLateUpdate).
// - The layout pass settles widths, then heights. On each axis, every active content size fitter fits
//   its rect (children before parents), then every active layout group lays out its children (parents
//   before children).
// - LayoutAll can be called at any time for an immediate rebuild.
#include "engine/scene/System.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class EventSystem;
class World;

class UiLayoutSystem final : public System {
public:
    explicit UiLayoutSystem(World& world);
    void Tick(const Time& time) override;

    static void LayoutAll(World& world);

private:
    World& world;
};

EventSystem& InstallUi(World& world, PointerSource pointer);

} // namespace engine
