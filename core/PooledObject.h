#pragma once
// PooledObject: marks an object a pool made, and takes it back there.
// - Being deactivated does not return it; RecylseToPool does (once listed, however often called).
// - Destroyed while its pool lives, it is struck from the pool's lists.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class ZarnObjectPool;

class PooledObject : public engine::Behaviour {
public:
    engine::Ref<ZarnObjectPool> ParentPool;

    // Deactivates the object, nothing more.
    virtual void Disable();
    // Moves the object to the world origin and lists it as available in its pool, if the pool still exists.
    void RecylseToPool();

protected:
    void OnDestroy() override;
};
