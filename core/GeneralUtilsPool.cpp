/*
 * Takes objects from named pools and gives them back. The pool is looked up by the template's name
 * on each clone, and a PooledObject component leads a target back to its pool.
 */
#include "core/GeneralUtils.h"

#include "core/PooledObject.h"
#include "core/ZarnObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

engine::GameObject* GeneralUtils::CloneObjectFromPool(const PoolTemplate& poolTemplate) {
    return CloneObjectFromPool(poolTemplate, engine::Vector3{0, 0, 0});
}

engine::GameObject* GeneralUtils::CloneObjectFromPool(const PoolTemplate& poolTemplate, const engine::Vector3& pos) {
    ZarnObjectPool& pool = ZarnObjectPool::CreateObjectPool(poolTemplate, poolTemplate.Name(), 1, true, true, true);
    engine::GameObject* obj = nullptr;
    pool.TryGetNextObject(pos, 0.0f, obj);
    return obj;
}

void GeneralUtils::RecylseToPool(engine::GameObject& target, bool isRestParent) {
    if (auto* pooled = target.GetComponent<PooledObject>()) {
        // The parent is set before the component's own return runs. A target without the component
        // skips both steps and is just deactivated below.
        if (isRestParent && pooled->ParentPool) target.GetTransform().SetParent(&pooled->ParentPool->GetTransform());
        pooled->RecylseToPool();
    }
    target.SetActive(false);
}

void GeneralUtils::HandleDestoryObj(engine::GameObject& target) {
    auto* pooled = target.GetComponent<PooledObject>();
    if (pooled && pooled->ParentPool) pooled->ParentPool->HandleDestoryObject(target);
}
