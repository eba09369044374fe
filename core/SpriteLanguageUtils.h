#pragma once
// SpriteLanguageUtils: a 2D sprite renderer that shows its picture in the system language.
#include "core/LanguagePicture.h"
#include "engine/render2d/SpriteRenderer.h"

class SpriteLanguageUtils : public LanguagePicture<engine::SpriteRenderer> {
public:
    static void Describe(engine::ComponentFields<SpriteLanguageUtils>& fields);

protected:
    void Show(engine::SpriteRenderer& renderer, const engine::Sprite* sprite) override;
};
