#pragma once
// SingletonMoonBehaviour<T>: the one scene object of a manager kind.
// - Instance() finds the first active T in the loaded scenes and caches it; it never creates one.
// - A destroyed instance is noticed: the next Instance() looks again (after a scene change, the new one's).
// - IsDestory() only reports whether the cached instance is gone; it never looks anything up.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

template <class T> class SingletonMoonBehaviour : public engine::Behaviour {
public:
    static T* Instance() {
        if (!instance && engine::World::HasCurrent()) instance = engine::World::Current().FindObjectOfType<T>();
        return instance.Get();
    }

    static bool IsDestory() { return !instance; }

private:
    static inline engine::Ref<T> instance;
};
