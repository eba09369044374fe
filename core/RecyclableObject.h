#pragma once
// RecyclableObject: an effect's life across repeated use.
// - Each enable: Initialize the first time only, then OnRestore. Each disable: OnRecyle. Destruction: Dispose.
// - So Initialize runs once per object, OnRestore and OnRecyle once per use. A copy is a new object: its
//   Initialize is still to come.
#include "engine/scene/Behaviour.h"

class RecyclableObject : public engine::Behaviour {
public:
    RecyclableObject() = default;
    RecyclableObject(const RecyclableObject& other);

protected:
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual void OnRestore() {}
    virtual void OnRecyle() {}

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    bool mIsInitialzied = false;
};
