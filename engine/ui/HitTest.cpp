#include "engine/ui/HitTest.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

bool Shows(const DrawItem& item) {
    return item.color.a * item.alpha > 0;
}

// The object whose item takes the point, or null when the point goes on down.
GameObject* Taker(const DrawItem& item, Vector2 screenPoint) {
    if (item.kind == DrawKind::Particle || !Contains(item, screenPoint)) return nullptr;
    Component* source = item.source.Get();
    if (!source) return nullptr;
    GameObject& object = source->GetGameObject();
    if (!item.raycastTarget && !(item.inWorld && Shows(item) && TakesTaps(object))) return nullptr;
    const auto* graphic = dynamic_cast<const Graphic*>(source);
    return !graphic || graphic->AcceptsRaycast(screenPoint) ? &object : nullptr;
}

} // namespace

std::optional<Hit> HitAt(const DrawList& list, Vector2 screenPoint) {
    const auto& items = list.Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (GameObject* object = Taker(*item, screenPoint)) return Hit{object, !item->inWorld};
    }
    return std::nullopt;
}

} // namespace engine
