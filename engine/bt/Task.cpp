#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Shared.h"

namespace engine {

SharedBinding::SharedBinding(Task& task, std::string name, std::type_index type) : name(std::move(name)), type(type) {
    task.bindings.push_back(this);
}

const TreeOwner& Task::Owner() const {
    return tree->Owner();
}

double Task::Now() const {
    return tree->Now();
}

} // namespace engine
