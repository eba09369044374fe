#pragma once
// RoleUpgradeEffect: the sparkle of a waiter's or chef's level-up; PlayEffect plays both its particle systems.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
template <class T> class ComponentFields;
} // namespace engine

class RoleUpgradeEffect : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> ps1;
    engine::Ref<engine::ParticleSystem> ps2;

    void PlayEffect();

    static void Describe(engine::ComponentFields<RoleUpgradeEffect>& fields);
};
