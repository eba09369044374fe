#pragma once
// HasReceivedEvent: a conditional that succeeds when its event is latched on the tree, consuming
// it, and fails otherwise. Each event sent is seen by one such test only.
#include "engine/bt/Task.h"
#include "engine/bt/TreeEvent.h"

#include <string_view>

namespace engine {

class HasReceivedEvent : public Conditional {
public:
    explicit HasReceivedEvent(std::string_view eventName) : event(TreeEventIdOf(eventName)) {}

    TaskStatus OnUpdate() override;

private:
    TreeEventId event;
};

} // namespace engine
