/*
 * Stores a marker's index and recolours its sprite in one step; only -1 counts as free, so index 0
 * turns it red.
 */
#include "floor/OrderPos.h"

#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"

void OrderPos::Describe(engine::ComponentFields<OrderPos>& fields) {
    fields.Setting("intex", &OrderPos::intex).Bind("sprite", &OrderPos::sprite);
}

void OrderPos::SetLookPosIndex(int value) {
    lookPosIndex = value;
    if (sprite) sprite->SetColor(value == -1 ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
}
