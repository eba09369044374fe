#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Shared.h"

namespace engine {

SharedBinding::SharedBinding(Task& task, std::string name, std::type_index type) : name(std::move(name)), type(type) {
    SharedBinding** last = &task.bindings;
    while (*last != nullptr)
        last = &(*last)->next;
    *last = this;
}

const TreeOwner& Task::Owner() const {
    return tree->Owner();
}

double Task::Now() const {
    return tree->Now();
}

} // namespace engine
