/*
 * Calls each system's Of for its effect of adding the system to the world; the returned references
 * are not needed.
 */
#include "engine/components/EngineSystems.h"

#include "engine/components/ArmatureSystem.h"
#include "engine/components/AudioSystem.h"
#include "engine/components/BehaviorTreePhase.h"
#include "engine/components/TweenSystem.h"

namespace engine {

void AddEngineSystems(World& world) {
    BehaviorTreePhase::Of(world);
    ArmatureSystem::Of(world);
    TweenSystem::Of(world);
    AudioSystem::Of(world);
}

} // namespace engine
