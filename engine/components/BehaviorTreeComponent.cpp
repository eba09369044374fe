/*
 * Builds a behaviour tree from a factory and carries the object's lifecycle calls over to it.
 * Awake makes the tree that the other three callbacks use, so with no factory or a null result
 * they do nothing.
 */
#include "engine/components/BehaviorTreeComponent.h"

#include "engine/components/BehaviorTreePhase.h"
#include "engine/scene/GameObject.h"

namespace engine {

BehaviorTreeComponent::BehaviorTreeComponent(TreeFactory factory) : factory(std::move(factory)) {}

BehaviorTreeComponent::BehaviorTreeComponent(const BehaviorTreeComponent& other)
    : Behaviour(other), factory(other.factory) {}

BehaviorTreeComponent::~BehaviorTreeComponent() = default;

void BehaviorTreeComponent::Awake() {
    if (factory) tree = factory(TreeOwner(&GetGameObject()));
}

void BehaviorTreeComponent::OnEnable() {
    if (!tree) return;
    BehaviorTreePhase::Of(GetWorld()).Trees().Add(*tree);
    tree->Enable();
}

void BehaviorTreeComponent::OnDisable() {
    // Pausing leaves the tree in the phase's list; OnDestroy is what takes it out.
    if (tree) tree->Disable();
}

void BehaviorTreeComponent::OnDestroy() {
    if (!tree) return;
    tree->Stop();
    BehaviorTreePhase::Of(GetWorld()).Trees().Remove(*tree);
}

} // namespace engine
