/*
 * Joins an Armature to the world's ArmatureSystem. Changes in playing come back through
 * PlayingChanged, which passes them to the system; enabling and disabling go there too, so the
 * system lists the component for its tick only while it is both enabled and playing. The skeleton
 * and armature settings both build the body, and Start plays the chosen animation if there is a
 * body.
 */
#include "engine/components/ArmatureComponent.h"

#include "engine/components/ArmatureParts.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"

namespace engine {

ArmatureComponent::ArmatureComponent() : system(&ArmatureSystem::Of(World::Current())), armature(system->Registry()) {
    armature.WatchPlaying(this);
}

// enabledOrder is not copied and so starts at 0: the copy is on no list until it is enabled
// itself.
ArmatureComponent::ArmatureComponent(const ArmatureComponent& other)
    : SpritePartsRenderer(other), system(&ArmatureSystem::Of(other.GetWorld())), armature(system->Registry()),
      skeleton(other.skeleton), startAnimation(other.startAnimation), sortingLayerName(other.sortingLayerName),
      sortingOrder(other.sortingOrder), color(other.color) {
    armature.WatchPlaying(this);
    // The names come from the built armature, not the skeleton field, so the chosen armature is
    // kept.
    if (other.armature.IsBuilt()) armature.Build(other.armature.DataName(), other.armature.ArmatureName());
}

std::vector<SpritePart> ArmatureComponent::Parts(const SpriteAtlas& atlas) const {
    return ArmatureParts(armature, atlas);
}

void ArmatureComponent::OnEnable() {
    system->Enable(*this);
}

void ArmatureComponent::Start() {
    if (!startAnimation.empty() && armature.IsBuilt()) armature.Play(startAnimation);
}

void ArmatureComponent::OnDisable() {
    system->Disable(*this);
}

void ArmatureComponent::PlayingChanged(bool playing) {
    system->PlayingChanged(*this, playing);
}

void ArmatureComponent::SetSkeleton(std::string name) {
    skeleton = std::move(name);
    armature.Build(skeleton);
}

// Builds from the stored skeleton name, so the skeleton has to be set first.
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
