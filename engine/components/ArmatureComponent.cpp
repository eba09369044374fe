#include "engine/components/ArmatureComponent.h"

#include "engine/components/ArmatureSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"

namespace engine {

ArmatureComponent::ArmatureComponent()
    : Behaviour(ComponentKind::Armature), armature(ArmatureSystem::Of(World::Current()).Registry()) {}

ArmatureComponent::ArmatureComponent(const ArmatureComponent& other)
    : Behaviour(other), armature(ArmatureSystem::Of(other.GetWorld()).Registry()), skeleton(other.skeleton),
      startAnimation(other.startAnimation), sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder),
      color(other.color) {
    if (other.armature.IsBuilt()) armature.Build(other.armature.DataName(), other.armature.ArmatureName());
}

void ArmatureComponent::OnEnable() {
    ArmatureSystem::Of(GetWorld()).armatures.Add(*this);
}

void ArmatureComponent::Start() {
    if (!startAnimation.empty() && armature.IsBuilt()) armature.Play(startAnimation);
}

void ArmatureComponent::OnDisable() {
    ArmatureSystem::Of(GetWorld()).armatures.Remove(*this);
}

void ArmatureComponent::SetSkeleton(std::string name) {
    skeleton = std::move(name);
    armature.Build(skeleton);
}

void ArmatureComponent::SetArmatureName(std::string name) {
    armature.Build(skeleton, name);
}

void ArmatureComponent::Describe(ComponentFields<ArmatureComponent>& fields) {
    fields.Setting("skeleton", &ArmatureComponent::SetSkeleton)
        .Setting("armature", &ArmatureComponent::SetArmatureName)
        .Setting("animation", &ArmatureComponent::startAnimation)
        .Setting("sortingLayer", &ArmatureComponent::sortingLayerName)
        .Setting("sortingOrder", &ArmatureComponent::sortingOrder)
        .Setting("color", &ArmatureComponent::color);
}

} // namespace engine
