/*
 * Looks a variable up by name alone; the typed Find checks its type.
 */
#include "engine/bt/TreeVariables.h"

namespace engine {

TreeVariable* TreeVariables::Find(const std::string& name) {
    auto found = variables.find(name);
    return found == variables.end() ? nullptr : found->second.get();
}

} // namespace engine
