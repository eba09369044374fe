#pragma once
// ComponentRegistry: component classes by the type names templates use.
// - Register<T>(name) takes T's field table from its static Describe(ComponentFields<T>&), if it has one.
// - Adding a type to an object reuses a component of that type already there (templates may set up what
//   another component added), else adds one.
// - Global() is the registry templates use unless given another; it starts empty, and the start-up fills it
//   (engine/components/EngineComponents.h for the engine's own types).
#include "engine/res/ComponentFields.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ComponentType {
    std::string name;
    std::function<Component&(GameObject&)> addTo;
    std::vector<FieldEntry> fields;

    const FieldEntry* Field(std::string_view fieldName) const;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Global();

    template <class T> void Register(std::string name) {
        ComponentFields<T> table;
        if constexpr (requires { T::Describe(table); }) T::Describe(table);
        ComponentType type{name,
                           [](GameObject& object) -> Component& {
                               if (T* existing = object.GetComponent<T>()) return *existing;
                               return object.AddComponent<T>();
                           },
                           std::move(table).Take()};
        types.insert_or_assign(std::move(name), std::move(type));
    }

    const ComponentType* Find(std::string_view name) const;

private:
    std::map<std::string, ComponentType, std::less<>> types;
};

} // namespace engine
