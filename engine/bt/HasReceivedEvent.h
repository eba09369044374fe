#pragma once
// HasReceivedEvent: a conditional that succeeds when its event is latched on the tree, consuming
// it, and fails otherwise. Each event sent is seen by one such test only.
#include "engine/bt/Task.h"

#include <string>

namespace engine {

class HasReceivedEvent : public Conditional {
public:
    explicit HasReceivedEvent(std::string eventName) : eventName(std::move(eventName)) {}

    TaskStatus OnUpdate() override;

private:
    std::string eventName;
};

} // namespace engine
