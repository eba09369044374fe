#pragma once
// TreeVariables: the typed, named variables one tree instance shares between its tasks.
// - Declared by the tree's owner before the tree is built; tasks bind to them by name at build time.
// - A name holds one type; Find<T> of a missing name or of another type yields nullptr.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class TreeVariable {
public:
    explicit TreeVariable(std::type_index type) : type(type) {}
    virtual ~TreeVariable() = default;
    std::type_index Type() const { return type; }

private:
    std::type_index type;
};

template <typename T> class TypedTreeVariable : public TreeVariable {
public:
    explicit TypedTreeVariable(T initial) : TreeVariable(typeid(T)), value(std::move(initial)) {}
    T value;
};

class TreeVariables {
public:
    // Declaring a name again replaces its type and value.
    template <typename T> void Declare(const std::string& name, T initial = T{}) {
        variables[name] = std::make_unique<TypedTreeVariable<T>>(std::move(initial));
    }

    template <typename T> T* Find(const std::string& name) {
        TreeVariable* variable = Find(name);
        if (variable == nullptr || variable->Type() != typeid(T)) return nullptr;
        return &static_cast<TypedTreeVariable<T>*>(variable)->value;
    }

    TreeVariable* Find(const std::string& name);

private:
    std::map<std::string, std::unique_ptr<TreeVariable>> variables;
};

} // namespace engine
