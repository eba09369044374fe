#pragma once
// Ref<T>: a weak handle to a game object or component.
// - Get() is null once the object is destroyed (at the end of the frame it was destroyed in); never dangling.
// - Anything kept across frames is a Ref, never a raw pointer.
// - Two Refs are equal when they name the same live object; all dead Refs are equal to null.
// - A plain value: copying one touches nothing but itself, and Get looks only into the dense life table.
#include "engine/scene/Object.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : life(object ? object->Life() : detail::Life{}), object(object) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : life(other.life), object(other.object) {}

    T* Get() const { return object && life.Alive() ? object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    template <class U> bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U> friend class Ref;
    detail::Life life;
    T* object = nullptr;
};

} // namespace engine
