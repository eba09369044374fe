/*
 * Runs one node of the object tree: its components, its children and a cached answer to whether it
 * is active. A parent owns its children and a scene owns its roots; only a root holds a scene
 * pointer. A move is DetachFromOwner, then AttachTo with the pointer it returned, and both mark
 * the cached activity stale.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

// The Transform is wired by hand because AttachComponent copies the transform pointer, which must
// exist first.
GameObject::GameObject(World& world, std::string name) : world(world), name(std::move(name)) {
    auto owned = std::make_unique<Transform>();
    transform = owned.get();
    transform->owner = this;
    transform->transform = transform;
    components.push_back(std::move(owned));
}

GameObject::~GameObject() = default;

const std::string& GameObject::Name() const {
    return name;
}

void GameObject::SetName(std::string value) {
    name = std::move(value);
}

const std::string& GameObject::Tag() const {
    return tag;
}

void GameObject::SetTag(std::string value) {
    tag = std::move(value);
}

bool GameObject::ActiveSelf() const {
    return activeSelf;
}

// An object switched off itself is inactive without its parent being asked, and that answer holds
// whatever the parent does.
bool GameObject::WorkOutActive() const {
    activeInHierarchy = activeSelf && (!parent || parent->ActiveInHierarchy());
    activeKnown = true;
    return activeInHierarchy;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf) return;
    const bool before = ActiveInHierarchy();
    activeSelf = active;
    ActivityStale();
    // Under an inactive parent the answer is false before and after, so neither the world nor the
    // lifecycle is told.
    if (ActiveInHierarchy() == before) return;
    world.Reshaped();
    world.lifecycle.ActivityChanged(*this);
}

// An object is known only once its parent is, so below an unknown object nothing is known: the walk stops there.
void GameObject::ActivityStale() {
    if (!activeKnown) return;
    activeKnown = false;
    for (const auto& child : children)
        child->ActivityStale();
}

World& GameObject::GetWorld() const {
    return world;
}

// Needs an attached tree: between DetachFromOwner and AttachTo the root's scene is null.
Scene& GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent)
        root = root->parent;
    return *root->scene;
}

const std::vector<std::unique_ptr<Component>>& GameObject::Components() const {
    return components;
}

// The ancestors are checked once here; further down each child's own flag is enough, since the
// walk enters only active parents.
GameObject* GameObject::FindInTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    return FindInTreeBelow(includeInactive, visit);
}

// Parents come before their children, and the first visit to return true ends the search.
GameObject* GameObject::FindInTreeBelow(bool includeInactive, const std::function<bool(GameObject&)>& visit) {
    if (visit(*this)) return this;
    // Index loop: a visit may add children.
    for (std::size_t i = 0; i < children.size(); ++i) {
        GameObject& child = *children[i];
        if (!includeInactive && !child.activeSelf) continue;
        if (GameObject* found = child.FindInTreeBelow(includeInactive, visit)) return found;
    }
    return nullptr;
}

const GameObject* GameObject::FindInTree(bool includeInactive,
                                         const std::function<bool(const GameObject&)>& visit) const {
    return const_cast<GameObject*>(this)->FindInTree(includeInactive,
                                                     [&](GameObject& object) { return visit(object); });
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner = this;
    component->transform = transform;
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    component->behaviour = behaviour != nullptr;
    components.push_back(std::move(component));
    world.Reshaped();
    // Comes last, so the lifecycle meets a behaviour that already has its owner and its place
    // among the components.
    if (behaviour) world.lifecycle.Added(*behaviour);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent ? parent->children : scene->roots;
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = Siblings();
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // Ownership is taken out first, because erasing a filled slot would destroy this object.
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    // Runs while the parent pointer still names the old parent.
    GetTransform().Detached();
    parent = nullptr;
    scene = nullptr;
    ActivityStale();
    return self;
}

void GameObject::AttachTo(GameObject* newParent, Scene& newScene, std::unique_ptr<GameObject> self, std::size_t index) {
    // Parent and scene are set first because Siblings picks the list from them.
    parent = newParent;
    scene = newParent ? nullptr : &newScene;
    auto& siblings = Siblings();
    // An index past the end is clamped: 10 among 3 siblings becomes 3, which appends.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
    ActivityStale();
    GetTransform().Reparented();
}

} // namespace engine
