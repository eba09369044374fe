#include "engine/components/ArmatureSystem.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/components/WorldSystems.h"
#include "engine/time/Time.h"

namespace engine {

ArmatureSystem& ArmatureSystem::Of(World& world) {
    return FindOrAddSystem<ArmatureSystem>(world, kPhase);
}

void ArmatureSystem::Tick(const Time& time) {
    armatures.ForEach([&](ArmatureComponent& component) { component.GetArmature().Advance(time.DeltaTime()); });
}

} // namespace engine
