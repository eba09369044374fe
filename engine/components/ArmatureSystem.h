#pragma once
// ArmatureSystem: the world's skeleton data and the armatures it animates.
// - Every active and enabled ArmatureComponent advances once a frame, after the coroutines, by the frame's
//   game time, drawn or not: frame events and completions fire off screen. An inactive one waits.
// - Armatures advance in the order they were enabled; an event listener may switch off or destroy any of them.
// - Added to a world on first use (Of); the start-up loads the skeleton files into Registry().
#include "engine/components/EnabledList.h"
#include "engine/scene/System.h"
#include "engine/skeleton/SkeletonRegistry.h"

namespace engine {

class ArmatureComponent;
class World;

class ArmatureSystem final : public System {
public:
    static constexpr SystemPhase kPhase = SystemPhase::AfterCoroutines;

    static ArmatureSystem& Of(World& world);

    SkeletonRegistry& Registry() { return registry; }
    void Tick(const Time& time) override;

private:
    friend class ArmatureComponent;

    SkeletonRegistry registry;
    EnabledList<ArmatureComponent> armatures;
};

} // namespace engine
