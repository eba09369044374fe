#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Shared.h"

namespace engine {

SharedBinding::SharedBinding(Task& task, const char* name, std::type_index type) : name(name), type(type) {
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
