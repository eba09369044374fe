/*
 * Turns a template path into a pool template and hands out copies placed under a parent. Callers
 * get the template from PoolTemplateAt first and pass it to Take, which accepts an unset one.
 */
#include "ui/UiPool.h"

#include "core/GameContext.h"
#include "core/GeneralUtils.h"
#include "engine/platform/Log.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace ui_pool {

PoolTemplate PoolTemplateAt(const std::string& path) {
    engine::Templates* templates = GameContext::GetTemplates();
    if (!templates) {
        engine::Log::Error("no templates: {} cannot be made", path);
        return {};
    }
    auto build = templates->Builder(path);
    if (!build) return {};
    return PoolTemplate(path, std::move(*build));
}

engine::GameObject* Take(const PoolTemplate& poolTemplate, engine::Transform& parent) {
    if (!poolTemplate.IsSet()) return nullptr;
    engine::GameObject* taken = GeneralUtils::CloneObjectFromPool(poolTemplate);
    if (!taken) return nullptr;
    engine::Transform& transform = taken->GetTransform();
    // A reused copy can still carry the placement of its last use, so position, rotation and scale
    // are all set again.
    transform.SetParent(&parent, false);
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotationZ(0);
    transform.SetLocalScale({1, 1, 1});
    return taken;
}

} // namespace ui_pool
