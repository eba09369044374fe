/*
 * Shows or clears the waiting product as the place's look spot index changes, and hides the pickup
 * point's marker at creation.
 */
#include "floor/KeyPos.h"

#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "floor/MainNode.h"

void KeyPos::Describe(engine::ComponentFields<KeyPos>& fields) {
    fields.Setting("intex", &KeyPos::intex)
        .Bind("sprite", &KeyPos::sprite)
        .Bind("parentNode", &KeyPos::parentNode)
        .Bind("takeAwayPos", &KeyPos::takeAwayPos);
}

void KeyPos::Awake() {
    ShowProduct(false);
    // The product is cleared before this return, so a place without a pickup point still starts
    // out looking empty.
    if (!takeAwayPos) return;
    if (auto* renderer = takeAwayPos->GetGameObject().GetComponent<engine::SpriteRenderer>())
        renderer->SetEnabled(false);
}

void KeyPos::SetLookPosIndex(int value) {
    lookPosIndex = value;
    ShowProduct(value != -1);
}

void KeyPos::ShowProduct(bool shown) {
    // Writes the whole colour, so a tint set on the sprite elsewhere is lost.
    if (sprite) sprite->SetColor({1, 1, 1, shown ? 1.0f : 0.0f});
}
