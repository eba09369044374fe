/*
 * Reads owner and time through the tree pointer that Build sets.
 */
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"

namespace engine {

const TreeOwner& Task::Owner() const {
    return tree->Owner();
}

double Task::Now() const {
    return tree->Now();
}

} // namespace engine
