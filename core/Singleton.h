#pragma once
// Singleton<T>: a plain object made on first use and kept for the whole run.
template <class T> class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};
