/*
 * Prepares a look spot for play: its marker sprites are removed on creation, and its unit number
 * is taken from the station above it at start.
 */
#include "floor/LookPos.h"

#include "economy/UnitItem.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "floor/GuestController.h"
#include "floor/MainNode.h"

namespace {

void RemoveSprite(const engine::GameObject& object) {
    // Destroys just the renderer; the object stays, since its position is still needed.
    if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) object.GetWorld().Destroy(*renderer);
}

} // namespace

void LookPos::Describe(engine::ComponentFields<LookPos>& fields) {
    fields.Setting("index", &LookPos::index)
        .Bind("parentNode", &LookPos::parentNode)
        .Bind("waiterPos", &LookPos::waiterPos)
        .Setting("waiterDir", &LookPos::waiterDir);
}

void LookPos::Awake() {
    RemoveSprite(GetGameObject());
    if (waiterPos) RemoveSprite(waiterPos->GetGameObject());
}

void LookPos::Start() {
    // Without a station among the parents, unitID keeps its earlier value, 0 by default.
    if (const UnitItem* station = GetGameObject().GetComponentInParent<UnitItem>(true)) unitID = station->unitID;
}
