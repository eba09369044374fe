/*
 * Finds the particle system once at start and polls it each frame; with none on the object, Play
 * and Stop do nothing and Update returns nothing to the pool.
 */
#include "ui/effects/ParticleAutoDestruction.h"

#include "core/GeneralUtils.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/scene/GameObject.h"

void ParticleAutoDestruction::Start() {
    particleSystems = GetComponent<engine::ParticleSystem>();
}

void ParticleAutoDestruction::Update() {
    if (particleSystems && particleSystems->IsStopped()) GeneralUtils::RecylseToPool(GetGameObject(), true);
}

void ParticleAutoDestruction::Play() {
    if (particleSystems) particleSystems->Play();
}

void ParticleAutoDestruction::Stop() {
    if (particleSystems) particleSystems->Stop();
}
