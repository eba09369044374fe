/*
 * Records which clone belongs to which original, and settles what a copied component takes over.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

void CloneMap::Add(const Object& original, Object& clone) {
    clones[&original] = &clone;
}

Object* CloneMap::Find(const Object& original) const {
    const auto found = clones.find(&original);
    return found == clones.end() ? nullptr : found->second;
}

// Owner, transform and the behaviour mark stay unset here; AttachComponent fills them in for the
// receiving object.
Component::Component(const Component& other) : Object(other), cloner(other.cloner), kind(other.kind) {}

Component::~Component() = default;

void Component::OnCloned(const CloneMap&) {}

} // namespace engine
