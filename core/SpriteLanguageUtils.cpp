/*
 * Supplies the sprite-renderer part of LanguagePicture: the field's name and how a picture is
 * shown.
 */
#include "core/SpriteLanguageUtils.h"

void SpriteLanguageUtils::Describe(engine::ComponentFields<SpriteLanguageUtils>& fields) {
    DescribePicture(fields, "sprite");
}

void SpriteLanguageUtils::Show(engine::SpriteRenderer& renderer, const engine::Sprite* sprite) {
    renderer.SetSprite(NameOf(sprite));
}
