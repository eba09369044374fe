/*
 * Looks up component types by name and their fields by linear search; an unknown name gives null
 * in both, which callers must check before use.
 */
#include "engine/res/ComponentRegistry.h"

namespace engine {

const FieldEntry* ComponentType::Field(std::string_view fieldName) const {
    for (const auto& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

} // namespace engine
