/*
 * Hands a pooled object back to its pool or strikes it off on destruction; both steps are skipped
 * once ParentPool is gone.
 */
#include "core/PooledObject.h"

#include "core/ZarnObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

void PooledObject::Disable() {
    GetGameObject().SetActive(false);
}

void PooledObject::RecylseToPool() {
    GetTransform().SetPosition({0, 0, 0});
    if (ParentPool) ParentPool->AddToAvailableObjects(GetGameObject());
}

void PooledObject::OnDestroy() {
    if (ParentPool) ParentPool->HandleDestoryObject(GetGameObject());
}
