/*
 * Instantiates the interface template named by path under this object's own transform as the
 * object wakes; without a template store it logs an error and builds nothing.
 */
#include "ui/pages/SceneInterface.h"

#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"

void SceneInterface::Describe(engine::ComponentFields<SceneInterface>& fields) {
    // Exposes path as a setting, so a scene can name another template than the default.
    fields.Setting("path", &SceneInterface::path);
}

void SceneInterface::Awake() {
    engine::Templates* templates = GameContext::GetTemplates();
    if (!templates) {
        engine::Log::Error("SceneInterface: no templates; the scene has no interface");
        return;
    }
    templates->Instantiate(GetWorld(), path, &GetTransform());
}
