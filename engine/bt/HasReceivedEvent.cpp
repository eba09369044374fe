/*
 * Turns a latched event into Success by consuming it, else reports Failure.
 */
#include "engine/bt/HasReceivedEvent.h"

#include "engine/bt/BehaviorTree.h"

namespace engine {

TaskStatus HasReceivedEvent::OnUpdate() {
    return Tree().ConsumeEvent(event) ? TaskStatus::Success : TaskStatus::Failure;
}

} // namespace engine
