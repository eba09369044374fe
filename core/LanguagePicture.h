#pragma once
// LanguagePicture<Target>: shows the system-language variant of a picture on an image or a sprite renderer.
// - When created it remembers its target (the bound one, else the Target on its object) and, unless
//   img_fileName was set, the name of the picture laid out there.
// - When it starts (once, at its object's first activation) it reads the name again if it is still empty and
//   shows the sprite of that name followed by the system language's suffix; a name the atlas lacks shows no
//   picture.
#include "core/SpriteManager.h"
#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>
#include <utility>

template <class Target> class LanguagePicture : public engine::Behaviour {
public:
    std::string img_fileName;

    void OnCloned(const engine::CloneMap& map) override { target = map.Remap(target); }

protected:
    void Awake() override {
        if (!target) target = GetComponent<Target>();
        RememberFileName();
    }

    void Start() override {
        RememberFileName();
        if (Target* shown = target.Get()) Show(*shown, SpriteManager::GetLanguageSprite(img_fileName));
    }

    // Puts the sprite (null: none) into the target.
    virtual void Show(Target& shown, const engine::Sprite* sprite) = 0;

    // The target binding under `targetName` and the picture name setting.
    template <class T> static void DescribePicture(engine::ComponentFields<T>& fields, std::string targetName) {
        fields.template Bind<Target>(std::move(targetName), static_cast<engine::Ref<Target> T::*>(&T::target))
            .Setting("img_fileName", static_cast<std::string T::*>(&T::img_fileName));
    }

    static std::string NameOf(const engine::Sprite* sprite) { return sprite ? sprite->name : std::string(); }

private:
    void RememberFileName() {
        // A raw image lays out no picture name: its name is always set.
        if constexpr (requires(const Target& t) { t.SpriteName(); }) {
            if (img_fileName.empty() && target) img_fileName = target->SpriteName();
        }
    }

    engine::Ref<Target> target;
};
