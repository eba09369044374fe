#pragma once
// SpriteRenderer: an atlas sprite drawn in the 2D world.
// - The sprite is named; an empty name or one missing from the atlas draws nothing.
// - Its size is the sprite's size in world units (pixels / pixelsPerUnit) unless a size is set, times
//   the object's scale; a negative x scale mirrors it (facing).
// - Drawn by sorting layer, then order, then hierarchy, with the colour as tint.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>

namespace engine {

template <class T> class ComponentFields;

class SpriteRenderer : public Behaviour {
public:
    SpriteRenderer() : Behaviour(ComponentKind::Sprite) {}

    const std::string& SpriteName() const;
    void SetSprite(std::string name);
    Color GetColor() const;
    void SetColor(Color color);
    const std::string& SortingLayerName() const;
    void SetSortingLayerName(std::string name);
    int SortingOrder() const;
    void SetSortingOrder(int order);
    // World size before scale: the set size, else the sprite's; zero for no sprite.
    Vector2 Size() const;
    void SetSize(Vector2 size);
    void UseSpriteSize();

    static void Describe(ComponentFields<SpriteRenderer>& fields);

private:
    std::string sprite;
    Color color;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    std::optional<Vector2> size;
};

} // namespace engine
