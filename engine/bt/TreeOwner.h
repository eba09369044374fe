#pragma once
// TreeOwner: the object a behaviour tree acts for, as an opaque typed handle.
// - The scene layer stores its own object type here; tasks ask for it back by type.
// - As<T>() yields nullptr when empty or when the owner is of another type, never a bad cast.
#include <typeindex>

namespace engine {

class TreeOwner {
public:
    TreeOwner() = default;
    template <typename T> explicit TreeOwner(T* object) : object(object), type(typeid(T)) {}

    template <typename T> T* As() const { return type == typeid(T) ? static_cast<T*>(object) : nullptr; }
    bool IsEmpty() const { return object == nullptr; }
    // Where the object lies, for fetching it ahead; null when empty.
    const void* Address() const { return object; }

private:
    void* object = nullptr;
    std::type_index type = typeid(void);
};

} // namespace engine
