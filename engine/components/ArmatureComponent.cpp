#include "engine/components/ArmatureComponent.h"

#include "engine/components/ArmatureSystem.h"
#include "engine/scene/World.h"

namespace engine {

ArmatureComponent::ArmatureComponent() : armature(ArmatureSystem::Of(World::Current()).Registry()) {}

ArmatureComponent::ArmatureComponent(const ArmatureComponent& other)
    : Behaviour(other), armature(ArmatureSystem::Of(other.GetWorld()).Registry()) {
    if (other.armature.IsBuilt()) armature.Build(other.armature.DataName(), other.armature.ArmatureName());
}

void ArmatureComponent::OnEnable() {
    ArmatureSystem::Of(GetWorld()).armatures.Add(*this);
}

void ArmatureComponent::OnDisable() {
    ArmatureSystem::Of(GetWorld()).armatures.Remove(*this);
}

} // namespace engine
