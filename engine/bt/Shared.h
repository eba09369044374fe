#pragma once
// Shared<T>: a task field that reads and writes a tree variable of the same name and type.
// - Declared once, as a member initialised with its task and the variable name (a literal: the name is
//   kept, not copied).
// - Bound when the tree is built; a missing name or another type fails the build, so a built
//   tree never holds an unbound field.
#include "engine/bt/TreeVariables.h"

#include <typeindex>

namespace engine {

class Task;

class SharedBinding {
public:
    SharedBinding(Task& task, const char* name, std::type_index type);
    virtual ~SharedBinding() = default;
    SharedBinding(const SharedBinding&) = delete;
    SharedBinding& operator=(const SharedBinding&) = delete;

    const char* Name() const { return name; }
    std::type_index Type() const { return type; }
    // The variable is of this binding's type (the builder checked it).
    virtual void Attach(TreeVariable& variable) = 0;
    SharedBinding* Next() const { return next; }

private:
    const char* name;
    std::type_index type;
    SharedBinding* next = nullptr;
};

template <typename T> class Shared : public SharedBinding {
public:
    Shared(Task& task, const char* name) : SharedBinding(task, name, typeid(T)) {}

    const T& Get() const { return *value; }
    void Set(T newValue) { *value = std::move(newValue); }

    void Attach(TreeVariable& variable) override { value = &static_cast<TypedTreeVariable<T>&>(variable).value; }

private:
    T* value = nullptr;
};

} // namespace engine
