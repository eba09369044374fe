#pragma once
// UiPool: interface objects (toast lines, effects) taken from the shared object pools by template path.
// - PoolTemplateAt names a template of the resources; it is unset (logged) when there are no templates or the
//   path names none.
// - Take hands out a pooled copy under `parent`, at the parent's origin, unrotated, with local scale 1; null
//   for an unset template.
#include "core/ZarnObjectPool.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace ui_pool {

PoolTemplate PoolTemplateAt(const std::string& path);
engine::GameObject* Take(const PoolTemplate& poolTemplate, engine::Transform& parent);

} // namespace ui_pool
