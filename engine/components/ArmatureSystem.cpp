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
                            [&](ArmatureComponent& component) { component.GetArmature().Advance(time.DeltaTime()); },
                            FetchAhead);
}

void ArmatureSystem::FetchAhead(const ArmatureComponent& component, bool soon) {
    // The component and its armature first; its object once the component's line, which names it, is in.
    if (soon) {
        __builtin_prefetch(&component.GetGameObject());
        return;
    }
    __builtin_prefetch(&component);
    component.GetArmature().Prefetch();
}

} // namespace engine
