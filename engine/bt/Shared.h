#pragma once
// Shared<T>: a task field that reads and writes a tree variable of the same name and type.
// - Declared once, as a member initialised with its task and the variable name (a literal: the name is
//   kept, not copied).
// - Bound when the tree is built; a missing name or another type fails the build, so a built
//   tree never holds an unbound field.
// - A field holds only where its variable lies: its name and type go to the builder making the task, in
//   declaration order, so that a tick reads small tasks.
#include "engine/bt/TreeVariables.h"

#include <typeindex>
#include <vector>

namespace engine {

class Task;

// One Shared field of a task being made, as its builder notes it.
struct SharedBinding {
    const char* name;
    std::type_index type;
    void* field;
    // The variable is of this binding's type (the builder checked it).
    void (*attach)(void* field, TreeVariable& variable);
};

// While one lives, the Shared fields made on this thread are noted in its list (the innermost one's).
class SharedBindingScope {
public:
    explicit SharedBindingScope(std::vector<SharedBinding>& into);
    ~SharedBindingScope();
    SharedBindingScope(const SharedBindingScope&) = delete;
    SharedBindingScope& operator=(const SharedBindingScope&) = delete;

    // Without a scope, the field is noted nowhere and stays unbound.
    static void Note(const SharedBinding& binding);

private:
    std::vector<SharedBinding>* outer;
};

template <typename T> class Shared {
public:
    Shared(Task& /*owner*/, const char* name) { SharedBindingScope::Note({name, typeid(T), this, &Attach}); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    const T& Get() const { return *value; }
    void Set(T newValue) { *value = std::move(newValue); }

private:
    static void Attach(void* field, TreeVariable& variable) {
        static_cast<Shared*>(field)->value = &static_cast<TypedTreeVariable<T>&>(variable).value;
    }

    T* value = nullptr;
};

} // namespace engine
