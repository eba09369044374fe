#include "engine/components/ArmatureSystem.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/components/WorldSystems.h"
#include "engine/time/Time.h"

namespace engine {

ArmatureSystem& ArmatureSystem::Of(World& world) {
    return FindOrAddSystem<ArmatureSystem>(world, kPhase);
}

void ArmatureSystem::Tick(const Time& time) {
    // A stopped armature's Advance does nothing, so it is passed over before its object is looked at.
    armatures.ForEachWanted([](const ArmatureComponent& component) { return component.GetArmature().IsPlaying(); },
                            [&](ArmatureComponent& component) { component.GetArmature().Advance(time.DeltaTime()); });
}

} // namespace engine
