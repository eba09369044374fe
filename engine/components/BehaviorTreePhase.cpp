/*
 * Ticks the world's behaviour trees with the game time read from Time, once for each Tick of this
 * system.
 */
#include "engine/components/BehaviorTreePhase.h"

#include "engine/components/WorldSystems.h"
#include "engine/time/Time.h"

namespace engine {

BehaviorTreePhase& BehaviorTreePhase::Of(World& world) {
    return FindOrAddSystem<BehaviorTreePhase>(world, kPhase);
}

void BehaviorTreePhase::Tick(const Time& time) {
    trees.Tick(time.GameTime());
}

} // namespace engine
