#include "engine/ui/HitTest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

#include <vector>

namespace engine {

namespace {

using Items = std::vector<DrawItem>::const_reverse_iterator;

bool Shows(const DrawItem& item) {
    return item.color.a * item.alpha > 0;
}

// What an item does with the point: takes it, holds it for another object, or (neither) lets it go on down.
struct Taking {
    GameObject* taker = nullptr;
    GameObject* heldFor = nullptr;
};

// The object an override on the interface object or above it, up to its root canvas, holds the point for.
GameObject* HeldFor(const GameObject& object, Vector2 screenPoint) {
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const GameObject& above = at->GetGameObject();
        for (const auto& component : above.Components()) {
            const auto* hold = dynamic_cast<const HitTargetOverride*>(component.get());
            if (!hold || !Listens(*component)) continue;
            if (GameObject* held = hold->HitTargetFor(screenPoint)) return held;
        }
        if (const auto* canvas = above.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) break;
    }
    return nullptr;
}

Taking Take(const DrawItem& item, Vector2 screenPoint) {
    if (item.kind == DrawKind::Particle || !Contains(item, screenPoint)) return {};
    Component* source = item.source.Get();
    if (!source) return {};
    GameObject& object = source->GetGameObject();
    if (!item.raycastTarget && !(item.inWorld && Shows(item) && TakesTaps(object))) return {};
    const auto* graphic = dynamic_cast<const Graphic*>(source);
    if (!graphic || graphic->AcceptsRaycast(screenPoint)) return {&object, nullptr};
    return {nullptr, item.inWorld ? nullptr : HeldFor(object, screenPoint)};
}

// The object itself, else the first active object under it, depth first, with a press, release or click handler.
GameObject* FirstOwnTaker(GameObject& object) {
    if (HasHandler<PointerDownHandler>(object) || HasHandler<PointerUpHandler>(object) ||
        HasHandler<PointerClickHandler>(object))
        return &object;
    const Transform& at = object.GetTransform();
    for (std::size_t i = 0; i < at.ChildCount(); ++i) {
        GameObject& child = at.GetChild(i).GetGameObject();
        if (!child.ActiveInHierarchy()) continue;
        if (GameObject* found = FirstOwnTaker(child)) return found;
    }
    return nullptr;
}

bool OnScreenCanvas(const GameObject& object) {
    const Canvas* canvas = Canvas::Of(object);
    return canvas && canvas->Mode() != RenderMode::WorldSpace;
}

// A point held for `held`, walked on from `below`: the top-most of its parts there that takes the point and taps,
// else its first own taker, else itself.
Hit HeldHit(GameObject& held, Items below, Items end, Vector2 screenPoint) {
    const Transform& scope = held.GetTransform();
    for (auto item = below; item != end; ++item) {
        const Component* source = item->source.Get();
        if (!source || !source->GetGameObject().GetTransform().IsChildOf(scope)) continue;
        GameObject* taker = Take(*item, screenPoint).taker;
        if (taker && TakesTaps(*taker)) return {taker, !item->inWorld};
    }
    GameObject* own = FirstOwnTaker(held);
    GameObject& to = own ? *own : held;
    return {&to, OnScreenCanvas(to)};
}

} // namespace

std::optional<Hit> HitAt(const DrawList& list, Vector2 screenPoint) {
    const auto& items = list.Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        const Taking taking = Take(*item, screenPoint);
        if (taking.taker) return Hit{taking.taker, !item->inWorld};
        if (taking.heldFor) return HeldHit(*taking.heldFor, std::next(item), items.rend(), screenPoint);
    }
    return std::nullopt;
}

} // namespace engine
