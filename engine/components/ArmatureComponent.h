#pragma once
// ArmatureComponent: an Armature on a scene object, animated by the world's ArmatureSystem.
// - Made on the current world, with its skeleton data; it advances while active and enabled.
// - A copy builds the same body (data set and armature) and plays nothing until told.
#include "engine/scene/Behaviour.h"
#include "engine/skeleton/Armature.h"

namespace engine {

class ArmatureComponent : public Behaviour {
public:
    ArmatureComponent();
    ArmatureComponent(const ArmatureComponent& other);

    Armature& GetArmature() { return armature; }
    const Armature& GetArmature() const { return armature; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Armature armature;
};

} // namespace engine
