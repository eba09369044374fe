#pragma once
// SpriteManager: the interface's sprites by name.
// - GetSprite looks the name up in UI_spriteAtlas: the atlas handed to it, else the engine's current atlas once
//   that holds any sprite (the one the interface draws from).
// - Without an atlas it yields null, logged once per manager; a name the atlas lacks yields null, logged once per
//   name by the atlas.
// - GetLanguageSprite is the sprite a picture shows in the system language: its name followed by the language's
//   suffix, by the scene's manager.
#include "core/SingletonMoonBehaviour.h"

#include <string_view>

namespace engine {
class SpriteAtlas;
struct Sprite;
} // namespace engine

class SpriteManager : public SingletonMoonBehaviour<SpriteManager> {
public:
    const engine::Sprite* GetSprite(std::string_view name) const;
    // The atlas must outlive the manager; null goes back to the engine's current atlas.
    void SetAtlas(const engine::SpriteAtlas* atlas);

    // Null, logged, when the scene has no sprite manager.
    static const engine::Sprite* GetLanguageSprite(std::string_view fileName);

private:
    const engine::SpriteAtlas* Atlas() const;

    const engine::SpriteAtlas* UI_spriteAtlas = nullptr;
    mutable bool reportedNoAtlas = false;
};
