/*
 * Resolves names to sprites through one atlas, chosen anew at each lookup, so a change of the
 * engine's current atlas is picked up without telling the manager.
 */
#include "core/SpriteManager.h"

#include "core/GeneralUtils.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteAtlas.h"

#include <string>

const engine::Sprite* SpriteManager::GetSprite(std::string_view name) const {
    const engine::SpriteAtlas* atlas = Atlas();
    if (!atlas) {
        // The flag is mutable so that this const lookup can log just the first failure; SetAtlas
        // does not clear it.
        if (!reportedNoAtlas) engine::Log::Error("SpriteManager has no sprite atlas; sprite {} not found", name);
        reportedNoAtlas = true;
        return nullptr;
    }
    return atlas->Find(name);
}

void SpriteManager::SetAtlas(const engine::SpriteAtlas* atlas) {
    UI_spriteAtlas = atlas;
}

const engine::Sprite* SpriteManager::GetLanguageSprite(std::string_view fileName) {
    const std::string name = GeneralUtils::GetLanguagePictureName(fileName);
    const SpriteManager* manager = Instance();
    if (!manager) {
        engine::Log::Error("No SpriteManager in the scene to show picture {}", name);
        return nullptr;
    }
    return manager->GetSprite(name);
}

const engine::SpriteAtlas* SpriteManager::Atlas() const {
    if (UI_spriteAtlas) return UI_spriteAtlas;
    // An empty current atlas counts as none, so the caller reports a missing atlas instead of a
    // missing name.
    const engine::SpriteAtlas& current = engine::SpriteAtlas::Current();
    return current.Count() > 0 ? &current : nullptr;
}
