/*
 * Keeps what one atlas sprite is drawn with and works out its world size on request. A size set by
 * code or by a template wins. Otherwise the current atlas is asked by name on each call, so the
 * answer follows a change of sprite or atlas.
 */
#include "engine/render2d/SpriteRenderer.h"

#include "engine/render2d/SpriteAtlas.h"
#include "engine/res/ComponentFields.h"

namespace engine {

const std::string& SpriteRenderer::SpriteName() const {
    return sprite;
}

void SpriteRenderer::SetSprite(std::string name) {
    sprite = std::move(name);
}

Color SpriteRenderer::GetColor() const {
    return color;
}

void SpriteRenderer::SetColor(Color value) {
    color = value;
}

const std::string& SpriteRenderer::SortingLayerName() const {
    return sortingLayerName;
}

void SpriteRenderer::SetSortingLayerName(std::string name) {
    sortingLayerName = std::move(name);
}

int SpriteRenderer::SortingOrder() const {
    return sortingOrder;
}

void SpriteRenderer::SetSortingOrder(int order) {
    sortingOrder = order;
}

Vector2 SpriteRenderer::Size() const {
    if (size) return *size;
    if (sprite.empty()) return {};
    const Sprite* found = SpriteAtlas::Current().Find(sprite);
    return found ? found->WorldSize() : Vector2{};
}

void SpriteRenderer::SetSize(Vector2 value) {
    size = value;
}

void SpriteRenderer::UseSpriteSize() {
    size.reset();
}

// The size goes through SetSize because the field is an optional, which no ReadValue overload
// takes; the setter's Vector2 is readable, and a template without a size leaves the sprite's own
// in force.
void SpriteRenderer::Describe(ComponentFields<SpriteRenderer>& fields) {
    fields.Setting("sprite", &SpriteRenderer::sprite)
        .Setting("color", &SpriteRenderer::color)
        .Setting("sortingLayer", &SpriteRenderer::sortingLayerName)
        .Setting("sortingOrder", &SpriteRenderer::sortingOrder)
        .Setting("size", &SpriteRenderer::SetSize);
}

} // namespace engine
