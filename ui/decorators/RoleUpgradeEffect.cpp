/*
 * Plays two particle systems together; one that is not bound is skipped and the other still plays.
 */
#include "ui/decorators/RoleUpgradeEffect.h"

#include "engine/render2d/ParticleSystem.h"
#include "engine/res/ComponentFields.h"

void RoleUpgradeEffect::Describe(engine::ComponentFields<RoleUpgradeEffect>& fields) {
    fields.Bind("ps1", &RoleUpgradeEffect::ps1).Bind("ps2", &RoleUpgradeEffect::ps2);
}

void RoleUpgradeEffect::PlayEffect() {
    for (engine::ParticleSystem* particles : {ps1.Get(), ps2.Get()}) {
        if (particles) particles->Play();
    }
}
