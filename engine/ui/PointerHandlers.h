#pragma once
// PointerHandlers: finding who takes a pointer event on an object and above it.
// - A handler listens when it is no behaviour, or an active and enabled one.
// - HasHandler<H>: the object itself has a listening handler of kind H.
// - HandlerAbove<H> is the first object, from `from` up through its parents, with a listening handler of kind H.
// - TakesTaps: something at or above the object listens for a press, a release or a click.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

inline bool Listens(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class H> bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (dynamic_cast<H*>(component.get()) && Listens(*component)) return true;
    }
    return false;
}

template <class H> GameObject* HandlerAbove(const GameObject* from) {
    for (const Transform* at = from ? &from->GetTransform() : nullptr; at; at = at->Parent()) {
        if (HasHandler<H>(at->GetGameObject())) return &at->GetGameObject();
    }
    return nullptr;
}

inline bool TakesTaps(const GameObject& object) {
    return HandlerAbove<PointerDownHandler>(&object) || HandlerAbove<PointerUpHandler>(&object) ||
           HandlerAbove<PointerClickHandler>(&object);
}

} // namespace engine
